#pragma once

#include <QUrl>
#include <QWidget>

class QWebEngineView;

// The web browser of the calculation window's web tab. The browser engine
// is started only when there is a page to load: until then the control is
// an empty white area, so a window without a start page costs nothing and
// needs no network.
class WebBrowser : public QWidget
{
    Q_OBJECT
public:
    explicit WebBrowser(QWidget *parent = nullptr);

    // Loads the address (a full URL, or what a user would type, such as
    // "www.example.it"); an empty address does nothing. The page loads while
    // the user works; a page that cannot be reached changes nothing else.
    void navigate(const QString &address);

    QUrl url() const { return url_; }
    // The browser engine's view, once there was something to load.
    QWebEngineView *view() const { return view_; }

private:
    QWebEngineView *view_ = nullptr;
    QUrl url_;
};
