#include "calculation/ContoCorrenteTab.h"
#include "app/Taeg.h"
#include "common/ProgramSettings.h"
#include "common/QtLinePrinter.h"
#include "common/Twips.h"
#include "rates/RateTable.h"
#include "reports/ReportTab.h"
#include "widgets/ChildWindows.h"
#include "app/Form51.h"
#include "app/Forms.h"
#include "app/MDIForm1.h"
#include "shell/MainModule.h"
#include "shell/ProgramEnd.h"
#include "app/Startup.h"
#include "rates/usurari.h"
#include "reports/STP1.h"
#include "reports/STP2.h"
#include "settings/Form23.h"
#include "loan/MutuoTab.h"
#include "calendar/Calendario.h"
#include "widgets/CasellaTesto.h"
#include "widgets/Pictures.h"
#include "shell/SystemCalculator.h"
#include "support/ProgramFixture.h"
#include "support/ScriptedDialogs.h"
#include "support/TextRoutes.h"
#include "support/VrnIni.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <memory>

// The main window with its start-up, commands and child windows, on a
// temporary data folder.
class TstMDIForm1 : public ProgramFixture
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void firstStart();
    void picturesAtStartComePrepared();
    void menus_data();
    void menus();
    void toolbar_data();
    void toolbar();
    void exitQuestionCancelKeepsEverything_data();
    void exitQuestionCancelKeepsEverything();
    void exitQuestionOkEndsAtOnce();
    void closingTheMainWindowEndsWithoutQuestion();
    void showingAnOpenWindowOnlyBringsItToTheFront();
    void closingAndShowingAgainReloads();
    void rateTableWindowFromTheToolbar();
    void childWindowFrames_data();
    void childWindowFrames();
    void closingAWindowFrontsTheOneBelow_data();
    void closingAWindowFrontsTheOneBelow();
    void closedWindowNeverFrontsTheLogo();
    void resizeRecentres();
    void resizeWithTheCalculationWindowClosed();
    void calculationWindowStaysInTheArea_data();
    void calculationWindowStaysInTheArea();
    void minimisedOrMaximisedWindowIsNotMoved_data();
    void minimisedOrMaximisedWindowIsNotMoved();
    void cascadeTakesInTheLogo();
    void tiles_data();
    void tiles();
    void newWindowsOpenInsideTheArea_data();
    void newWindowsOpenInsideTheArea();
    void arrangementsKeepEachWindowsSize_data();
    void arrangementsKeepEachWindowsSize();
    void arrangeIcons();
    void numberBoxesKeepTheEditingShortcuts_data();
    void numberBoxesKeepTheEditingShortcuts();
    void numberBoxesKeepTheirRuleOnEveryRoute_data();
    void numberBoxesKeepTheirRuleOnEveryRoute();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void printerSetUp();
    void calculatorThatCannotStart();
    void calculatorFromSettings();

private:
    void start(QSize size = QSize(1280, 1024));
    // Opens a child window by its name in the rows: "STP2 nuova" is a further
    // report window, "Form51" the logo.
    QWidget *open(const QString &window);
    // Opens the window of a number box and types 12,5 into the emptied box;
    // nullptr where the window, the box or the typing fails.
    QLineEdit *numberBoxWith125(const QString &window, const QString &box, QWidget **form = nullptr);
    // The inner size a child window is made with.
    static QSize ownSize(const QWidget *form);
    // What stands outside the visible part of the area: the first child
    // window that does not stand wholly in it, or the area's scroll bars;
    // empty when nothing does.
    QString outsideTheArea() const;
    // Checks what a tile of the windows does, one above the other or side
    // by side.
    void checkTile(bool oneAboveTheOther) const;
    QMdiSubWindow *frameOf(QWidget *w) const { return qobject_cast<QMdiSubWindow *>(ChildWindows::frame(w)); }
    static int px(int twips) { return Twips::toPixels(twips); }
    QPoint centred(const QWidget *form) const
    {
        const QSize m = main_->frameGeometry().size();
        const QSize o = ChildWindows::outerSize(form);
        return QPoint((m.width() - o.width()) / 2, (m.height() - px(2300) - o.height()) / 2);
    }
    // The centred place as far as the visible part of the area holds the
    // whole frame: each way from the area's edge where the frame is larger.
    QPoint centredInside(const QWidget *form) const
    {
        const QPoint centre = centred(form);
        const QSize room = main_->area->viewport()->size() - ChildWindows::outerSize(form);
        auto within = [](int at, int room) { return room < 0 ? 0 : std::clamp(at, 0, room); };
        return QPoint(within(centre.x(), room.width()), within(centre.y(), room.height()));
    }

};

void TstMDIForm1::init()
{
    startFixture();
}

void TstMDIForm1::cleanup()
{
    stopFixture();
    SystemCalculator::setStarter(nullptr);
}

void TstMDIForm1::start(QSize size)
{
    main_ = Startup::run();
    QVERIFY(QTest::qWaitForWindowExposed(main_.get()));
    main_->resize(size);
    QTRY_COMPARE(main_->size(), size);
}

QWidget *TstMDIForm1::open(const QString &window)
{
    if (window == QLatin1String("Form51"))
        return main_->logo;
    if (window == QLatin1String("Taeg"))
        return Forms::taeg().show();
    if (window == QLatin1String("usurari"))
        return Forms::tassi().show();
    if (window == QLatin1String("STP2"))
        return Forms::stp2().show();
    if (window == QLatin1String("STP2 nuova"))
        return STP2::nuova();
    if (window == QLatin1String("STP1"))
        return Forms::stp1().show();
    if (window == QLatin1String("Form23"))
        return Forms::form23().show();
    if (window == QLatin1String("Calendario"))
        return Forms::calendario().show();
    return nullptr;
}

QSize TstMDIForm1::ownSize(const QWidget *form)
{
    static const QHash<QString, QSize> twips{
        {QStringLiteral("Form51"), {Form51::WidthTwips, Form51::HeightTwips}},
        {QStringLiteral("Taeg"), {Taeg::WidthTwips, Taeg::HeightTwips}},
        {QStringLiteral("usurari"), {usurari::WidthTwips, usurari::HeightTwips}},
        {QStringLiteral("STP2"), {STP2::WidthTwips, STP2::HeightTwips}},
        {QStringLiteral("STP1"), {STP1::WidthTwips, STP1::HeightTwips}},
        {QStringLiteral("Form23"), {Form23::WidthTwips, Form23::HeightTwips}},
        {QStringLiteral("Calendario"), {Calendario::WidthTwips, Calendario::HeightTwips}},
    };
    const QSize own = twips.value(form->objectName());
    return QSize(px(own.width()), px(own.height()));
}

