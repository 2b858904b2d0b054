/*
 * Drives the program's report windows through real clicks and key presses, then checks what they
 * show, hold and print. Each test starts the program with start(), so the fixture's init() must
 * already have installed a RecordingPrinter in LinePrinter; every print is captured there as
 * documents of pages of text lines with a bold flag, and the tests read pages and margins from
 * those captures. ScriptedDialogs, reached through dialogs_, records message boxes and hands out
 * queued file names. The orientation test is the only one that installs a real QtLinePrinter
 * writing PDF files, and it puts the recording printer back afterwards.
 */
#include "app/Forms.h"
#include "app/MDIForm1.h"
#include "app/Startup.h"
#include "app/Taeg.h"
#include "calculation/ContoCorrenteTab.h"
#include "common/QtLinePrinter.h"
#include "common/RecordingPrinter.h"
#include "common/Twips.h"
#include "loan/MutuoTab.h"
#include "rates/RateTable.h"
#include "reports/DelegatoRiga.h"
#include "reports/ReportEditor.h"
#include "reports/ReportHeaders.h"
#include "reports/ReportPrinting.h"
#include "reports/ReportTab.h"
#include "reports/STP1.h"
#include "reports/STP2.h"
#include "shell/MainModule.h"
#include "shell/ProgramEnd.h"
#include "support/ProgramFixture.h"
#include "support/ScriptedDialogs.h"
#include "widgets/ChildWindows.h"
#include "widgets/ContextHelp.h"

#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <memory>

#include <unistd.h>

// The report windows inside the main window: the stand-alone report window
// from the toolbar and its further instances, the report buttons of the
// current-account tab with the print preview, and a whole report written,
// saved, reopened and printed as a user does it.
class TstReportWindows : public ProgramFixture
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void staffaShowsTheDefaultWindow();
    void newWindowsAreIndependent();
    void listFollowsTheWindow();
    void buttonsFromLeftToRight_data();
    void buttonsFromLeftToRight();
    void reportRowGoesToTheReportTab();
    void reportButtonsHelp();
    void summaryInThePreview();
    void summaryTwiceLeavesOne();
    void openPreviewIsNotBroughtToTheFront();
    void previewEditing();
    void previewTakesALongLineWhole();
    void previewKeepsALineOfAMegabyteWhole();
    void previewKeepsItsCurrentLine_data();
    void previewKeepsItsCurrentLine();
    void previewPrint();
    void previewPrinterFailure();
    void firstRunPrintsBreakPages();
    void printsKeepThePrintersOrientation_data();
    void printsKeepThePrintersOrientation();
    void wholeReportAsAUserWritesIt();

private:
    void start();
    // Shorthand for the calculation window, which holds the current-account tab, the report tab
    // and the help box used below.
    Taeg *taeg() const { return Forms::taeg().get(); }
    // Returns null when the widget's frame is not an MDI subwindow, so the comparisons against
    // activeSubWindow() also catch a window that is not in the MDI area.
    QMdiSubWindow *frameOf(QWidget *w) const { return qobject_cast<QMdiSubWindow *>(ChildWindows::frame(w)); }
    // Collects the open report windows in the order they were created, so a test can compare the
    // result against the order in which it opened them.
    QList<STP2 *> reportWindows() const
    {
        QList<STP2 *> out;
        for (QMdiSubWindow *f : main_->area->subWindowList(QMdiArea::CreationOrder)) {
            if (auto *w = qobject_cast<STP2 *>(f->widget()))
                out << w;
        }
        return out;
    }
    static void click(QListWidget *list, int row)
    {
        // Clicks the middle of the row's rectangle, which makes that row current as a user's click
        // would.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }
    // A real double click begins with a single click, so the row becomes current before the
    // double-click event reaches the list.
    static void doubleClick(QListWidget *list, int row)
    {
        const QPoint p = list->visualItemRect(list->item(row)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, p);
    }
    // The forms lay themselves out in twips, so expected geometry is converted with the same
    // routine before it is compared with pixel sizes.
    static int px(int twips) { return Twips::toPixels(twips); }

    // Owned here and installed in LinePrinter for the whole of each test; every print a test
    // triggers is recorded in its documents.
    std::unique_ptr<RecordingPrinter> printer_;
};

