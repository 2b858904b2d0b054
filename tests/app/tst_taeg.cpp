/*
 * Starts the whole program through Startup::run and checks the calculation window it opens inside
 * the main window's MDI area: its frame, what its load fills in, how rate files and settings in
 * the data folder shape that load, where the window sits, and how its browser tab and keys behave.
 * init and cleanup wrap each test in the fixture's startFixture and stopFixture. Each test calls
 * start() itself, after writing any settings or rate files into folder(), because the load reads
 * them. taeg() reaches the window through Forms, and frameOf reaches its sub-window;
 * dialogs_->messages staying empty shows that no message was recorded.
 */
#include "calculation/ContoCorrenteTab.h"
#include "app/Taeg.h"
#include "common/ProgramSettings.h"
#include "common/RecordBuffer.h"
#include "common/Twips.h"
#include "widgets/WebBrowser.h"
#include "loan/MutuoTab.h"
#include "rates/RateTable.h"
#include "reports/ReportTab.h"
#include "widgets/ChildWindows.h"
#include "app/Form51.h"
#include "app/Forms.h"
#include "app/MDIForm1.h"
#include "shell/MainModule.h"
#include "shell/ProgramEnd.h"
#include "app/Startup.h"
#include "support/MappedLibraries.h"
#include "support/ProgramFixture.h"
#include "support/ScriptedDialogs.h"
#include "support/VrnIni.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

#include <memory>

#include <unistd.h>

// The calculation window's frame and load, inside the main window, on a
// temporary data folder.
class TstTaeg : public ProgramFixture
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void frame();
    void load();
    void rateFilesReadAtEveryLoad();
    void opensWhateverTheDataFolder();
    void activationRecentres();
    void exitButtonClosesWithoutQuestion();
    void emptyStartPageLoadsNothing();
    void startOpensNoDownloadLibrary();
    void browserFollowsTheWindow();
    void startPageLoads();
    void unreachableStartPageChangesNothing();
    void firstRunAmountsKeepTheirCents_data();
    void firstRunAmountsKeepTheirCents();
    void tabLeavesTheHelpBox_data();
    void tabLeavesTheHelpBox();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();

private:
    void start();
    // dir_'s path with a trailing slash, in the form passed as the folder to aggiungiPeriodo and
    // VrnIni::scrivi.
    QString folder() const { return dir_.path() + QLatin1Char('/'); }
    static RecTassi period(const QString &key);
    Taeg *taeg() const { return Forms::taeg().get(); }
    // Null when ChildWindows::frame gives anything other than a QMdiSubWindow.
    QMdiSubWindow *frameOf(QWidget *w) const { return qobject_cast<QMdiSubWindow *>(ChildWindows::frame(w)); }

};