QString TstMDIForm1::outsideTheArea() const
{
    const QRect visible = main_->area->viewport()->rect();
    for (QMdiSubWindow *f : main_->area->subWindowList()) {
        if (!visible.contains(f->geometry()))
            return QStringLiteral("%1: %2 x %3 at %4, %5 in %6 x %7")
                .arg(f->widget()->objectName())
                .arg(f->width())
                .arg(f->height())
                .arg(f->x())
                .arg(f->y())
                .arg(visible.width())
                .arg(visible.height());
    }
    if (main_->area->horizontalScrollBar()->isVisible() || main_->area->verticalScrollBar()->isVisible())
        return QStringLiteral("scroll bars");
    return {};
}

void TstMDIForm1::checkTile(bool oneAboveTheOther) const
{
    // Each window spans the area across from its near edge, as far as it
    // can grow. Along the other way the windows follow one another in their
    // order from the back, the first at the near edge. Where the area holds
    // them all at their own lengths they stand apart, and the last reaches
    // the far edge when it can grow so far; else they overlap at a like
    // step and the one that reaches furthest ends at the far edge, but for
    // the pixels that an even step leaves.
    const QSize area = main_->area->viewport()->size();
    const int length = oneAboveTheOther ? area.height() : area.width();
    const int breadth = oneAboveTheOther ? area.width() : area.height();
    const auto frames = main_->area->subWindowList(QMdiArea::StackingOrder);
    auto along = [oneAboveTheOther](QSize s) { return oneAboveTheOther ? s.height() : s.width(); };
    auto across = [oneAboveTheOther](QSize s) { return oneAboveTheOther ? s.width() : s.height(); };
    int ownTotal = 0;
    for (QMdiSubWindow *f : frames)
        ownTotal += along(ownSize(f->widget()).grownBy(f->contentsMargins()));
    const bool fit = ownTotal <= length;

    int previousStart = -1;
    int previousEnd = 0;
    int furthest = 0;
    for (QMdiSubWindow *f : frames) {
        const QRect r = f->geometry();
        const QSize own = ownSize(f->widget()).grownBy(f->contentsMargins());
        const QString what = QStringLiteral("%1: %2 x %3 at %4, %5 in %6 x %7")
                                 .arg(f->widget()->objectName())
                                 .arg(r.width())
                                 .arg(r.height())
                                 .arg(r.x())
                                 .arg(r.y())
                                 .arg(area.width())
                                 .arg(area.height());
        const int start = oneAboveTheOther ? r.top() : r.left();
        QVERIFY2((oneAboveTheOther ? r.left() : r.top()) == 0, qPrintable(what));
        QVERIFY2(across(r.size()) == std::max(across(own), std::min(breadth, across(f->maximumSize()))),
                 qPrintable(what));
        if (previousStart < 0)
            QVERIFY2(start == 0, qPrintable(what));
        else
            QVERIFY2(start > previousStart, qPrintable(what));
        if (fit)
            QVERIFY2(start >= previousEnd, qPrintable(what));
        previousStart = start;
        previousEnd = start + along(r.size());
        furthest = std::max(furthest, previousEnd);
    }
    QMdiSubWindow *last = frames.last();
    if (!fit)
        QVERIFY2(furthest > length - int(frames.size()), qPrintable(QString::number(furthest)));
    else if (along(last->maximumSize()) >= length)
        QCOMPARE(previousEnd, length);
}

void TstMDIForm1::firstStart()
{
    main_ = Startup::run();
    QVERIFY(QTest::qWaitForWindowExposed(main_.get()));
    QCOMPARE(main_->windowTitle(), QStringLiteral("Calco VRN  [Rel. 2.00 - 02.06. 2010]"));
    QVERIFY(dialogs_->messages.isEmpty());

    for (const char *name : {"Imposta.DAT", "OpzStampa.DAT", "NtassiU.dat", "NRectassiU.dat"}) {
        const QFileInfo f(QDir(dir_.path()).filePath(QLatin1String(name)));
        QVERIFY2(f.isFile(), name);
        QCOMPARE(f.size(), qint64(0));
    }
    const MainModule &mm = MainModule::instance();
    QCOMPARE(mm.PercorsoDati, QDir(dir_.path()).absolutePath() + QLatin1Char('/'));
    QCOMPARE(mm.PercorsoReport, mm.PercorsoDati);
    // Settings never written: two decimals, as the settings dialog designs.
    QCOMPARE(mm.FormatoImporti, QStringLiteral("#,###,###,##0.00"));
    QVERIFY(!QFileInfo::exists(QDir(dir_.path()).filePath("VRN.ini"))); // settings are only read

    // The logo, then the calculation window in front of it, active.
    QVERIFY(main_->logo);
    QVERIFY(main_->logo->isVisible());
    QVERIFY(mm.FormCaricato(main_->logo));
    QVERIFY(frameOf(main_->logo)->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(main_->logo->size(), QSize(px(5340), px(6900)));
    QVERIFY(!main_->logo->Picture1->pixmap().isNull());
    QVERIFY(!main_->logo->Picture2->pixmap().isNull());
    Taeg *t = Forms::taeg().get();
    QVERIFY(t);
    QVERIFY(t->isVisible());
    const auto stack = main_->area->subWindowList(QMdiArea::StackingOrder);
    QCOMPARE(stack.size(), 2);
    QCOMPARE(stack.first()->widget(), main_->logo.data());
    QCOMPARE(stack.last()->widget(), t);
    QCOMPARE(main_->area->activeSubWindow(), frameOf(t));
    QCOMPARE(main_->area->background().color(), QColor(Qt::white));
    // Centred as far as the area of the platform's default screen lets it.
    QTRY_COMPARE(frameOf(t)->pos(), centredInside(t));
}

// At the standard scale the start-up shows every picture (the logo window,
// the toolbar, the calculation window and its current-account tab, the title
// bars) without reading a single vector drawing: the build prepared them.
void TstMDIForm1::picturesAtStartComePrepared()
{
    const int read = Pictures::drawingsRead();
    main_ = Startup::run();
    QVERIFY(QTest::qWaitForWindowExposed(main_.get()));
    Taeg *t = Forms::taeg().get();
    QVERIFY(t);
    // Paints every window, each picture at its size; the calculation window
    // whole, even where this small screen cuts it.
    main_->grab();
    t->grab();
    QCOMPARE(Pictures::drawingsRead(), read);

    // The pictures are there all the same.
    QCOMPARE(main_->logo->Picture1->pixmap().size(), QSize(316, 316));
    QCOMPARE(main_->logo->Picture2->pixmap().size(), QSize(316, 92));
    QCOMPARE(t->Picture1->pixmap().size(), QSize(64, 64));
}

void TstMDIForm1::menus_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("menuCaption");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("File") << "File" << "&File" << QStringList{"ImpStamp", "pref", "l", "Esci"}
                          << QStringList{"Imposta stampante", "Preferenze", "", "Esci"};
    QTest::newRow("UT") << "UT" << "Utilità" << QStringList{"calco", "Cal"}
                        << QStringList{"Calcolatrice", "Calendario"};
    QTest::newRow("Finestre") << "Finestre" << "Finestra"
                              << QStringList{"Sovra", "AffOriz", "AffVert", "DispIcon"}
                              << QStringList{"Sovrapponi", "Affianca orizzontalmente", "Affianca verticalmente",
                                             "Disponi icone"};
}