void TstReportWindows::initTestCase()
{
    // Qt WebEngine will not start its sandbox for the root user, so tests run as root turn the
    // sandbox off before any window is made.
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

void TstReportWindows::init()
{
    startFixture();
    // The printer is created after the fixture starts and is installed before any test opens a
    // window, so the first print already goes to the recording.
    printer_ = std::make_unique<RecordingPrinter>();
    LinePrinter::install(printer_.get());
}

void TstReportWindows::cleanup()
{
    // The fixture is stopped while the printer is still installed, and the printer is uninstalled
    // before it is freed, so LinePrinter never points at a deleted object.
    stopFixture();
    LinePrinter::install(nullptr);
    printer_.reset();
}

void TstReportWindows::start()
{
    // main_ is the fixture's main window; every test calls this first so it starts from a freshly
    // launched program.
    main_ = Startup::run();
    QVERIFY(QTest::qWaitForWindowExposed(main_.get()));
    // A fixed size keeps the MDI layouts, and with them the list sizes and button rows measured by
    // the tests, the same on every run.
    main_->resize(1280, 1024);
    // Polled, because the platform may apply the resize after the call returns.
    QTRY_COMPARE(main_->size(), QSize(1280, 1024));
    QVERIFY(taeg());
}

void TstReportWindows::staffaShowsTheDefaultWindow()
{
    start();
    // Nothing has loaded the report window before the toolbar button is clicked; the click must
    // create it.
    QVERIFY(!Forms::stp2().isLoaded());
    QTest::mouseClick(main_->SSCommand11, Qt::LeftButton);
    STP2 *w = Forms::stp2().get();
    QVERIFY(w);
    QVERIFY(w->isVisible());
    QCOMPARE(w->objectName(), QStringLiteral("STP2"));
    QCOMPARE(frameOf(w)->windowTitle(), QStringLiteral("Anteprima stampa reporto dati"));
    QCOMPARE(main_->area->activeSubWindow(), frameOf(w));
    QCOMPARE(w->editor->righe(), ReportHeaders::TestataTrimestre());
    QCOMPARE(w->SSCommand2->toolTip(), QStringLiteral("chiudi maschera"));
    QCOMPARE(w->SSCommand11->toolTip(), QStringLiteral("nuova maschera"));
    // A freshly shown report window starts with its put-back button disabled.
    QVERIFY(!w->editor->pulsante(ReportEditor::Rimetti)->isEnabled());
    // The tab of the calculation window starts otherwise.
    QVERIFY(taeg()->report->pulsante(ReportEditor::Rimetti)->isEnabled());

    // Again: the same window, in front.
    w->editor->accoda(QStringLiteral("riga"));
    // The calculation window is made active first, so the check below proves that the second click
    // brings the report window back to the front.
    main_->area->setActiveSubWindow(frameOf(taeg()));
    QTest::mouseClick(main_->SSCommand11, Qt::LeftButton);
    QCOMPARE(Forms::stp2().get(), w);
    QCOMPARE(reportWindows().size(), 1);
    QCOMPARE(main_->area->activeSubWindow(), frameOf(w));
    // Three header lines plus the one appended line: the window kept its content and was not
    // rebuilt.
    QCOMPARE(w->editor->List1->count(), 4);

    // Closed and shown again: a new window with only the header.
    QTest::mouseClick(w->SSCommand2, Qt::LeftButton);
    // Polled, because the window is unloaded after the click's event has been handled.
    QTRY_VERIFY(!Forms::stp2().isLoaded());
    QTest::mouseClick(main_->SSCommand11, Qt::LeftButton);
    QVERIFY(Forms::stp2().get());
    QCOMPARE(Forms::stp2().get()->editor->righe(), ReportHeaders::TestataTrimestre());
}

void TstReportWindows::newWindowsAreIndependent()
{
    start();
    // The other windows are opened from this window's own new-window button, not from the toolbar.
    STP2 *first = Forms::stp2().show();
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(first->SSCommand11, Qt::LeftButton);
    const QList<STP2 *> all = reportWindows();
    // The first window plus one for each of the three clicks.
    QCOMPARE(all.size(), 4);
    QCOMPARE(all.first(), first);
    QCOMPARE(Forms::stp2().get(), first);
    for (STP2 *w : all) {
        QVERIFY(w->isVisible());
        QCOMPARE(w->editor->righe(), ReportHeaders::TestataTrimestre());
        QVERIFY(!w->editor->pulsante(ReportEditor::Rimetti)->isEnabled());
        // Each extra instance is registered as loaded, just like the default one.
        QVERIFY(MainModule::instance().FormCaricato(w));
    }
    // A line written in one is in no other.
    all.at(2)->editor->testo->setText(QStringLiteral("solo qui"));
    QTest::mouseClick(all.at(2)->editor->pulsante(ReportEditor::InFondo), Qt::LeftButton);
    // The header's three lines plus "solo qui"; the other windows and the calculation window's
    // report tab still have only the three header lines.
    QCOMPARE(all.at(2)->editor->List1->count(), 4);
    for (STP2 *w : {all.at(0), all.at(1), all.at(3)})
        QCOMPARE(w->editor->List1->count(), 3);
    QCOMPARE(taeg()->report->List1->count(), 3);

    // Closing one leaves the others.
    QTest::mouseClick(all.at(1)->SSCommand2, Qt::LeftButton);
    // Closing is deferred, so the count is polled.
    QTRY_COMPARE(reportWindows().size(), 3);
    QCOMPARE(reportWindows(), QList<STP2 *>({all.at(0), all.at(2), all.at(3)}));
    QCOMPARE(all.at(2)->editor->List1->count(), 4);
    // Forms::stp2() still returns the first window after another instance has closed.
    QCOMPARE(Forms::stp2().get(), first);
}

void TstReportWindows::listFollowsTheWindow()
{
    start();
    STP2 *w = Forms::stp2().show();
    QMdiSubWindow *f = frameOf(w);
    // The list fills the frame less a fixed margin in twips: px(100) across and px(1000) down,
    // which leaves room for the button row.
    QTRY_COMPARE(w->editor->List1->size(), f->size() - QSize(px(100), px(1000)));
    const int before = w->editor->List1->width();
    f->resize(f->width() + 120, f->height() + 40);
    // Widening the frame by 120 pixels widens the list by exactly 120, so the margin stays fixed
    // rather than scaling.
    QTRY_COMPARE(w->editor->List1->width(), before + 120);
    QCOMPARE(w->editor->List1->size(), f->size() - QSize(px(100), px(1000)));
    // Too small to apply: the list keeps its size.
    const QSize kept = w->editor->List1->size();
    f->resize(px(90), px(900));
    // The resize is handled through events, so they are processed before the size is read.
    QCoreApplication::processEvents();
    // The MDI frame may refuse to shrink below its own minimum size; the check only applies when
    // it really became smaller than the margin.
    if (f->width() < px(100) || f->height() < px(1000))
        QCOMPARE(w->editor->List1->size(), kept);

    // The preview's list follows its window in the same way.
    QTest::mouseClick(taeg()->contoCorrente->SSCommand2, Qt::LeftButton);
    STP1 *p = Forms::stp1().get();
    QVERIFY(p);
    QMdiSubWindow *pf = frameOf(p);
    pf->resize(pf->width() + 50, pf->height() + 30);
    QTRY_COMPARE(p->List1->size(), pf->size() - QSize(px(100), px(1000)));
}

void TstReportWindows::buttonsFromLeftToRight_data()
{
    // Each row pairs a form's object name with its button names as they should appear from left to
    // right.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("report window") << QStringLiteral("STP2")
                                   << QStringList{"Command3D1", "SSCommand1", "SSCommand3", "SSCommand4",
                                                  "SSCommand6", "SSCommand5", "SSCommand7", "Pulisci",
                                                  "OK", "Command3D2", "Stampa", "SSCommand11", "SSCommand2"};
    QTest::newRow("preview") << QStringLiteral("STP1")
                             << QStringList{"Command3D1", "SSCommand1", "SSCommand3", "Stampa", "SSCommand2"};
}

// Each window's buttons in one row under its list, its own last: the
// preview has no put-back, move, header, clear or file buttons, and no box
// for a report name.
void TstReportWindows::buttonsFromLeftToRight()
{
    QFETCH(QString, window);
    QFETCH(QStringList, buttons);
    start();
    QWidget *w = nullptr;
    if (window == QLatin1String("STP2")) {
        w = Forms::stp2().show();
    } else {
        // The preview has no toolbar entry; it exists only once a summary has been made.
        QTest::mouseClick(taeg()->contoCorrente->SSCommand2, Qt::LeftButton);
        w = Forms::stp1().get();
    }
    QVERIFY(w);
    QList<QToolButton *> row = w->findChildren<QToolButton *>();
    // Sorted by x position within the window, so names below read left to right whatever order
    // findChildren returned them in.
    std::sort(row.begin(), row.end(), [w](QToolButton *a, QToolButton *b) {
        return a->mapTo(w, QPoint()).x() < b->mapTo(w, QPoint()).x();
    });
    QStringList names;
    for (QToolButton *b : row) {
        QVERIFY(b->isVisible());
        // Every button shares the first button's top and size, which makes them one even row.
        QCOMPARE(b->mapTo(w, QPoint()).y(), row.first()->mapTo(w, QPoint()).y());
        QCOMPARE(b->size(), row.first()->size());
        names << b->objectName();
    }
    QCOMPARE(names, buttons);
    QListWidget *list = w->findChild<QListWidget *>(QStringLiteral("List1"));
    QVERIFY(list);
    // The list ends above the top of the button row, in the list's parent's coordinates.
    QVERIFY(list->geometry().bottom() < row.first()->mapTo(list->parentWidget(), QPoint()).y());
    QCOMPARE(w->findChild<QLineEdit *>(QStringLiteral("Nome")) != nullptr, window == QLatin1String("STP2"));
}

void TstReportWindows::reportRowGoesToTheReportTab()
{
    // Settings saved with no decimals.
    RecImposta senzaDecimali;
    // Filling the reserved field with spaces gives a settings record with no decimals.
    senzaDecimali.Riserva1 = QByteArray(60, ' ');
    // The file is written before start(), so the program reads these settings when it launches.
    QFile settings(dir_.filePath(QLatin1String(RecImposta::FileName)));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write(senzaDecimali.toBytes());
    settings.close();
    start();
    Taeg *t = taeg();
    ContoCorrenteTab *cc = t->contoCorrente;
    cc->dal->setDate(QDate(2011, 5, 15));
    cc->findChild<QLineEdit *>(QStringLiteral("IndMedio"))->setText(QStringLiteral("100.000"));
    cc->findChild<QLineEdit *>(QStringLiteral("ComMS"))->setText(QStringLiteral("0,50"));
    const int tab = t->SSTab1->currentIndex();
    t->report->testo->setText(QStringLiteral("intatto"));
    // Clicked twice: each click appends a row, and the two rows must be equal.
    QTest::mouseClick(cc->Via, Qt::LeftButton);
    QTest::mouseClick(cc->Via, Qt::LeftButton);
    const QStringList lines = t->report->righe();
    // Three header lines and two data rows.
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines.mid(0, 3), ReportHeaders::TestataTrimestre());
    QVERIFY(lines.at(3).startsWith(QStringLiteral(" 02 11 ")));
    // Every data row has a fixed width of 139 characters; the columns below are read at fixed
    // positions: the amount at 7 for 13 characters and the commission at 65 for 12.
    QCOMPARE(lines.at(3).size(), 139);
    // The amount format of settings with no decimals.
    QCOMPARE(lines.at(3).mid(7, 13), QStringLiteral("100.000").rightJustified(13));
    // 0,50 is a commission, shown without decimals
    QCOMPARE(lines.at(3).mid(65, 12), QStringLiteral("1").rightJustified(12));
    QCOMPARE(lines.at(4), lines.at(3));
    // Appending a row leaves the current tab, the typed text in the report tab and the entry field
    // as they were.
    QCOMPARE(t->SSTab1->currentIndex(), tab);
    QCOMPARE(t->report->testo->text(), QStringLiteral("intatto"));
    QCOMPARE(cc->findChild<QLineEdit *>(QStringLiteral("ComMS"))->text(), QStringLiteral("0,50"));
}

