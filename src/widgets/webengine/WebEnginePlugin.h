/*
 * Qt plugin that serves WebEngineModule with QWebEngineView; calls given any widget other than
 * such a view do nothing.
 */
#pragma once

#include "widgets/WebEngineModule.h"

#include <QObject>

// The browser engine module: Qt WebEngine's view behind WebEngineModule.
class WebEnginePlugin : public QObject, public WebEngineModule
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID WebEngineModule_iid)
    Q_INTERFACES(WebEngineModule)
public:
    QWidget *createView(QWidget *parent) override;
    void load(QWidget *view, const QUrl &url) override;
    QString title(const QWidget *view) const override;
    // done runs with context as receiver, so the connection ends once context is destroyed.
    void onLoadFinished(QWidget *view, QObject *context, std::function<void(bool)> done) override;
};