void TstMDIForm1::menus()
{
    QFETCH(QString, menu);
    QFETCH(QString, menuCaption);
    QFETCH(QStringList, items);
    QFETCH(QStringList, captions);
    start();
    auto *m = main_->findChild<QMenu *>(menu);
    QVERIFY(m);
    QCOMPARE(m->title(), menuCaption);
    const QList<QAction *> actions = m->actions();
    QCOMPARE(actions.size(), items.size());
    for (qsizetype i = 0; i < actions.size(); ++i) {
        QCOMPARE(actions.at(i)->objectName(), items.at(i));
        QCOMPARE(actions.at(i)->text(), captions.at(i));
        QCOMPARE(actions.at(i)->isSeparator(), items.at(i) == QLatin1String("l"));
    }
    // The menus in the menu bar's order.
    const QList<QAction *> bar = main_->menuBar()->actions();
    QCOMPARE(bar.size(), 3);
    QCOMPARE(bar.at(0)->menu(), main_->File);
    QCOMPARE(bar.at(1)->menu(), main_->UT);
    QCOMPARE(bar.at(2)->menu(), main_->Finestre);
}

void TstMDIForm1::toolbar_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("leftTwips");
    QTest::addColumn<QString>("tooltip");
    QTest::newRow("calcolo") << "SSCommand5" << 0 << "calcolo V.R.N.";
    QTest::newRow("tassi") << "SSCommand13" << 600 << "tassi usura";
    QTest::newRow("staffa") << "SSCommand11" << 1200 << "Staffa";
    QTest::newRow("preferenze") << "SSCommand21" << 1800 << "preferenze";
    QTest::newRow("calendario") << "SSCommand23" << 2400 << "calendario";
    QTest::newRow("calcolatrice") << "SSCommand25" << 3000 << "calcolatrice";
    QTest::newRow("uscita") << "SSCommand2" << 3600 << " Uscita ";
}

void TstMDIForm1::toolbar()
{
    QFETCH(QString, button);
    QFETCH(int, leftTwips);
    QFETCH(QString, tooltip);
    start();
    auto *b = main_->pannello2->findChild<QToolButton *>(button);
    QVERIFY(b);
    QCOMPARE(b->toolTip(), tooltip);
    QVERIFY(b->text().isEmpty() || b->toolButtonStyle() == Qt::ToolButtonIconOnly);
    QVERIFY(!b->icon().isNull());
    QCOMPARE(b->geometry(), QRect(px(leftTwips), 0, px(600), px(600)));
    QCOMPARE(main_->SSPanel1->height(), px(645));
    QCOMPARE(main_->pannello2->size(), QSize(px(4215), px(615)));
    QCOMPARE(main_->SSPanel1->mapTo(main_.get(), QPoint(0, 0)).y(), main_->menuBar()->height());
}

void TstMDIForm1::exitQuestionCancelKeepsEverything_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::newRow("toolbar") << false;
    QTest::newRow("Esci") << true;
}

void TstMDIForm1::exitQuestionCancelKeepsEverything()
{
    QFETCH(bool, fromMenu);
    start();
    Taeg *t = Forms::taeg().get();
    t->report->List1->addItem(QStringLiteral("riga non salvata"));
    dialogs_->answers.enqueue(Dialogs::Cancel);
    if (fromMenu)
        main_->Esci->trigger();
    else
        QTest::mouseClick(main_->SSCommand2, Qt::LeftButton);

    QCOMPARE(dialogs_->messages.size(), 1);
    const Dialogs::Message &m = dialogs_->messages.first();
    QCOMPARE(m.text, QStringLiteral("Sei Sicuro di Voler Uscire?"));
    QCOMPARE(m.title, QStringLiteral("AVVERTIMENTO!"));
    QCOMPARE(m.buttons, Dialogs::Ok | Dialogs::Cancel);
    QCOMPARE(m.icon, Dialogs::Warning);
    QCOMPARE(m.defaultButton, Dialogs::Cancel);

    QCOMPARE(ends_, 0);
    QVERIFY(!ProgramEnd::requested());
    QVERIFY(main_->isVisible());
    QCOMPARE(Forms::taeg().get(), t);
    QCOMPARE(t->report->List1->count(), 4);
    QVERIFY(main_->logo && main_->logo->isVisible());
}

void TstMDIForm1::exitQuestionOkEndsAtOnce()
{
    start();
    Taeg *t = Forms::taeg().get();
    dialogs_->answers.enqueue(Dialogs::Ok);
    QTest::mouseClick(main_->SSCommand2, Qt::LeftButton);
    QCOMPARE(dialogs_->messages.size(), 1);
    QCOMPARE(ends_, 1);
    QVERIFY(ProgramEnd::requested());
    // No window's closing steps ran.
    QCOMPARE(Forms::taeg().get(), t);
    QVERIFY(t->isVisible());
}

void TstMDIForm1::closingTheMainWindowEndsWithoutQuestion()
{
    start();
    QPointer<Taeg> t = Forms::taeg().get();
    QVERIFY(main_->close());
    QVERIFY(dialogs_->messages.isEmpty());
    QCOMPARE(ends_, 1);
    // The child windows were closed with their own closing steps.
    QVERIFY(!Forms::taeg().isLoaded());
    QVERIFY(!MainModule::instance().FormCaricato(t));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(t.isNull());
}

