#include "WebEnginePlugin.h"

#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <QWebEngineView>

QWidget *WebEnginePlugin::createView(QWidget *parent)
{
    // The engine shares its OpenGL context with the program's windows. A
    // program that links the engine gets that context when it starts; here
    // the engine arrives later, before any window of the program uses OpenGL,
    // so it is set up now, once.
    static const bool initialised = [] {
        QtWebEngineQuick::initialize();
        return true;
    }();
    Q_UNUSED(initialised);
    return new QWebEngineView(parent);
}

void WebEnginePlugin::load(QWidget *view, const QUrl &url)
{
    if (auto *v = qobject_cast<QWebEngineView *>(view))
        v->load(url);
}

QString WebEnginePlugin::title(const QWidget *view) const
{
    const auto *v = qobject_cast<const QWebEngineView *>(view);
    return v ? v->title() : QString();
}

void WebEnginePlugin::onLoadFinished(QWidget *view, QObject *context, std::function<void(bool)> done)
{
    if (auto *v = qobject_cast<QWebEngineView *>(view))
        QObject::connect(v, &QWebEngineView::loadFinished, context, std::move(done));
}