void TstReportWindows::reportButtonsHelp()
{
    start();
    Taeg *t = taeg();
    QCOMPARE(t->contoCorrente->Via->toolTip(), QStringLiteral("crea report"));
    QCOMPARE(t->contoCorrente->SSCommand2->toolTip(), QStringLiteral("crea report tabellare"));
    QCOMPARE(t->contextHelp->sentence(t->contoCorrente->Via),
             QStringLiteral("Accoda i dati del calcolo nella maschera del report. I dati così rappresentati possono "
                            "essere salvati in un file di testo e ripresi successivamente per modifiche o aggiunte."));
    QCOMPARE(t->contextHelp->sentence(t->contoCorrente->SSCommand2),
             QStringLiteral("crea un riepilogo con i dati del calcolo dove vengono indicate le formule ed i relativi "
                            "valori"));
    // The report tab's controls write into the same help box.
    t->SSTab1->setCurrentIndex(1);
    // Hovering a report-tab button is enough to fill the help box; the text appears through
    // events, so it is polled.
    QTest::mouseMove(t->report->pulsante(ReportEditor::Stampa));
    QTRY_COMPARE(t->help->toPlainText(), QStringLiteral("stampa report"));
}

void TstReportWindows::summaryInThePreview()
{
    start();
    ContoCorrenteTab *cc = taeg()->contoCorrente;
    cc->dal->setDate(QDate(2011, 4, 1));
    cc->al->setDate(QDate(2011, 6, 30));
    // The summary button creates the preview on its first use.
    QVERIFY(!Forms::stp1().isLoaded());
    QTest::mouseClick(cc->SSCommand2, Qt::LeftButton);
    STP1 *p = Forms::stp1().get();
    QVERIFY(p);
    QVERIFY(p->isVisible());
    QCOMPARE(frameOf(p)->windowTitle(), QStringLiteral("Anteprima stampa pagina prospetto tabellare"));
    // The summary relies on a fixed font size for its lines.
    QCOMPARE(p->List1->font().pointSizeF(), 9.75);
    const QStringList lines = p->righe();
    QCOMPARE(lines.size(), 20 + 11 + 12); // the Bank of Italy drawing, as at the window's load
    QCOMPARE(lines.at(1), QStringLiteral("  RIEPILOGO ELEMENTI CALCOLO V.R.N."));
    QCOMPARE(lines.at(3), QStringLiteral("   Periodo: dal 01/04/2011  al: 30/06/2011"));
    QCOMPARE(p->Command3D1->toolTip(), QStringLiteral("Aggiungi riga in testa"));
    QCOMPARE(p->SSCommand1->toolTip(), QStringLiteral("Aggiungi riga su selezione"));
    QCOMPARE(p->SSCommand3->toolTip(), QStringLiteral("Aggiungi riga in testa"));
    QCOMPARE(p->Stampa->toolTip(), QStringLiteral("Stampa"));
    QCOMPARE(p->SSCommand2->toolTip(), QStringLiteral(" Uscita "));

    // After the global formula the drawing of that formula.
    QTest::mouseClick(cc->findChild<QWidget *>(QStringLiteral("Command9")), Qt::LeftButton);
    QTest::mouseClick(cc->SSCommand2, Qt::LeftButton);
    // One line more than before; the formula line sits at index 21.
    QCOMPARE(p->righe().size(), 20 + 12 + 12);
    QCOMPARE(p->righe().at(21), QStringLiteral("              36.500 x Totale interessi + totale spese "));

    // Closed by its exit button: the next summary makes a new window.
    QTest::mouseClick(p->SSCommand2, Qt::LeftButton);
    // The exit button unloads the preview; the next summary must load a new one.
    QTRY_VERIFY(!Forms::stp1().isLoaded());
    QTest::mouseClick(cc->SSCommand2, Qt::LeftButton);
    QVERIFY(Forms::stp1().get());
}