void TstMDIForm1::showingAnOpenWindowOnlyBringsItToTheFront()
{
    start();
    Taeg *t = Forms::taeg().get();
    t->report->List1->addItem(QStringLiteral("riga"));
    t->contoCorrente->Combo1->setCurrentIndex(5);
    main_->area->setActiveSubWindow(frameOf(main_->logo));
    main_->logo->parentWidget()->raise();
    QCOMPARE(main_->area->activeSubWindow(), frameOf(main_->logo));

    QTest::mouseClick(main_->SSCommand5, Qt::LeftButton);
    QCOMPARE(Forms::taeg().get(), t);
    QCOMPARE(main_->area->activeSubWindow(), frameOf(t));
    QCOMPARE(main_->area->subWindowList(QMdiArea::StackingOrder).last(), frameOf(t));
    // The load did not run again.
    QCOMPARE(t->report->List1->count(), 4);
    QCOMPARE(t->contoCorrente->Combo1->currentIndex(), 5);
    QCOMPARE(t->contoCorrente->Combo1->count(), 20);
}

void TstMDIForm1::closingAndShowingAgainReloads()
{
    start();
    QPointer<Taeg> first = Forms::taeg().get();
    first->report->List1->addItem(QStringLiteral("riga"));
    QTest::mouseClick(first->SSCommand1, Qt::LeftButton);
    QVERIFY(dialogs_->messages.isEmpty());
    QVERIFY(!Forms::taeg().isLoaded());
    QVERIFY(!MainModule::instance().FormCaricato(first));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());
    QCOMPARE(main_->area->subWindowList().size(), 1); // the logo stays

    QTest::mouseClick(main_->SSCommand5, Qt::LeftButton);
    Taeg *second = Forms::taeg().get();
    QVERIFY(second);
    QVERIFY(second->isVisible());
    QCOMPARE(second->report->List1->count(), 3);
    QCOMPARE(second->contoCorrente->Combo1->count(), 20);
    QCOMPARE(main_->area->activeSubWindow(), frameOf(second));
    QCOMPARE(frameOf(second)->pos(), centred(second));
}

void TstMDIForm1::rateTableWindowFromTheToolbar()
{
    start();
    QVERIFY(!Forms::tassi().isLoaded());
    QTest::mouseClick(main_->SSCommand13, Qt::LeftButton);
    usurari *u = Forms::tassi().get();
    QVERIFY(u);
    QVERIFY(u->isVisible());
    QCOMPARE(u->windowTitle(), QStringLiteral("interessi usurari"));
    QCOMPARE(main_->area->activeSubWindow(), frameOf(u));
    QVERIFY(dialogs_->messages.isEmpty());

    // Shown again while open: the same window, not loaded again.
    u->TM[0]->setText(QStringLiteral("1,00"));
    QTest::mouseClick(main_->SSCommand5, Qt::LeftButton);
    QTest::mouseClick(main_->SSCommand13, Qt::LeftButton);
    QCOMPARE(Forms::tassi().get(), u);
    QCOMPARE(u->TM[0]->text(), QStringLiteral("1,00"));
    QCOMPARE(main_->area->activeSubWindow(), frameOf(u));

    QTest::mouseClick(u->Esc, Qt::LeftButton);
    QVERIFY(!Forms::tassi().isLoaded());
    QTest::mouseClick(main_->SSCommand13, Qt::LeftButton);
    QVERIFY(Forms::tassi().isLoaded());
    QCOMPARE(Forms::tassi().get()->TM[0]->text(), QStringLiteral("0"));
}

void TstMDIForm1::childWindowFrames_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("widthTwips");
    QTest::addColumn<int>("heightTwips");
    QTest::newRow("logo") << "Form51" << Form51::WidthTwips << Form51::HeightTwips;
    QTest::newRow("calcolo V.R.N.") << "Taeg" << Taeg::WidthTwips << Taeg::HeightTwips;
    QTest::newRow("tassi usura") << "usurari" << usurari::WidthTwips << usurari::HeightTwips;
    QTest::newRow("Staffa") << "STP2" << STP2::WidthTwips << STP2::HeightTwips;
    QTest::newRow("nuova maschera") << "STP2 nuova" << STP2::WidthTwips << STP2::HeightTwips;
    QTest::newRow("anteprima") << "STP1" << STP1::WidthTwips << STP1::HeightTwips;
    QTest::newRow("preferenze") << "Form23" << Form23::WidthTwips << Form23::HeightTwips;
    QTest::newRow("calendario") << "Calendario" << Calendario::WidthTwips << Calendario::HeightTwips;
}

void TstMDIForm1::childWindowFrames()
{
    // Each child window keeps its own size inside its frame, and the frame
    // adds only its borders and caption bar: the whole frame stands in the
    // main window's area on a 1280 x 1024 screen.
    QFETCH(QString, window);
    QFETCH(int, widthTwips);
    QFETCH(int, heightTwips);
    start();
    QWidget *form = open(window);
    QVERIFY(form);
    QMdiSubWindow *f = frameOf(form);
    QVERIFY(f);
    QVERIFY(f->isVisible());
    QCoreApplication::processEvents();

    QCOMPARE(form->size(), QSize(px(widthTwips), px(heightTwips)));
    const QMargins border = f->contentsMargins();
    QCOMPARE(form->geometry(), f->contentsRect());
    QCOMPARE(f->size(), form->size().grownBy(border));
    if (f->windowFlags() & Qt::FramelessWindowHint) {
        QCOMPARE(border, QMargins());
    } else {
        // Equal borders on three sides, the caption bar at the top.
        QVERIFY(border.left() >= 0 && border.left() < px(150));
        QCOMPARE(border.right(), border.left());
        QCOMPARE(border.bottom(), border.left());
        QVERIFY(border.top() > border.left());
        QVERIFY(border.top() < px(600));
    }
    QVERIFY2(main_->area->viewport()->rect().contains(f->geometry()),
             qPrintable(QStringLiteral("%1 x %2 at %3, %4").arg(f->width()).arg(f->height()).arg(f->x()).arg(f->y())));
    // The caption bar shows a picture of the program's, never the toolkit's
    // own logo, which stands in where a window has no picture at all.
    if (!(f->windowFlags() & Qt::FramelessWindowHint))
        QVERIFY(!f->windowIcon().isNull());
}