void TstTaeg::initTestCase()
{
    // The browser engine refuses to run as root with its sandbox.
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

void TstTaeg::init()
{
    // Runs before every test; start() is left to each test so that it can write settings and rate
    // files first.
    startFixture();
}

void TstTaeg::cleanup()
{
    stopFixture();
}

void TstTaeg::start()
{
    main_ = Startup::run();
    QVERIFY(QTest::qWaitForWindowExposed(main_.get()));
    main_->resize(1280, 1024);
    // QTRY because the resize may take effect after the call returns; activationRecentres and
    // browserFollowsTheWindow rely on this final size.
    QTRY_COMPARE(main_->size(), QSize(1280, 1024));
    // Starting the program opens the calculation window, which the tests reach only through
    // taeg().
    QVERIFY(taeg());
}

RecTassi TstTaeg::period(const QString &key)
{
    // Only the key differs between records in these tests; the two rate values are fixed.
    RecTassi r;
    r.setPeriodo(key);
    r.Medio1 = 10.5f;
    r.Soglia1 = 15.75f;
    return r;
}

void TstTaeg::frame()
{
    start();
    Taeg *t = taeg();
    QCOMPARE(t->windowTitle(), QStringLiteral("V.R.N. maschera principale"));
    QCOMPARE(frameOf(t)->windowTitle(), QStringLiteral("V.R.N. maschera principale"));
    QCOMPARE(t->SSPanel1->text(), QStringLiteral("elementi di calcolo del V.R.N."));
    QCOMPARE(t->help->toPlainText(),
             QStringLiteral("Aiuto contestuale, muovendo il puntatore sopra gli elementi della maschera comparirà la "
                            "spiegazione dell'elemento puntato.\n"));
    QCOMPARE(t->help->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QVERIFY(!t->Picture1->pixmap().isNull());
    QCOMPARE(t->SSCommand1->toolTip(), QStringLiteral(" Uscita "));
    // Either there is no caption, or the icon-only style hides it.
    QVERIFY(t->SSCommand1->text().isEmpty() || t->SSCommand1->toolButtonStyle() == Qt::ToolButtonIconOnly);

    const QStringList captions{"calcolo V.R.N. ", "Report", "Mutuo", "web"};
    QCOMPARE(t->SSTab1->count(), 4);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(t->SSTab1->tabText(i), captions.at(i));
    QCOMPARE(t->SSTab1->widget(0), t->contoCorrente);
    QCOMPARE(t->SSTab1->widget(1), t->report);
    QCOMPARE(t->SSTab1->widget(2), t->mutuo);
    QCOMPARE(t->SSTab1->widget(3), t->web);

    // Every control the load touches is there under its own name.
    for (const char *name : {"txtData", "dal", "al", "Combo1", "ga", "List1", "Combo2", "SSTab1", "brwWebBrowser",
                             "help", "SSPanel1", "Picture1", "SSCommand1"})
        QVERIFY2(t->findChild<QWidget *>(QLatin1String(name)), name);
}

void TstTaeg::load()
{
    start();
    Taeg *t = taeg();
    const QDate today = QDate::currentDate();

    QCOMPARE(t->mutuo->txtData->text(), today.toString(QStringLiteral("dd/MM/yyyy")));
    QCOMPARE(t->contoCorrente->dal->date(), today);
    QCOMPARE(t->contoCorrente->al->date(), today);

    // Twenty years, the oldest (nineteen years back) first and selected.
    QComboBox *years = t->contoCorrente->Combo1;
    QCOMPARE(years->count(), 20);
    for (int i = 0; i < 20; ++i)
        QCOMPARE(years->itemText(i), QLatin1Char(' ') + QString::number(today.year() - 19 + i));
    QCOMPARE(years->currentIndex(), 0);
    // the day base of the start date's year, not of the year the list shows
    const bool leap = QDate::isLeapYear(today.year());
    // A start date in a leap year expects "36600" and any other year "36500", even though the
    // selected item lies nineteen years back.
    QCOMPARE(t->contoCorrente->ga->text(), leap ? QStringLiteral("36600") : QStringLiteral("36500"));

    // The quarterly header of a new report.
    QListWidget *list = t->report->List1;
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->item(0)->text(), QString(150, QLatin1Char('-')));
    // The header line is 139 characters long and stands between two rules of 150 dashes.
    QCOMPARE(list->item(1)->text().size(), 139);
    QVERIFY(list->item(1)->text().startsWith(QLatin1String(" Trim.    ind. medio VRN.Tot Soglia Supero")));
    QCOMPARE(list->item(2)->text(), QString(150, QLatin1Char('-')));

    QComboBox *categories = t->contoCorrente->Combo2;
    QCOMPARE(categories->count(), 3);
    QCOMPARE(categories->itemText(0), QStringLiteral("Conto Corrente"));
    QCOMPARE(categories->itemText(1), QStringLiteral("Conto senza affidamento"));
    QCOMPARE(categories->itemText(2), QStringLiteral("Conto anticipi"));
    QCOMPARE(categories->currentText(), QStringLiteral("Conto Corrente"));

    QCOMPARE(t->SSTab1->currentIndex(), 0);
    // The fresh folder holds no rate files, so the load finds none.
    QCOMPARE(RateTable::instance().NumTassi, qint16(0));
    QVERIFY(dialogs_->messages.isEmpty());
}

void TstTaeg::rateFilesReadAtEveryLoad()
{
    RateTable &rt = RateTable::instance();
    QCOMPARE(rt.aggiungiPeriodo(folder(), period(QStringLiteral("12011"))), RateTable::Esito::Ok);
    QCOMPARE(rt.aggiungiPeriodo(folder(), period(QStringLiteral("22011"))), RateTable::Esito::Ok);
    // Clearing the in-memory table makes the two periods seen after start come from the files read
    // by the load, not from aggiungiPeriodo.
    rt.reset();
    start();
    QCOMPARE(rt.NumTassi, qint16(2));
    // Positions count from 1, so the second period written is found at 2.
    QCOMPARE(rt.CercaPeriodo(QStringLiteral("22011")), 2);

    // A period written meanwhile (as a download does) counts from the next load.
    QCOMPARE(rt.aggiungiPeriodo(folder(), period(QStringLiteral("32011"))), RateTable::Esito::Ok);
    rt.reset();
    // The exit button closes the window; flushing deferred deletes destroys it, so the next open
    // builds a new window with its own load.
    QTest::mouseClick(taeg()->SSCommand1, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Closing does not reread the files, so the table stays empty until the next load.
    QCOMPARE(rt.NumTassi, qint16(0));
    // SSCommand5 on the main window opens the calculation window again, and its load reads all
    // three periods.
    QTest::mouseClick(main_->SSCommand5, Qt::LeftButton);
    QCOMPARE(rt.NumTassi, qint16(3));
    QCOMPARE(rt.CercaPeriodo(QStringLiteral("32011")), 3);
}

void TstTaeg::opensWhateverTheDataFolder()
{
    start();
    QTest::mouseClick(taeg()->SSCommand1, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A data folder in which nothing can be opened: the rate steps are skipped.
    QFile blocker(dir_.filePath("un-file"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Set after the window is closed, so only the reopened window's load sees it.
    MainModule::instance().PercorsoDati = dir_.filePath("un-file") + QLatin1Char('/');
    QTest::mouseClick(main_->SSCommand5, Qt::LeftButton);
    Taeg *t = taeg();
    QVERIFY(t);
    QVERIFY(t->isVisible());
    // The load still fills its lists and defaults, and no message is recorded.
    QCOMPARE(t->contoCorrente->Combo1->count(), 20);
    QCOMPARE(t->report->List1->count(), 3);
    QCOMPARE(t->contoCorrente->Combo2->currentText(), QStringLiteral("Conto Corrente"));
    QVERIFY(dialogs_->messages.isEmpty());
}

void TstTaeg::activationRecentres()
{
    start();
    Taeg *t = taeg();
    const QSize m = main_->frameGeometry().size();
    const QSize o = frameOf(t)->size();
    // Horizontally, the main frame's width minus the sub-window's is halved; vertically,
    // Twips::toPixels(2300) is also taken off the main frame's height before halving.
    const QPoint centred((m.width() - o.width()) / 2, (m.height() - Twips::toPixels(2300) - o.height()) / 2);
    QCOMPARE(frameOf(t)->pos(), centred);

    frameOf(t)->move(7, 9);
    main_->area->setActiveSubWindow(frameOf(main_->logo));
    // Activating another sub-window leaves the moved frame where it was put.
    QCOMPARE(frameOf(t)->pos(), QPoint(7, 9));
    main_->area->setActiveSubWindow(frameOf(t));
    // Making it the active sub-window again puts it back at the centre.
    QCOMPARE(frameOf(t)->pos(), centred);

    // Switching to another program and back is no activation of the window.
    QWidget other;
    other.show();
    QApplication::setActiveWindow(main_.get());
    QVERIFY(QTest::qWaitForWindowActive(main_.get()));
    frameOf(t)->move(11, 13);
    // Another top-level window takes activation from the whole program; on the way back the same
    // sub-window is still active but stays where it was moved.
    QApplication::setActiveWindow(&other);
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QApplication::setActiveWindow(main_.get());
    QVERIFY(QTest::qWaitForWindowActive(main_.get()));
    QCOMPARE(main_->area->activeSubWindow(), frameOf(t));
    QCOMPARE(frameOf(t)->pos(), QPoint(11, 13));
}

void TstTaeg::exitButtonClosesWithoutQuestion()
{
    start();
    // The QPointer turns null once the window is deleted, which lets the test observe the deferred
    // deletion.
    QPointer<Taeg> t = taeg();
    QTest::mouseClick(t->SSCommand1, Qt::LeftButton);
    QVERIFY(dialogs_->messages.isEmpty());
    // Before the deferred delete runs, the window already counts as unloaded in Forms and in
    // MainModule.
    QVERIFY(!Forms::taeg().isLoaded());
    QVERIFY(!MainModule::instance().FormCaricato(t));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(t.isNull());
    // Closing the calculation window leaves the main window's logo window in place.
    QVERIFY(main_->logo);
}

void TstTaeg::emptyStartPageLoadsNothing()
{
    ProgramSettings s;
    // An address of only spaces counts as no start page.
    s.IndirizzoWeb = QStringLiteral("   ");
    QVERIFY(VrnIni::scrivi(s, folder()));
    start();
    Taeg *t = taeg();
    // Showing the web tab is not enough to start the engine.
    t->SSTab1->setCurrentIndex(3);
    QVERIFY(t->brwWebBrowser->isVisible());
    QVERIFY(!t->brwWebBrowser->view()); // the browser engine was not even started
    QVERIFY(t->brwWebBrowser->url().isEmpty());
    QVERIFY(!t->brwWebBrowser->avviso()->isVisible());
    // Neither the program's web library nor the engine's library is reported as mapped.
    QVERIFY(!isMapped(QStringLiteral("vrnweb")));
    QVERIFY(!isMapped(QStringLiteral("libQt6WebEngine")));
}

void TstTaeg::startOpensNoDownloadLibrary()
{
    // libcurl and what it brings are opened by the first rate download.
    start();
    QVERIFY(taeg());
    // Only a start, with no download, so neither download library may be mapped yet.
    QVERIFY(!isMapped(QStringLiteral("libcurl")));
    QVERIFY(!isMapped(QStringLiteral("libgnutls")));
}

void TstTaeg::browserFollowsTheWindow()
{
    start();
    Taeg *t = taeg();
    t->SSTab1->setCurrentIndex(3);
    for (const QSize size : {QSize(1016, 640), QSize(900, 500)}) {
        // Adds the frame's decoration (frame size minus inner size), so the inner window reaches
        // exactly the wanted size.
        frameOf(t)->resize(size + (frameOf(t)->size() - t->size()));
        QTRY_COMPARE(t->size(), size);
        const QSize rule(t->width() - Twips::toPixels(200), t->height() - Twips::toPixels(1600));
        const QSize page = t->web->size();
        // At 1016x640 the browser must be 1016 minus Twips::toPixels(200) wide and 640 minus
        // Twips::toPixels(1600) high, each side cut to the web tab page's size where that is
        // smaller.
        QCOMPARE(t->brwWebBrowser->size(), rule.boundedTo(page));
        QCOMPARE(t->brwWebBrowser->pos(), QPoint(0, 0));
    }
}

#if defined(__SANITIZE_ADDRESS__)
// Tests that need the browser engine are skipped in AddressSanitizer builds and run normally
// otherwise.
#define SKIP_BROWSER_ENGINE() QSKIP("the browser engine's own code does not run under AddressSanitizer")
#else
#define SKIP_BROWSER_ENGINE()
#endif

void TstTaeg::startPageLoads()
{
    SKIP_BROWSER_ENGINE();
    // A local page with a known title, so the load can be confirmed without any network.
    QFile page(dir_.filePath("inizio.html"));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write("<html><head><title>Pagina di prova</title></head><body>VRN</body></html>");
    page.close();
    ProgramSettings s;
    s.IndirizzoWeb = QUrl::fromLocalFile(page.fileName()).toString();
    QVERIFY(VrnIni::scrivi(s, folder()));

    start();
    Taeg *t = taeg();
    // A non-empty start page makes the load create the view and map the program's web library.
    QVERIFY(t->brwWebBrowser->view());
    QVERIFY(isMapped(QStringLiteral("vrnweb")));
    QCOMPARE(t->brwWebBrowser->url(), QUrl::fromLocalFile(page.fileName()));
    // Allows up to 30 seconds for the engine to load the page and report its title.
    QTRY_COMPARE_WITH_TIMEOUT(t->brwWebBrowser->title(), QStringLiteral("Pagina di prova"), 30000);
    QCOMPARE(t->SSTab1->currentIndex(), 0); // the page loads behind the first tab
}

void TstTaeg::unreachableStartPageChangesNothing()
{
    SKIP_BROWSER_ENGINE();
    ProgramSettings s;
    // An address expected to fail to load; the test needs only loadFinished with a false result.
    s.IndirizzoWeb = QStringLiteral("http://127.0.0.1:9/");
    QVERIFY(VrnIni::scrivi(s, folder()));
    start();
    Taeg *t = taeg();
    QVERIFY(t->brwWebBrowser->view());
    QSignalSpy finished(t->brwWebBrowser, &WebBrowser::loadFinished);
    // Passes if the signal arrives within 30 seconds or had already been recorded.
    QVERIFY(finished.wait(30000) || finished.size() > 0);
    // The last emission's first argument is the success flag, which must be false.
    QCOMPARE(finished.last().at(0).toBool(), false);
    // A failed load records no message and leaves the window open on its first tab with the report
    // header intact.
    QVERIFY(dialogs_->messages.isEmpty());
    QVERIFY(Forms::taeg().isLoaded());
    QCOMPARE(t->SSTab1->currentIndex(), 0);
    QCOMPARE(t->report->List1->count(), 3);
}

void TstTaeg::firstRunAmountsKeepTheirCents_data()
{
    QTest::addColumn<bool>("savedZero"); // the settings saved with 0 decimals
    QTest::addColumn<QString>("shown");
    QTest::newRow("settings never saved") << false << "12,49";
    QTest::newRow("saved with 0 decimals") << true << "12";
}

// The tab shows "Euro" chosen at start: before the settings are ever saved,
// amounts keep two decimals, as the settings dialog's design has it.
void TstTaeg::firstRunAmountsKeepTheirCents()
{
    QFETCH(bool, savedZero);
    QFETCH(QString, shown);
    if (savedZero) {
        RecImposta r;
        // A settings record with Riserva1 set to "0" padded to 60 characters, written under
        // RecImposta::FileName before start so that the load reads it.
        r.Riserva1 = RecordBuffer::fixedText(QStringLiteral("0"), 60);
        QFile f(dir_.filePath(QLatin1String(RecImposta::FileName)));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(r.toBytes());
    }
    start();
    Taeg *t = taeg();
    auto *box = t->contoCorrente->findChild<QLineEdit *>(QStringLiteral("intDare"));
    QVERIFY(box);
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    // The text replaces the whole selection, and the result is read only after Tab takes the focus
    // away.
    QTest::keyClicks(box, QStringLiteral("12,49"));
    QTest::keyClick(box, Qt::Key_Tab);
    // "12,49" keeps its cents when no settings were ever saved, and becomes "12" once settings
    // with 0 decimals exist.
    QCOMPARE(box->text(), shown);
}

void TstTaeg::tabLeavesTheHelpBox_data()
{
    // The key pressed in the help box and the control it moves the focus to
    // (empty: any control but the help box).
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("next");
    // Tab from the help box must land on SSCommand1, while Shift+Tab only has to leave the box.
    QTest::newRow("Tab") << Qt::KeyboardModifiers() << "SSCommand1";
    QTest::newRow("Shift+Tab") << Qt::KeyboardModifiers(Qt::ShiftModifier) << "";
}

void TstTaeg::tabLeavesTheHelpBox()
{
    // Tab and Shift+Tab move on from the help box as from every other
    // control; the box stays editable.
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, next);
    start();
    Taeg *t = taeg();
    // Keyboard focus reaches widgets only in the active window, so the main window is activated
    // and awaited first.
    QApplication::setActiveWindow(main_.get());
    QVERIFY(QTest::qWaitForWindowActive(main_.get()));
    t->help->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), t->help);
    const QString help = t->help->toPlainText();

    // The key goes to whatever widget holds the focus, as a real key press would.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
    QVERIFY(QApplication::focusWidget() != t->help);
    if (!next.isEmpty())
        QCOMPARE(QApplication::focusWidget()->objectName(), next);
    // The unchanged text shows that the Tab was not typed into the box.
    QCOMPARE(t->help->toPlainText(), help);

    // After being left by Tab, the box still accepts typing at its end.
    QVERIFY(!t->help->isReadOnly());
    t->help->setFocus(Qt::TabFocusReason);
    t->help->moveCursor(QTextCursor::End);
    QTest::keyClicks(t->help, QStringLiteral("x"));
    QCOMPARE(t->help->toPlainText(), help + QLatin1Char('x'));
}

void TstTaeg::enterPressesTheFocusedButton_data()
{
    // The button, the tab it stands on and the Enter key pressed on it.
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("tab");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    // Key_Enter with KeypadModifier stands for the keypad's Enter, and Key_Return for the main
    // one.
    const Qt::KeyboardModifiers keypad(Qt::KeypadModifier);
    QTest::newRow("Formula Banca d'Italia") << "OK" << 0 << Qt::Key_Return << Qt::KeyboardModifiers();
    QTest::newRow("Formula globale, keypad") << "Command9" << 0 << Qt::Key_Enter << keypad;
    QTest::newRow("giorni >>") << "Command8" << 0 << Qt::Key_Return << Qt::KeyboardModifiers();
    QTest::newRow("commission move") << "cmscop" << 0 << Qt::Key_Return << Qt::KeyboardModifiers();
    QTest::newRow("report row") << "Via" << 0 << Qt::Key_Return << Qt::KeyboardModifiers();
    QTest::newRow("report tab's header") << "SSCommand10" << 1 << Qt::Key_Return << Qt::KeyboardModifiers();
    QTest::newRow("Conferma of the loan tab") << "CmdCalcola" << 2 << Qt::Key_Return << Qt::KeyboardModifiers();
    QTest::newRow("Uscita") << "SSCommand1" << 0 << Qt::Key_Enter << keypad;
}

void TstTaeg::enterPressesTheFocusedButton()
{
    // Enter on a focused button presses it, once, as Space does.
    QFETCH(QString, button);
    QFETCH(int, tab);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    start();
    Taeg *t = taeg();
    QApplication::setActiveWindow(main_.get());
    QVERIFY(QTest::qWaitForWindowActive(main_.get()));
    // The button's tab is shown first, so the button is visible and can take the focus.
    t->SSTab1->setCurrentIndex(tab);
    // Looks the button up by object name across all tabs of the window.
    auto *b = t->findChild<QAbstractButton *>(button);
    QVERIFY(b);
    b->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), b);
    // The spy is made after the focus is set, so it counts only clicks from the Enter key.
    QSignalSpy clicks(b, &QAbstractButton::clicked);
    QTest::keyClick(b, key, modifiers);
    // Exactly one: a second click from the same press also fails the test.
    QCOMPARE(clicks.size(), 1);
}

QTEST_MAIN(TstTaeg)
#include "tst_taeg.moc"