void TstReportWindows::summaryTwiceLeavesOne()
{
    start();
    ContoCorrenteTab *cc = taeg()->contoCorrente;
    QTest::mouseClick(cc->SSCommand2, Qt::LeftButton);
    STP1 *p = Forms::stp1().get();
    const QStringList once = p->righe();
    p->testo->setText(QStringLiteral("aggiunta"));
    // A line is added at the end before the second summary is made.
    QTest::mouseClick(p->SSCommand3, Qt::LeftButton);
    QTest::mouseClick(cc->SSCommand2, Qt::LeftButton);
    // The second summary reuses the same window and rewrites it, so the added line is gone and the
    // content equals the first summary.
    QCOMPARE(Forms::stp1().get(), p);
    QCOMPARE(p->righe(), once);
}

void TstReportWindows::openPreviewIsNotBroughtToTheFront()
{
    start();
    ContoCorrenteTab *cc = taeg()->contoCorrente;
    QTest::mouseClick(cc->SSCommand2, Qt::LeftButton);
    STP1 *p = Forms::stp1().get();
    // The calculation window is put in front before the second summary.
    main_->area->setActiveSubWindow(frameOf(taeg()));
    QCOMPARE(main_->area->activeSubWindow(), frameOf(taeg()));
    QTest::mouseClick(cc->SSCommand2, Qt::LeftButton);
    // A preview that is already open is refilled but stays behind the active window.
    QCOMPARE(main_->area->activeSubWindow(), frameOf(taeg()));
    QCOMPARE(Forms::stp1().get(), p);
}

