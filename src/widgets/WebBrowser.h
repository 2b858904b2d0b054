#pragma once

#include <QStringList>
#include <QUrl>
#include <QWidget>

class QLabel;
class WebEngineModule;

// The web browser of the calculation window's web tab. The browser engine
// is a module of its own (WebEngineModule), loaded only when there is a page
// to show: until then the control is an empty white area, so a window
// without a start page costs nothing and needs no network. When the module
// cannot be loaded the area stays empty and a line in it says so.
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
    // The browser engine's view, once there was something to load and the
    // module was found.
    QWidget *view() const { return view_; }
    // The title of the page shown; empty without one.
    QString title() const;
    // The line that says the browser module is missing (hidden otherwise).
    QLabel *avviso() const { return avviso_; }

    // The folders where the module is looked for, in order: the program's
    // own folder, then the build tree's when the program runs from it.
    static QStringList moduleFolders();
    // The module's file name.
    static QString moduleFile();
    // Replaces those folders (tests); an empty list puts them back.
    static void setModuleFolders(const QStringList &folders);

signals:
    // The view has finished loading a page; ok is false when it failed.
    void loadFinished(bool ok);

private:
    static WebEngineModule *loadModule();

    WebEngineModule *module_ = nullptr;
    QWidget *view_ = nullptr;
    QLabel *avviso_ = nullptr;
    QUrl url_;
};
