#include "MDIForm1.h"

#include "widgets/ChildWindows.h"
#include "Form51.h"
#include "Forms.h"
#include "shell/MainModule.h"
#include "widgets/Pictures.h"
#include "shell/ProgramEnd.h"
#include "shell/SystemCalculator.h"
#include "Taeg.h"
#include "reports/STP2.h"
#include "rates/usurari.h"
#include "common/Dialogs.h"
#include "common/QtLinePrinter.h"
#include "common/Step.h"
#include "common/Twips.h"
#include "calendar/Calendario.h"
#include "settings/FileDati.h"
#include "settings/Form23.h"
#include "settings/passWord.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMenuBar>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

MDIForm1::MDIForm1(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(QStringLiteral("Calco VRN  [Rel. 2.00 - 02.06. 2010]"));
    setWindowIcon(Pictures::icon(QStringLiteral("vrn")));

    auto *central = new QWidget(this);
    auto *box = new QVBoxLayout(central);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    setCentralWidget(central);

    creaBarra();
    box->addWidget(SSPanel1);

    area = new QMdiArea(central);
    area->setObjectName(QStringLiteral("area"));
    area->setBackground(Qt::white);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    box->addWidget(area, 1);
    ChildWindows::setArea(area);

    creaMenu();

    // The first size: the screen's working area.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        resize(screen->availableGeometry().size());
}

MDIForm1::~MDIForm1()
{
    if (ChildWindows::area() == area)
        ChildWindows::setArea(nullptr);
}

void MDIForm1::creaMenu()
{
    // A menu entry and what it does: a slot of the window or a function.
    auto action = [this](QMenu *menu, const char *name, const QString &caption, auto slot) {
        QAction *a = menu->addAction(caption);
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, slot);
        return a;
    };

    File = menuBar()->addMenu(QStringLiteral("&File"));
    File->setObjectName(QStringLiteral("File"));
    ImpStamp = action(File, "ImpStamp", QStringLiteral("Imposta stampante"), &MDIForm1::impostaStampante);
    pref = action(File, "pref", QStringLiteral("Preferenze"), &MDIForm1::mostraForm23);
    l = File->addSeparator();
    l->setObjectName(QStringLiteral("l"));
    Esci = action(File, "Esci", QStringLiteral("Esci"), &MDIForm1::esci);

    UT = menuBar()->addMenu(QStringLiteral("Utilità"));
    UT->setObjectName(QStringLiteral("UT"));
    calco = action(UT, "calco", QStringLiteral("Calcolatrice"), &MDIForm1::calcolatrice);
    Cal = action(UT, "Cal", QStringLiteral("Calendario"), &MDIForm1::mostraCalendario);

    Finestre = menuBar()->addMenu(QStringLiteral("Finestra"));
    Finestre->setObjectName(QStringLiteral("Finestre"));
    Sovra = action(Finestre, "Sovra", QStringLiteral("Sovrapponi"), [] { ChildWindows::cascade(); });
    AffOriz = action(Finestre, "AffOriz", QStringLiteral("Affianca orizzontalmente"),
                     [] { ChildWindows::tileHorizontally(); });
    AffVert = action(Finestre, "AffVert", QStringLiteral("Affianca verticalmente"),
                     [] { ChildWindows::tileVertically(); });
    DispIcon = action(Finestre, "DispIcon", QStringLiteral("Disponi icone"), [] { ChildWindows::arrangeIcons(); });
}