void TstReportWindows::previewEditing()
{
    start();
    QTest::mouseClick(taeg()->contoCorrente->SSCommand2, Qt::LeftButton);
    STP1 *p = Forms::stp1().get();
    p->scrivi({"a", "b", "c"});
    p->testo->setText(QStringLiteral("x"));
    // With no current line this button inserts nothing.
    QTest::mouseClick(p->SSCommand1, Qt::LeftButton); // no current line
    QCOMPARE(p->righe(), QStringList({"a", "b", "c"}));
    // "x" goes first from this button and last from the next one, which gives x, a, b, c, x.
    QTest::mouseClick(p->Command3D1, Qt::LeftButton);
    QTest::mouseClick(p->SSCommand3, Qt::LeftButton);
    QCOMPARE(p->righe(), QStringList({"x", "a", "b", "c", "x"}));
    // Row 2 is "b"; "y" is inserted above the current line, pushing "b" down.
    click(p->List1, 2);
    p->testo->setText(QStringLiteral("y"));
    QTest::mouseClick(p->SSCommand1, Qt::LeftButton);
    QCOMPARE(p->righe(), QStringList({"x", "a", "y", "b", "c", "x"}));
    // Row 4 is "c": a double click moves the line into the text box and takes it out of the list.
    doubleClick(p->List1, 4);
    QCOMPARE(p->testo->text(), QStringLiteral("c"));
    QCOMPARE(p->righe(), QStringList({"x", "a", "y", "b", "x"}));
    // A double click on an empty list changes nothing.
    p->scrivi({});
    // With no rows there is no current line, so the text box keeps the "c" from before.
    QTest::mouseDClick(p->List1->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(p->testo->text(), QStringLiteral("c"));
}

void TstReportWindows::previewTakesALongLineWhole()
{
    start();
    QTest::mouseClick(taeg()->contoCorrente->SSCommand2, Qt::LeftButton);
    STP1 *p = Forms::stp1().get();
    // 40000 characters, to show that neither the double click nor the insert cuts the line short.
    const QString lunga(40000, QLatin1Char('x'));
    p->scrivi({"a", lunga});
    doubleClick(p->List1, 1);
    QCOMPARE(p->testo->text(), lunga);
    QTest::mouseClick(p->SSCommand3, Qt::LeftButton);
    QCOMPARE(p->righe(), QStringList({"a", lunga}));
}

// The list measures and draws only the start of a line of a megabyte; the
// line is taken out, inserted again and printed whole.
void TstReportWindows::previewKeepsALineOfAMegabyteWhole()
{
    start();
    QTest::mouseClick(taeg()->contoCorrente->SSCommand2, Qt::LeftButton);
    STP1 *p = Forms::stp1().get();
    QString lunga;
    // Repeated until it passes a million characters.
    while (lunga.size() < 1'000'000)
        lunga += QStringLiteral("riga lunga ");
    p->scrivi({"a", lunga});
    QCoreApplication::processEvents();
    // The delegate measures only the text it actually shows, so the horizontal scroll range stays
    // near that width instead of the whole line's width.
    const int drawn = p->List1->fontMetrics().horizontalAdvance(DelegatoRiga::testoMostrato(lunga));
    QVERIFY(p->List1->horizontalScrollBar()->maximum() <= drawn + 20);

    // The point is near the left edge but on the second row's height, so it hits the long line
    // without depending on its drawn width.
    const QPoint onTheLine(10, p->List1->visualItemRect(p->List1->item(1)).center().y());
    QTest::mouseClick(p->List1->viewport(), Qt::LeftButton, {}, onTheLine);
    QTest::mouseDClick(p->List1->viewport(), Qt::LeftButton, {}, onTheLine);
    QCOMPARE(p->righe(), QStringList({"a"}));
    // riga() returns the whole line, not the part the box can display.
    QCOMPARE(p->testo->riga(), lunga);
    QTest::mouseClick(p->SSCommand3, Qt::LeftButton);
    QCOMPARE(p->righe(), QStringList({"a", lunga}));
    QTest::mouseClick(p->Stampa, Qt::LeftButton);
    QCOMPARE(printer_->documents.size(), 1);
    // Index 8 on the first page: the first list line is at 7 with an 11-space margin, so "a" is at
    // 7 and the long line follows it, whole.
    QCOMPARE(printer_->documents.first().pages.first().at(8).text, QString(11, QLatin1Char(' ')) + lunga);
}

void TstReportWindows::previewKeepsItsCurrentLine_data()
{
    QTest::addColumn<QString>("gesture");
    // Both gestures click without choosing another line.
    QTest::newRow("click below the last line") << QStringLiteral("below");
    QTest::newRow("Ctrl+click on the line") << QStringLiteral("ctrl");
}

// A click beside the lines leaves the highlighted line current: the text is
// inserted there.
void TstReportWindows::previewKeepsItsCurrentLine()
{
    QFETCH(QString, gesture);
    start();
    QTest::mouseClick(taeg()->contoCorrente->SSCommand2, Qt::LeftButton);
    STP1 *p = Forms::stp1().get();
    p->scrivi({"a", "b", "c"});
    click(p->List1, 1);
    const QRect line = p->List1->visualItemRect(p->List1->item(1));
    if (gesture == QLatin1String("below")) {
        // 30 pixels below the last row's bottom, checked to still lie inside the viewport, so the
        // click lands on empty list area.
        const QPoint below(line.center().x(), p->List1->visualItemRect(p->List1->item(2)).bottom() + 30);
        QVERIFY(p->List1->viewport()->rect().contains(below));
        QTest::mouseClick(p->List1->viewport(), Qt::LeftButton, {}, below);
    } else {
        QTest::mouseClick(p->List1->viewport(), Qt::LeftButton, Qt::ControlModifier, line.center());
    }
    p->testo->setText(QStringLiteral("x"));
    QTest::mouseClick(p->SSCommand1, Qt::LeftButton);
    // "x" is inserted above "b", which shows that row 1 was still current after the gesture.
    QCOMPARE(p->righe(), QStringList({"a", "x", "b", "c"}));
}

void TstReportWindows::previewPrint()
{
    start();
    QTest::mouseClick(taeg()->contoCorrente->SSCommand2, Qt::LeftButton);
    STP1 *p = Forms::stp1().get();
    // The preview print reads this setting and uses two lines fewer per page: 30 gives 28.
    MainModule::instance().OpzStampa.RighePaginaVerticale = 30;
    // Set to a value that would change the page count if the preview read it.
    MainModule::instance().OpzStampa.RighePagina = 5; // the report print's, not this one's
    const int n = p->List1->count();
    QTest::mouseClick(p->Stampa, Qt::LeftButton);
    QVERIFY(dialogs_->messages.isEmpty());
    QCOMPARE(printer_->documents.size(), 1);
    const RecordingPrinter::Document &doc = printer_->documents.first();
    // Ceiling of n divided by 28; for the 43-line summary, (43 + 27) / 28 = 2 pages.
    QCOMPARE(doc.pages.size(), (n + 27) / 28);
    QCOMPARE(doc.pages.first().at(7).text, QString(11, QLatin1Char(' ')) + p->righe().first());
    QVERIFY(doc.pages.first().at(7).bold);
    // Printing leaves the preview open.
    QVERIFY(p->isVisible());
}

void TstReportWindows::previewPrinterFailure()
{
    start();
    QTest::mouseClick(taeg()->contoCorrente->SSCommand2, Qt::LeftButton);
    STP1 *p = Forms::stp1().get();
    // Every print now fails, so the preview must show its one warning.
    printer_->setFailing(true);
    QTest::mouseClick(p->Stampa, Qt::LeftButton);
    QCOMPARE(dialogs_->messages.size(), 1);
    QCOMPARE(dialogs_->messages.first().title, QStringLiteral("ATTENZIONE"));
    QVERIFY(p->isVisible());
    // After the failure the preview stays shown and loaded.
    QVERIFY(Forms::stp1().isLoaded());
}

// Before the settings are ever saved, the prints take the lines a page of
// the settings dialog's design: 45 for a report, 70 for the preview.
void TstReportWindows::firstRunPrintsBreakPages()
{
    start();
    QStringList lines;
    for (int i = 1; i <= 100; ++i)
        lines << QStringLiteral("riga %1").arg(i);
    // The report tab's list is filled directly, bypassing the editor's buttons.
    taeg()->report->List1->clear();
    taeg()->report->List1->addItems(lines);
    QTest::mouseClick(taeg()->report->pulsante(ReportEditor::Stampa), Qt::LeftButton);
    QTest::mouseClick(taeg()->contoCorrente->SSCommand2, Qt::LeftButton);
    STP1 *p = Forms::stp1().get();
    p->List1->clear();
    p->List1->addItems(lines);
    QTest::mouseClick(p->Stampa, Qt::LeftButton);

    QVERIFY(dialogs_->messages.isEmpty());
    // The report print is recorded first and the preview print second.
    QCOMPARE(printer_->documents.size(), 2);
    // 43 lines a page: 43, 43 and 14.
    const RecordingPrinter::Document &report = printer_->documents.at(0);
    QCOMPARE(report.pages.size(), 3);
    // Every page but the last ends with a page line numbered by rigaPagina; the last ends with
    // rigaChiusura given the page count.
    QCOMPARE(report.pages.at(0).last().text, ReportPrinting::rigaPagina(1));
    QCOMPARE(report.pages.at(1).at(0).text, QString(7, QLatin1Char(' ')) + QStringLiteral("riga 44"));
    QCOMPARE(report.pages.last().last().text, ReportPrinting::rigaChiusura(3));
    // 68 lines a page: 68 and 32.
    const RecordingPrinter::Document &preview = printer_->documents.at(1);
    QCOMPARE(preview.pages.size(), 2);
    QCOMPARE(preview.pages.at(1).at(0).text, QString(11, QLatin1Char(' ')) + QStringLiteral("riga 69"));
    QCOMPARE(preview.pages.last().last().text, ReportPrinting::rigaChiusura(2));
}

void TstReportWindows::printsKeepThePrintersOrientation_data()
{
    // The orientation the printer was given before any print.
    QTest::addColumn<QPageLayout::Orientation>("own");
    QTest::addColumn<QStringList>("prints");
    // Each print's page is read back from its PDF, one letter per print, in the order printed.
    QTest::addColumn<QString>("printed"); // "L" across, "P" upright, one a print
    const auto upright = QPageLayout::Portrait;
    const auto across = QPageLayout::Landscape;
    QTest::newRow("printer across: preview and plan")
        << across << QStringList{"preview", "plan"} << QStringLiteral("LL");
    QTest::newRow("printer upright: report, then preview and plan")
        << upright << QStringList{"report", "preview", "plan"} << QStringLiteral("LPP");
    QTest::newRow("printer across: report, then preview")
        << across << QStringList{"report", "preview"} << QStringLiteral("LL");
}

// On the real printer: the report print is across the page; the preview's
// print and the plan's print set no orientation and print in the one chosen
// in the printer set-up, also after a report print.
void TstReportWindows::printsKeepThePrintersOrientation()
{
    QFETCH(QPageLayout::Orientation, own);
    QFETCH(QStringList, prints);
    QFETCH(QString, printed);
    start();
    // A real printer on the stack replaces the recording one for this test only.
    QtLinePrinter real;
    LinePrinter::install(&real);
    QTemporaryDir pdfs;
    // PDF output lets the page size of every print be read back from its file.
    real.printer()->setOutputFormat(QPrinter::PdfFormat);
    real.printer()->setPageSize(QPageSize(QPageSize::A4));
    real.printer()->setPageOrientation(own); // as "Imposta stampante" leaves it
    QTest::mouseClick(taeg()->contoCorrente->SSCommand2, Qt::LeftButton);
    STP1 *preview = Forms::stp1().get();
    QVERIFY(preview);
    // Two rows so the amortization plan has something to print.
    taeg()->mutuo->LstPianoAmm->addItems({" ", "PIANO"});

    QString got;
    for (const QString &print : prints) {
        const QString file = pdfs.filePath(print + QStringLiteral(".pdf"));
        // Each print writes its own file, named after the kind of print.
        real.printer()->setOutputFileName(file);
        if (print == QLatin1String("report"))
            QTest::mouseClick(taeg()->report->pulsante(ReportEditor::Stampa), Qt::LeftButton);
        else if (print == QLatin1String("preview"))
            QTest::mouseClick(preview->Stampa, Qt::LeftButton);
        else
            taeg()->mutuo->StampaPiano();
        QFile f(file);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(print));
        // The first MediaBox gives the page's width and height in points; wider than tall counts
        // as landscape.
        const QRegularExpressionMatch box =
            QRegularExpression(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)"))
                .match(QString::fromLatin1(f.readAll()));
        QVERIFY(box.hasMatch());
        got += QLatin1Char(box.captured(1).toDouble() > box.captured(2).toDouble() ? 'L' : 'P');
    }
    // The recording printer goes back before the checks, so LinePrinter does not point at the
    // local printer once this function returns.
    LinePrinter::install(printer_.get());
    QCOMPARE(got, printed);
    // The report's landscape print does not change the orientation kept in the printer's own
    // settings.
    QCOMPARE(real.printer()->pageLayout().orientation(), own);
    // Only the plan's print asked its question; no print failed.
    QCOMPARE(dialogs_->messages.size(), int(prints.count(QStringLiteral("plan"))));
    for (const auto &m : dialogs_->messages)
        QCOMPARE(m.text, QStringLiteral("Accendi la Stampante, Inserisci la carta e clicca su OK."));
}

