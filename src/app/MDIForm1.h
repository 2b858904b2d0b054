#pragma once

#include <QMainWindow>
#include <QPointer>

class Form51;
class QAction;
class QFrame;
class QMdiArea;
class QMenu;
class QToolButton;

// The main window: the frame of the program, whose area holds every other
// window as a child. Its menus and toolbar show the windows, set up the
// printer, start the calculator, arrange the child windows and end the
// program.
class MDIForm1 : public QMainWindow
{
    Q_OBJECT
public:
    explicit MDIForm1(QWidget *parent = nullptr);
    ~MDIForm1() override;

    // The start-up of the main window: the logo, the folders, the window
    // itself, the print options and the settings.
    void load();

    // Commands
    void mostraTaeg();
    void mostraReport();
    void mostraTassi();
    void mostraForm23();
    void mostraCalendario();
    void impostaStampante();
    void calcolatrice();
    void esci(); // the exit question

    QMdiArea *area = nullptr;
    QPointer<Form51> logo;

    QMenu *File = nullptr;
    QMenu *UT = nullptr;
    QMenu *Finestre = nullptr;
    QAction *ImpStamp = nullptr;
    QAction *pref = nullptr;
    QAction *l = nullptr;
    QAction *Esci = nullptr;
    QAction *calco = nullptr;
    QAction *Cal = nullptr;
    QAction *Sovra = nullptr;
    QAction *AffOriz = nullptr;
    QAction *AffVert = nullptr;
    QAction *DispIcon = nullptr;

    QFrame *SSPanel1 = nullptr;
    QFrame *pannello2 = nullptr;
    QToolButton *SSCommand5 = nullptr;
    QToolButton *SSCommand13 = nullptr;
    QToolButton *SSCommand11 = nullptr;
    QToolButton *SSCommand21 = nullptr;
    QToolButton *SSCommand23 = nullptr;
    QToolButton *SSCommand25 = nullptr;
    QToolButton *SSCommand2 = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void creaMenu();
    void creaBarra();
    void riposiziona();
};