void MDIForm1::creaBarra()
{
    SSPanel1 = new QFrame(this);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    SSPanel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    SSPanel1->setFixedHeight(Twips::toPixels(645));

    pannello2 = new QFrame(SSPanel1);
    pannello2->setObjectName(QStringLiteral("pannello2"));
    pannello2->setFrameStyle(QFrame::NoFrame);
    pannello2->setGeometry(0, Twips::toPixels(15), Twips::toPixels(4215), Twips::toPixels(615));

    const int side = Twips::toPixels(600);
    int left = 0;
    auto button = [&](const char *name, const char *picture, const QString &tip, void (MDIForm1::*slot)()) {
        auto *b = new QToolButton(pannello2);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(tip);
        b->setIcon(Pictures::icon(QLatin1String(picture)));
        b->setIconSize(QSize(side - 8, side - 8));
        b->setAutoRaise(false);
        b->setFocusPolicy(Qt::StrongFocus);
        b->setGeometry(Twips::toPixels(left), 0, side, side);
        left += 600;
        if (slot)
            connect(b, &QToolButton::clicked, this, slot);
        return b;
    };
    SSCommand5 = button("SSCommand5", "vrn", QStringLiteral("calcolo V.R.N."), &MDIForm1::mostraTaeg);
    SSCommand13 = button("SSCommand13", "tassi", QStringLiteral("tassi usura"), &MDIForm1::mostraTassi);
    SSCommand11 = button("SSCommand11", "staffa", QStringLiteral("Staffa"), &MDIForm1::mostraReport);
    SSCommand21 = button("SSCommand21", "preferenze", QStringLiteral("preferenze"), &MDIForm1::mostraForm23);
    SSCommand23 = button("SSCommand23", "calendario", QStringLiteral("calendario"), &MDIForm1::mostraCalendario);
    SSCommand25 = button("SSCommand25", "calcolatrice", QStringLiteral("calcolatrice"), &MDIForm1::calcolatrice);
    SSCommand2 = button("SSCommand2", "uscita", QStringLiteral(" Uscita "), &MDIForm1::esci);
}

void MDIForm1::load()
{
    MainModule &mm = MainModule::instance();
    Step::run([this] {
        logo = new Form51;
        ChildWindows::adopt(logo, Qt::FramelessWindowHint, ChildWindows::Placing::OwnPlace);
        ChildWindows::keepBehind(logo);
        logo->load();
    });
    Step::run([&mm] { mm.impostaPercorsi(); });
    show();
    Step::run([this, &mm] { FileDati::avvisaNonOrdinari(this, mm.PercorsoDati); });
    Step::run([&mm] { mm.leggiOpzStampa(); });
    Step::run([&mm] { mm.leggiImposta(); });
    Step::run([&mm] { mm.scegliFormatoImporti(); });
    // No step may skip the login: without a successful one the program ends.
    if (mm.Imposta.AccessoConPassword == -1)
        passWord::accedi();
}

void MDIForm1::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    riposiziona();
}

void MDIForm1::riposiziona()
{
    if (logo)
        logo->centra();
    const QSize main = ChildWindows::mainSize();
    if (main.isValid())
        pannello2->move((main.width() - pannello2->width()) / 2, pannello2->y());
    if (Taeg *t = Forms::taeg().get())
        t->centra();
}

void MDIForm1::closeEvent(QCloseEvent *event)
{
    // Every child window closes with its own closing steps first.
    area->closeAllSubWindows();
    event->accept();
    ProgramEnd::now();
}

void MDIForm1::mostraTaeg()
{
    Forms::taeg().show();
}

void MDIForm1::mostraReport()
{
    Forms::stp2().show();
}

void MDIForm1::mostraTassi()
{
    Forms::tassi().show();
}

void MDIForm1::mostraForm23()
{
    Forms::form23().show();
}

void MDIForm1::mostraCalendario()
{
    Forms::calendario().show();
}

void MDIForm1::impostaStampante()
{
    // Cancelling and errors are ignored; the choice stays in the printer.
    if (QPrinter *printer = QtLinePrinter::sharedPrinter())
        Dialogs::instance().printDialog(this, printer);
}

void MDIForm1::calcolatrice()
{
    SystemCalculator::start(this);
}

void MDIForm1::esci()
{
    const Dialogs::Button answer =
        Dialogs::show(this, QStringLiteral("Sei Sicuro di Voler Uscire?"), QStringLiteral("AVVERTIMENTO!"),
                      Dialogs::Ok | Dialogs::Cancel, Dialogs::Warning, Dialogs::Cancel);
    if (answer == Dialogs::Ok)
        ProgramEnd::now();
}