// From the toolbar: a report written, saved, cleared, reopened and printed.
void TstReportWindows::wholeReportAsAUserWritesIt()
{
    start();
    // 45 lines a page for this report print.
    MainModule::instance().OpzStampa.RighePagina = 45;
    QTest::mouseClick(main_->SSCommand11, Qt::LeftButton);
    STP2 *w = Forms::stp2().get();
    QVERIFY(w);
    ReportEditor *e = w->editor;
    e->testo->setFocus();
    // keyClicks types into the focused box as a user would.
    QTest::keyClicks(e->testo, QStringLiteral("Intestato"));
    QTest::mouseClick(e->pulsante(ReportEditor::InTesta), Qt::LeftButton);
    e->testo->clear();
    QTest::keyClicks(e->testo, QStringLiteral("c/c nr. 1234 Banca "));
    e->testo->insert(QStringLiteral("Però €")); // typed through the input method
    QTest::mouseClick(e->pulsante(ReportEditor::InFondo), Qt::LeftButton);
    QTest::keyClicks(e->Nome, QStringLiteral("prova"));
    const QString path = MainModule::instance().PercorsoReport + QStringLiteral("prova.RKT");
    // The save dialog is scripted: it returns this path for the next file question.
    dialogs_->fileNames.enqueue(path);
    QTest::mouseClick(e->pulsante(ReportEditor::Salva), Qt::LeftButton);
    QVERIFY(QFile::exists(path));
    const QStringList written = e->righe();
    // Three header lines, the line put at the top and the line added at the end.
    QCOMPARE(written.size(), 5);

    QTest::mouseClick(e->pulsante(ReportEditor::Pulisci), Qt::LeftButton);
    // Clearing resets the list to a different header, not to the one the window opened with.
    QCOMPARE(e->righe(), ReportHeaders::TestataPeriodo());
    dialogs_->fileNames.enqueue(path);
    // The same path is queued again for the open dialog; loading restores exactly the saved lines,
    // accented letter and euro sign included.
    QTest::mouseClick(e->pulsante(ReportEditor::Carica), Qt::LeftButton);
    QCOMPARE(e->righe(), written);

    QTest::mouseClick(e->pulsante(ReportEditor::Stampa), Qt::LeftButton);
    QVERIFY(dialogs_->messages.isEmpty());
    QCOMPARE(printer_->documents.size(), 1);
    const RecordingPrinter::Page &page = printer_->documents.first().pages.first();
    const QString margin(7, QLatin1Char(' '));
    QCOMPARE(page.at(4).text, margin + QStringLiteral("Intestato"));
    QVERIFY(page.at(4).bold);
    QVERIFY(!page.at(5).bold); // the header's dashes
    QCOMPARE(page.at(8).text, margin + QStringLiteral("c/c nr. 1234 Banca Però €"));
    QVERIFY(page.at(8).bold);
    // A single page, so it ends with the closing line for page 1.
    QCOMPARE(page.last().text, ReportPrinting::rigaChiusura(1));
}

QTEST_MAIN(TstReportWindows)
#include "tst_reportwindows.moc"