void TstMDIForm1::closingAWindowFrontsTheOneBelow_data()
{
    // The windows opened in this order over the calculation window, and the
    // one closed; the window that was below it comes to the front.
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<QString>("closed");
    QTest::addColumn<QString>("front");
    QTest::newRow("tassi usura") << QStringList{"usurari"} << "usurari" << "Taeg";
    QTest::newRow("preferenze") << QStringList{"Form23"} << "Form23" << "Taeg";
    QTest::newRow("calendario") << QStringList{"Calendario"} << "Calendario" << "Taeg";
    QTest::newRow("Staffa") << QStringList{"STP2"} << "STP2" << "Taeg";
    QTest::newRow("two open, the top one closed") << QStringList{"usurari", "Calendario"} << "Calendario"
                                                  << "usurari";
    QTest::newRow("two open, the lower one closed") << QStringList{"usurari", "Calendario"} << "usurari"
                                                    << "Calendario";
    QTest::newRow("calculation window brought up, then closed")
        << QStringList{"usurari", "Form23", "Taeg"} << "Taeg" << "Form23";
}

void TstMDIForm1::closingAWindowFrontsTheOneBelow()
{
    QFETCH(QStringList, opened);
    QFETCH(QString, closed);
    QFETCH(QString, front);
    start();
    QMap<QString, QWidget *> forms;
    forms.insert(QStringLiteral("Taeg"), Forms::taeg().get());
    for (const QString &name : opened)
        forms.insert(name, open(name));
    QCoreApplication::processEvents();
    QVERIFY(frameOf(forms.value(closed)));
    QVERIFY(frameOf(forms.value(front)));
    QMdiSubWindow *expected = frameOf(forms.value(front));

    ChildWindows::close(forms.value(closed));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();

    QCOMPARE(main_->area->activeSubWindow(), expected);
    const auto stack = main_->area->subWindowList(QMdiArea::StackingOrder);
    QCOMPARE(stack.size(), forms.size()); // the closed one gone, the logo still there
    QCOMPARE(stack.last(), expected);
    QCOMPARE(stack.first(), frameOf(main_->logo)); // still behind every other window
}

