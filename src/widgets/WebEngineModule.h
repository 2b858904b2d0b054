#pragma once

#include <QtPlugin>

#include <functional>

class QObject;
class QString;
class QUrl;
class QWidget;

// The browser engine as the web tab sees it. The engine is large (it sets up
// OpenGL and a renderer of its own), so it lives in a module of its own that
// WebBrowser loads only when there is a page to show; a program that never
// shows one never loads it.
class WebEngineModule
{
public:
    virtual ~WebEngineModule() = default;

    // A new browser view, a child of parent.
    virtual QWidget *createView(QWidget *parent) = 0;
    // Starts loading the address in a view made by createView.
    virtual void load(QWidget *view, const QUrl &url) = 0;
    // The title of the page the view shows (empty before it has one).
    virtual QString title(const QWidget *view) const = 0;
    // Calls done(ok) each time the view has finished loading a page, as long
    // as context lives.
    virtual void onLoadFinished(QWidget *view, QObject *context, std::function<void(bool)> done) = 0;
};

#define WebEngineModule_iid "it.vrn.WebEngineModule/1.0"
Q_DECLARE_INTERFACE(WebEngineModule, WebEngineModule_iid)
