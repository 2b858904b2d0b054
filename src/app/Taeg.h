#pragma once

#include <QWidget>

class ContextHelp;
class ContoCorrenteTab;
class MutuoTab;
class QLabel;
class QTabWidget;
class QTextEdit;
class QToolButton;
class ReportTab;
class WebBrowser;

// The calculation window, "V.R.N. maschera principale": the frame around the
// current-account tab, the report tab, the loan tab and the web tab, with
// the banner, the context-help box, a picture and the exit button that all
// tabs share. It is a child of the main window and exists once (Forms).
class Taeg : public QWidget
{
    Q_OBJECT
public:
    static constexpr int WidthTwips = 15240;
    static constexpr int HeightTwips = 9600;

    explicit Taeg(QWidget *parent = nullptr);

    // The load steps, run once each time the window is created.
    void load();
    // Centres the window on the main window, 1150 twips above its middle
    // (every activation, and the main window's resize), as far as the
    // visible part of the area holds its whole frame.
    void centra();

    QLabel *SSPanel1 = nullptr;
    QLabel *Picture1 = nullptr;
    QTextEdit *help = nullptr;
    QTabWidget *SSTab1 = nullptr;
    QToolButton *SSCommand1 = nullptr;
    WebBrowser *brwWebBrowser = nullptr;

    ContextHelp *contextHelp = nullptr;
    ContoCorrenteTab *contoCorrente = nullptr;
    ReportTab *report = nullptr;
    MutuoTab *mutuo = nullptr;
    QWidget *web = nullptr; // the page of the "web" tab

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Resize();
    void Form_Activate();

    bool loading_ = false;
    bool activatedWhileLoading_ = false;
};