void TstMDIForm1::closedWindowNeverFrontsTheLogo()
{
    // The rate-table window closed with its own button, over the
    // calculation window: the calculation window is in front.
    start();
    Taeg *t = Forms::taeg().get();
    usurari *u = Forms::tassi().show();
    QCOMPARE(main_->area->activeSubWindow(), frameOf(u));
    QTest::mouseClick(u->Esc, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(main_->area->activeSubWindow(), frameOf(t));
    QCOMPARE(main_->area->subWindowList(QMdiArea::StackingOrder).last(), frameOf(t));

    // Only minimised windows and the logo left: none of them comes forward.
    frameOf(t)->showMinimized();
    Form23 *impostazioni = Forms::form23().show();
    QCOMPARE(main_->area->activeSubWindow(), frameOf(impostazioni));
    const auto before = main_->area->subWindowList(QMdiArea::StackingOrder);
    ChildWindows::close(impostazioni);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(main_->area->activeSubWindow(), nullptr);
    QCOMPARE(main_->area->subWindowList(QMdiArea::StackingOrder), before.mid(0, 2)); // the pile as it stood
    QVERIFY(frameOf(t)->isMinimized());

    // The arrangements of the "Finestra" menu still take in the logo.
    frameOf(t)->showNormal();
    main_->Sovra->trigger();
    QCOMPARE(frameOf(main_->logo)->pos(), QPoint(0, 0));
}

void TstMDIForm1::resizeRecentres()
{
    start();
    Taeg *t = Forms::taeg().get();
    QCOMPARE(frameOf(t)->pos(), centred(t));

    main_->resize(1100, 900);
    QTRY_COMPARE(main_->size(), QSize(1100, 900));
    const QSize m = main_->frameGeometry().size();
    const QSize logo = ChildWindows::outerSize(main_->logo);
    QCOMPARE(frameOf(main_->logo)->pos(), QPoint((m.width() - logo.width()) / 2, (m.height() - logo.height()) / 2));
    QCOMPARE(main_->pannello2->x(), (m.width() - main_->pannello2->width()) / 2);
    QCOMPARE(frameOf(t)->pos(), centred(t));

    // A main window narrower than the toolbar row.
    main_->resize(200, 700);
    QTRY_COMPARE(main_->width(), 200);
    QVERIFY(main_->pannello2->x() < 0);
}

void TstMDIForm1::resizeWithTheCalculationWindowClosed()
{
    start();
    Forms::taeg().close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    main_->resize(1000, 800);
    QTRY_COMPARE(main_->size(), QSize(1000, 800));
    const QSize m = main_->frameGeometry().size();
    QCOMPARE(frameOf(main_->logo)->pos().x(), (m.width() - main_->logo->width()) / 2);
    QVERIFY(!Forms::taeg().isLoaded());
}

void TstMDIForm1::calculationWindowStaysInTheArea_data()
{
    // The main window's size, the arrangements chosen in turn, then a
    // click on the logo and one on the calculation window, which centres
    // it again.
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QStringList>("arrangements");
    const QSize screen(1280, 1024);
    QTest::newRow("no arrangement") << screen << QStringList{};
    QTest::newRow("Sovrapponi") << screen << QStringList{"Sovra"};
    QTest::newRow("Affianca orizzontalmente") << screen << QStringList{"AffOriz"};
    QTest::newRow("Affianca verticalmente") << screen << QStringList{"AffVert"};
    QTest::newRow("verticalmente, then orizzontalmente") << screen << QStringList{"AffVert", "AffOriz"};
    QTest::newRow("verticalmente, then Sovrapponi") << screen << QStringList{"AffVert", "Sovra"};
    QTest::newRow("a low main window") << QSize(1280, 800) << QStringList{};
    QTest::newRow("a narrow main window") << QSize(1100, 1024) << QStringList{};
    QTest::newRow("narrower than the calculation window") << QSize(900, 1024) << QStringList{};
}

void TstMDIForm1::calculationWindowStaysInTheArea()
{
    // The calculation window centres itself on the main window at each
    // activation, but never so that part of its frame, its caption bar
    // above all, leaves the visible part of the area: where the centre
    // would, it goes as far as the area's edge, and no scroll bar appears.
    QFETCH(QSize, size);
    QFETCH(QStringList, arrangements);
    start(size);
    Taeg *t = Forms::taeg().get();
    QMdiSubWindow *f = frameOf(t);
    for (const QString &arrangement : arrangements)
        main_->Finestre->findChild<QAction *>(arrangement)->trigger();
    QCoreApplication::processEvents();
    const QSize room = main_->area->viewport()->size() - f->size();
    const bool fits = room.width() >= 0 && room.height() >= 0;
    if (fits)
        QVERIFY2(outsideTheArea().isEmpty(), qPrintable(outsideTheArea()));

    QTest::mouseClick(main_->logo->Picture1, Qt::LeftButton);
    QCOMPARE(main_->area->activeSubWindow(), frameOf(main_->logo));
    QTest::mouseClick(t->SSPanel1, Qt::LeftButton);
    QCOMPARE(main_->area->activeSubWindow(), f);
    QCoreApplication::processEvents();
    if (fits)
        QVERIFY2(outsideTheArea().isEmpty(), qPrintable(outsideTheArea()));

    // Centred, each way as far as the area lets it; a frame larger than
    // the area starts at its edge.
    QCOMPARE(f->pos(), centredInside(t));
}

void TstMDIForm1::minimisedOrMaximisedWindowIsNotMoved_data()
{
    QTest::addColumn<bool>("minimised");
    QTest::newRow("minimised") << true;
    QTest::newRow("maximised") << false;
}

void TstMDIForm1::minimisedOrMaximisedWindowIsNotMoved()
{
    QFETCH(bool, minimised);
    start();
    Taeg *t = Forms::taeg().get();
    if (minimised)
        frameOf(t)->showMinimized();
    else
        frameOf(t)->showMaximized();
    const QRect where = frameOf(t)->geometry();
    t->centra();
    QCOMPARE(frameOf(t)->geometry(), where);
    main_->resize(1100, 900);
    QTRY_COMPARE(main_->size(), QSize(1100, 900));
    QCOMPARE(frameOf(t)->isMinimized(), minimised);
    QCOMPARE(frameOf(t)->isMaximized(), !minimised);
}

void TstMDIForm1::cascadeTakesInTheLogo()
{
    start();
    Taeg *t = Forms::taeg().get();
    const QSize own = frameOf(t)->size();
    const QPoint before = frameOf(main_->logo)->pos();
    main_->Sovra->trigger();
    QVERIFY(frameOf(main_->logo)->pos() != before);
    QCOMPARE(frameOf(main_->logo)->pos(), QPoint(0, 0));
    const QPoint next = frameOf(t)->pos();
    QVERIFY(next.x() > 0);
    QCOMPARE(next.y(), next.x());
    QCOMPARE(frameOf(t)->size(), own);
    QCOMPARE(main_->area->subWindowList(QMdiArea::StackingOrder).last(), frameOf(t));
}

void TstMDIForm1::tiles_data()
{
    QTest::addColumn<bool>("horizontally");
    QTest::newRow("Affianca orizzontalmente") << true;
    QTest::newRow("Affianca verticalmente") << false;
}

void TstMDIForm1::tiles()
{
    QFETCH(bool, horizontally);
    start();
    Taeg *t = Forms::taeg().get();
    (horizontally ? main_->AffOriz : main_->AffVert)->trigger();
    const QRect logo = frameOf(main_->logo)->geometry();
    const QRect calc = frameOf(t)->geometry();
    QCOMPARE(main_->logo->size(), QSize(px(5340), px(6900))); // the logo keeps its size
    // Together they are larger than the area: the calculation window, at
    // least its own size, lies over part of the logo, wholly in the area.
    QVERIFY(t->width() >= px(Taeg::WidthTwips) && t->height() >= px(Taeg::HeightTwips));
    QVERIFY(main_->area->viewport()->rect().contains(calc));
    if (horizontally) {
        QCOMPARE(logo.top(), 0);               // behind the others, on top
        QVERIFY(calc.top() > logo.top());
        QCOMPARE(calc.bottom(), main_->area->viewport()->rect().bottom());
    } else {
        QCOMPARE(logo.left(), 0);
        QVERIFY(calc.left() > logo.left());
        QCOMPARE(calc.right(), main_->area->viewport()->rect().right());
        QCOMPARE(calc.top(), 0);
    }
}

void TstMDIForm1::newWindowsOpenInsideTheArea_data()
{
    // The windows opened in this order over the calculation window, as a
    // user does on a 1280 x 1024 screen.
    QTest::addColumn<QStringList>("opened");
    const QStringList inOrder{"STP1", "STP2", "usurari", "Calendario", "STP2 nuova", "Form23"};
    QTest::newRow("anteprima") << inOrder.mid(0, 1);
    QTest::newRow("Staffa after the preview") << inOrder.mid(0, 2);
    QTest::newRow("tassi usura") << inOrder.mid(0, 3);
    QTest::newRow("calendario") << inOrder.mid(0, 4);
    QTest::newRow("nuova maschera") << inOrder.mid(0, 5);
    QTest::newRow("preferenze") << inOrder;
    QStringList many{"STP2"};
    for (int i = 0; i < 15; ++i)
        many << QStringLiteral("STP2 nuova");
    QTest::newRow("sixteen report windows: the places wrap") << many;
}

void TstMDIForm1::newWindowsOpenInsideTheArea()
{
    // Each new window opens wholly inside the visible part of the area, one
    // place down and right of the one opened before it, back at the top left
    // when that place would run beyond the area. The calculation window and
    // the logo keep their own places.
    QFETCH(QStringList, opened);
    start();
    Taeg *t = Forms::taeg().get();
    const QPoint calculation = frameOf(t)->pos();
    const QPoint logo = frameOf(main_->logo)->pos();
    QCOMPARE(calculation, centred(t));

    QPoint before(-1, -1);
    for (const QString &name : opened) {
        QWidget *form = open(name);
        QVERIFY2(form, qPrintable(name));
        QCoreApplication::processEvents();
        QCOMPARE(form->size(), ownSize(form));
        QVERIFY2(outsideTheArea().isEmpty(), qPrintable(outsideTheArea()));
        const QPoint at = frameOf(form)->pos();
        QVERIFY2(at != before, qPrintable(name)); // never hidden right behind the one before
        if (before.x() >= 0 && at != QPoint(0, 0)) {
            QVERIFY(at.x() > before.x());
            QCOMPARE(at.x() - before.x(), at.y() - before.y());
        }
        before = at;
    }
    QCOMPARE(frameOf(main_->logo)->pos(), logo);
    QCOMPARE(frameOf(t)->pos(), calculation);
    QCOMPARE(main_->area->activeSubWindow(), main_->area->subWindowList(QMdiArea::CreationOrder).last());
}

void TstMDIForm1::arrangementsKeepEachWindowsSize_data()
{
    // The windows open besides the logo (the calculation window closed when
    // it is not named), the arrangements chosen in turn, and whether the
    // windows then stand apart.
    QTest::addColumn<QStringList>("windows");
    QTest::addColumn<QStringList>("arrangements");
    QTest::addColumn<bool>("apart");
    const QStringList all{"Taeg", "STP1", "STP2", "usurari", "Calendario", "STP2 nuova", "Form23"};
    QTest::newRow("Sovrapponi") << all << QStringList{"Sovra"} << false;
    QTest::newRow("Affianca orizzontalmente") << all << QStringList{"AffOriz"} << false;
    QTest::newRow("Affianca verticalmente") << all << QStringList{"AffVert"} << false;
    QTest::newRow("orizzontalmente, then Sovrapponi") << all << QStringList{"AffOriz", "Sovra"} << false;
    QTest::newRow("verticalmente, then Sovrapponi") << all << QStringList{"AffVert", "Sovra"} << false;
    QTest::newRow("calculation window, orizzontalmente") << QStringList{"Taeg"} << QStringList{"AffOriz"} << false;
    QTest::newRow("calculation window, verticalmente") << QStringList{"Taeg"} << QStringList{"AffVert"} << false;
    QTest::newRow("calculation window, both, then Sovrapponi")
        << QStringList{"Taeg"} << QStringList{"AffOriz", "AffVert", "Sovra"} << false;
    QTest::newRow("three small windows side by side")
        << QStringList{"Calendario", "Form23"} << QStringList{"AffVert"} << true;
    QTest::newRow("two report windows one above the other")
        << QStringList{"STP2", "STP2 nuova"} << QStringList{"AffOriz"} << false;
    QTest::newRow("the preview above the logo") << QStringList{"STP1"} << QStringList{"AffOriz"} << true;
    QTest::newRow("the preview beside the logo") << QStringList{"STP1"} << QStringList{"AffVert"} << true;
}

void TstMDIForm1::arrangementsKeepEachWindowsSize()
{
    // Every arrangement moves the windows and leaves each at least its own
    // size; "Sovrapponi" gives each exactly its own size back. The windows
    // stand inside the area, the logo stays behind the others and the window
    // in front stays in front.
    QFETCH(QStringList, windows);
    QFETCH(QStringList, arrangements);
    QFETCH(bool, apart);
    start();
    if (!windows.contains(QLatin1String("Taeg"))) {
        Forms::taeg().close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    for (const QString &name : windows)
        QVERIFY2(open(name), qPrintable(name));
    QCoreApplication::processEvents();
    QMdiSubWindow *front = main_->area->activeSubWindow();
    QVERIFY(front);

    // Each tile does what a tile does, also when another arrangement follows.
    for (const QString &arrangement : arrangements) {
        main_->Finestre->findChild<QAction *>(arrangement)->trigger();
        QCoreApplication::processEvents();
        if (arrangement != QLatin1String("Sovra")) {
            checkTile(arrangement == QLatin1String("AffOriz"));
            if (QTest::currentTestFailed())
                return;
        }
    }

    const bool cascaded = arrangements.last() == QLatin1String("Sovra");
    const auto frames = main_->area->subWindowList(QMdiArea::StackingOrder);
    QCOMPARE(frames.size(), windows.size() + 1);
    for (QMdiSubWindow *f : frames) {
        const QSize own = ownSize(f->widget());
        const QSize now = f->widget()->size();
        const QString what = QStringLiteral("%1: %2 x %3, its own %4 x %5")
                                 .arg(f->widget()->objectName())
                                 .arg(now.width())
                                 .arg(now.height())
                                 .arg(own.width())
                                 .arg(own.height());
        if (cascaded)
            QVERIFY2(now == own, qPrintable(what));
        else
            QVERIFY2(now.width() >= own.width() && now.height() >= own.height(), qPrintable(what));
        QCOMPARE(f->widget()->geometry(), f->contentsRect());
    }
    QVERIFY2(outsideTheArea().isEmpty(), qPrintable(outsideTheArea()));
    QCOMPARE(frames.first(), frameOf(main_->logo));
    QCOMPARE(frames.last(), front);
    QCOMPARE(main_->area->activeSubWindow(), front);
    if (apart) {
        for (int i = 0; i < frames.size(); ++i) {
            for (int j = i + 1; j < frames.size(); ++j)
                QVERIFY(!frames.at(i)->geometry().intersects(frames.at(j)->geometry()));
        }
    }
}

void TstMDIForm1::arrangeIcons()
{
    start();
    Taeg *t = Forms::taeg().get();
    QMdiSubWindow *f = frameOf(t);
    f->showMinimized();
    f->move(300, 100);
    main_->DispIcon->trigger();
    const QRect r = main_->area->viewport()->rect();
    QCOMPARE(f->geometry().left(), 0);
    QCOMPARE(f->geometry().bottom(), r.bottom());
}

QLineEdit *TstMDIForm1::numberBoxWith125(const QString &window, const QString &box, QWidget **opened)
{
    start();
    QWidget *form = open(window);
    if (opened)
        *opened = form;
    if (!form)
        return nullptr;
    if (window == QLatin1String("Taeg") && box.startsWith(QLatin1String("txt")))
        Forms::taeg().get()->SSTab1->setCurrentIndex(2);
    auto *b = form->findChild<QLineEdit *>(box);
    if (!b)
        return nullptr;
    b->setFocus(Qt::OtherFocusReason);
    b->selectAll();
    QTest::keyClick(b, Qt::Key_Backspace);
    QTest::keyClicks(b, QStringLiteral("12,5"));
    return b->text() == QLatin1String("12,5") ? b : nullptr;
}

void TstMDIForm1::numberBoxesKeepTheEditingShortcuts_data()
{
    // The window and the filtered number box.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::newRow("accordato") << "Taeg" << "Acc";
    QTest::newRow("Numeri Dare") << "Taeg" << "NumeriD";
    QTest::newRow("loan amount") << "Taeg" << "txtImporto";
    QTest::newRow("loan rate") << "Taeg" << "txtTasso";
    QTest::newRow("average rate") << "usurari" << "TM1";
    QTest::newRow("threshold rate") << "usurari" << "TU3";
}

void TstMDIForm1::numberBoxesKeepTheEditingShortcuts()
{
    // Select all, copy, cut, undo and paste work in the number boxes of the
    // windows as in every other box; a paste brings in only a figure that
    // the box's filter takes as it stands.
    QFETCH(QString, window);
    QFETCH(QString, box);
    QLineEdit *b = numberBoxWith125(window, box);
    QVERIFY(b);
    auto press = [b](QKeySequence::StandardKey k) { QTest::keySequence(b, QKeySequence(k)); };

    QApplication::clipboard()->clear();
    press(QKeySequence::SelectAll);
    press(QKeySequence::Copy);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("12,5"));
    press(QKeySequence::Cut);
    QCOMPARE(b->text(), QString());
    press(QKeySequence::Undo);
    QCOMPARE(b->text(), QStringLiteral("12,5"));

    QApplication::clipboard()->setText(QStringLiteral("1.234,56"));
    press(QKeySequence::SelectAll);
    press(QKeySequence::Paste);
    QCOMPARE(b->text(), QStringLiteral("12,5"));
    QApplication::clipboard()->setText(QStringLiteral("3,25"));
    press(QKeySequence::Paste);
    QCOMPARE(b->text(), QStringLiteral("3,25"));
}

void TstMDIForm1::numberBoxesKeepTheirRuleOnEveryRoute_data()
{
    numberBoxesKeepTheEditingShortcuts_data();
}

void TstMDIForm1::numberBoxesKeepTheirRuleOnEveryRoute()
{
    // Whatever way a text comes into a number box of the windows (the
    // context menu's paste, the middle button, a drop, Ctrl+V), it comes in
    // whole when the box's filter takes it, else not at all; the loan
    // amount sounds at each refusal as at a refused key.
    QFETCH(QString, window);
    QFETCH(QString, box);
    QWidget *form = nullptr;
    QLineEdit *b = numberBoxWith125(window, box, &form);
    QVERIFY(b);
    auto *loan = form->findChild<MutuoTab *>();
    std::unique_ptr<QSignalSpy> beeps;
    if (loan)
        beeps = std::make_unique<QSignalSpy>(loan, &MutuoTab::bip);

    const QString euro = QString::fromUtf8("3.650.000,00 €");
    const std::pair<Route, QString> refused[] = {
        {Route::ContextMenu, euro},
        {Route::MiddleButton, euro},
        {Route::Drop, euro},
        {Route::ContextMenu, QStringLiteral("7,00abc9")},
        {Route::MiddleButton, QStringLiteral("1.234,56x")},
        {Route::Drop, QStringLiteral("10.000 euro")},
        {Route::CtrlV, QString(40000, QLatin1Char('7'))},
        {Route::ContextMenu, QString(40000, QLatin1Char('7'))},
    };
    for (const auto &[route, piece] : refused) {
        b->end(false);
        bringIn(b, route, piece);
        QVERIFY2(b->text() == QLatin1String("12,5"), routeName(route));
    }
    if (beeps)
        QCOMPARE(beeps->size(), box == QLatin1String("txtImporto") ? int(std::size(refused)) : 0);
    b->end(false);
    bringIn(b, Route::ContextMenu, QStringLiteral("75"));
    QCOMPARE(b->text(), QStringLiteral("12,575"));
}

void TstMDIForm1::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::newRow("rate table, Cancella immissione") << "usurari" << "Pulisci";
    QTest::newRow("report window, header") << "STP2" << "SSCommand7";
    QTest::newRow("settings, Uscita") << "Form23" << "Command3D8";
}

void TstMDIForm1::enterPressesTheFocusedButton()
{
    // Enter on a focused button of any window presses it, once.
    QFETCH(QString, window);
    QFETCH(QString, button);
    start();
    QWidget *form = open(window);
    QVERIFY(form);
    auto *b = form->findChild<QAbstractButton *>(button);
    QVERIFY(b);
    QApplication::setActiveWindow(main_.get());
    QVERIFY(QTest::qWaitForWindowActive(main_.get()));
    b->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), b);
    QSignalSpy clicks(b, &QAbstractButton::clicked);
    QTest::keyClick(b, Qt::Key_Return);
    QCOMPARE(clicks.size(), 1);
}

void TstMDIForm1::printerSetUp()
{
    start();
    main_->ImpStamp->trigger(); // no printer of the program yet: nothing happens
    QCOMPARE(dialogs_->printDialogs, 0);
    QtLinePrinter printer;
    QVERIFY(!printer.hasPrinter()); // made on first use, not with the program
    dialogs_->printAccepted = false;
    main_->ImpStamp->trigger();
    QCOMPARE(dialogs_->printDialogs, 1);
    QVERIFY(printer.hasPrinter());
    QVERIFY(dialogs_->messages.isEmpty()); // cancelling is ignored
}

void TstMDIForm1::calculatorThatCannotStart()
{
    start();
    ProgramSettings s;
    s.Calcolatrice = dir_.filePath("nessuna-calcolatrice");
    QVERIFY(VrnIni::scrivi(s, MainModule::instance().PercorsoDati));
    main_->calco->trigger();
    QCOMPARE(dialogs_->messages.size(), 1);
    QCOMPARE(dialogs_->messages.first().text, QStringLiteral("Impossibile avviare la calcolatrice."));
    QCOMPARE(dialogs_->messages.first().title, QStringLiteral("VRN"));
    QVERIFY(main_->isVisible());
    QCOMPARE(ends_, 0);
}

void TstMDIForm1::calculatorFromSettings()
{
    start();
    ProgramSettings s;
    s.Calcolatrice = QStringLiteral("\"/opt/la mia calc/calc\" --modo \"base semplice\"");
    QVERIFY(VrnIni::scrivi(s, MainModule::instance().PercorsoDati));
    QString program;
    QStringList arguments;
    SystemCalculator::setStarter([&](const QString &p, const QStringList &a) {
        program = p;
        arguments = a;
        return true;
    });
    QTest::mouseClick(main_->SSCommand25, Qt::LeftButton);
    QCOMPARE(program, QStringLiteral("/opt/la mia calc/calc"));
    QCOMPARE(arguments, QStringList({"--modo", "base semplice"}));
    QVERIFY(dialogs_->messages.isEmpty());
}

QTEST_MAIN(TstMDIForm1)
#include "tst_mdiform1.moc"
