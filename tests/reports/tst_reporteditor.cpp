/*
 * Drives the report editor in a Qt Test suite by simulated mouse and key events. Scripted dialogs
 * stand between the editor and the user: file names and answers are queued in advance, and
 * messages and file requests are recorded for checking. A recording printer, installed through
 * LinePrinter::install, keeps the printed pages. init empties the temporary folder, resets the
 * MainModule singleton and points its report path there; cleanup takes all of this down again.
 * Each test builds a fresh editor with make for one place (Scheda, Finestra or Anteprima) and
 * checks its lines through righe(), its boxes, its buttons and the recorded dialogs.
 */
#include "common/FileOrdinario.h"
#include "common/QtLinePrinter.h"
#include "common/RecordingPrinter.h"
#include "reports/CasellaRiga.h"
#include "reports/DelegatoRiga.h"
#include "reports/ReportEditor.h"
#include "reports/ReportFile.h"
#include "reports/ReportHeaders.h"
#include "reports/ReportPrinting.h"
#include "shell/MainModule.h"
#include "support/ScriptedDialogs.h"
#include "widgets/ContextHelp.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QListWidget>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using Sede = ReportEditor::Sede;
// Needed so that Sede and Dialogs::Button can be the type of a QTest data column and be read back
// with QFETCH.
Q_DECLARE_METATYPE(ReportEditor::Sede)
Q_DECLARE_METATYPE(Dialogs::Button)

// The report editor as the user works it, on the report tab (with its help
// box) and in the report window: editing the lines, report files through
// the dialogs, printing through the recording printer.
class TstReportEditor : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init before and cleanup after every test function, so each test starts with an
    // empty folder, new dialogs and a new printer.
    void init();
    void cleanup();

    // Each *_data slot fills the table of rows for the test slot of the same name, which then runs
    // once per row.
    void buttons_data();
    void buttons();
    void whatEachPlaceHas_data();
    void whatEachPlaceHas();
    void helpOfTheBoxes();
    void pointerWritesTheHelp();
    void headerGoesAboveTheRows();
    void clearLeavesTheDateHeader();
    void takeOutAndPutBack();
    void takenLineComesBackWhole_data();
    void takenLineComesBackWhole();
    void longLineIsDrawnShortAndKeptWhole_data();
    void longLineIsDrawnShortAndKeptWhole();
    void whatIsDrawnOfALine_data();
    void whatIsDrawnOfALine();
    void boxKeepsALongLineWhole_data();
    void boxKeepsALongLineWhole();
    void editedLongLineGoesInAsShown_data();
    void editedLongLineGoesInAsShown();
    void putBackWithoutCurrentLine();
    void putBackBeforeAnyTakeOut();
    void doubleClickOnAnEmptyList();
    void moveAtBothEnds_data();
    void moveAtBothEnds();
    void moveDownAndUp();
    void moveAfterTheLineWasTakenOut();
    void clicksBesideTheLinesKeepTheCurrentLine_data();
    void clicksBesideTheLinesKeepTheCurrentLine();
    void insertAtTheCurrentLine();
    void insertSameTextThrice();
    void lineTheUserBringsIn_data();
    void lineTheUserBringsIn();
    void savePropostaAndTheFile();
    void emptyNameMessage_data();
    void emptyNameMessage();
    void leadingBlanksStayInTheProposedName();
    void overwriteQuestion_data();
    void overwriteQuestion();
    void saveThatFailsKeepsTheOldFile_data();
    void saveThatFailsKeepsTheOldFile();
    void saveCancelledWritesNothing();
    void loadReplacesTheList();
    void loadStopsAtFine();
    void saveRefusesALineThatWouldEndTheFile_data();
    void saveRefusesALineThatWouldEndTheFile();
    void saveKeepsALastLineThatReadsFine_data();
    void saveKeepsALastLineThatReadsFine();
    void loadCancelledOrUnopenable();
    void namedPipeIsNoReport_data();
    void namedPipeIsNoReport();
    void print_data();
    void print();
    void printerFailureIsReported();
    void printerFailureMessage_data();
    void printerFailureMessage();
    void printIntoAnExistingFileAsks_data();
    void printIntoAnExistingFileAsks();
    void secondPrintIntoTheSamePdfAsks();
    void busyPointerWhilePrinting_data();
    void busyPointerWhilePrinting();

private:
    // Each call replaces window_, which deletes the previous window and, through Qt parent
    // ownership, the editor an earlier call returned.
    ReportEditor *make(Sede sede);
    // Ends with a slash so file names can be appended directly, as in folder() + "prova.RKT".
    QString folder() const { return dir_.path() + QLatin1Char('/'); }
    // Clicks at the centre of the row's rectangle in viewport coordinates, which is where the list
    // takes mouse events.
    static void click(QListWidget *list, int row)
    {
        const QRect r = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    }
    // The single click first makes the row current, as a real double click would; tests rely on it
    // (for example, the move buttons become enabled).
    static void doubleClick(QListWidget *list, int row)
    {
        const QRect r = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
    }
    // Checks the button is enabled before clicking, so a press on a disabled button fails instead
    // of passing silently. A failed QVERIFY returns only from this helper; the calling test goes
    // on.
    static void press(ReportEditor *e, ReportEditor::Ruolo r)
    {
        QVERIFY(e->pulsante(r)->isEnabled());
        QTest::mouseClick(e->pulsante(r), Qt::LeftButton);
    }
    // Gives an empty array when the file cannot be opened, so a missing file compares equal to an
    // empty expectation.
    static QByteArray read(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // WriteOnly truncates, so an existing file is replaced whole by these bytes.
    static void write(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Opens a report file of these bytes, written by another program, in
    // the editor through its open button; gives the file's path.
    QString openFile(ReportEditor *e, const QByteArray &bytes)
    {
        // Always the same name, so a second call overwrites the file of the first.
        const QString other = folder() + QStringLiteral("altro.RKT");
        write(other, bytes);
        // The open button takes the next queued name as the user's choice in the file dialog.
        dialogs_->fileNames.enqueue(other);
        press(e, ReportEditor::Carica);
        return other;
    }

    // One folder for the whole test object; init empties and recreates it before each test.
    QTemporaryDir dir_;
    // The tests that queue no file name expect the dialog to come back cancelled, so an empty
    // queue stands for the user pressing cancel.
    std::unique_ptr<ScriptedDialogs> dialogs_;
    std::unique_ptr<RecordingPrinter> printer_;
    std::unique_ptr<QWidget> window_;
    // Both are owned by window_ through their Qt parents and are valid only until the next make or
    // cleanup.
    QTextEdit *helpBox_ = nullptr;
    ContextHelp *help_ = nullptr;
};

void TstReportEditor::init()
{
    // Removing and recreating the folder leaves nothing from an earlier test, so checks such as
    // "no files in the folder" hold.
    QDir(dir_.path()).removeRecursively();
    QDir().mkpath(dir_.path());
    // Resetting first, then setting PercorsoReport, makes the folder the only option that differs
    // from the defaults.
    MainModule::instance().reset();
    MainModule::instance().PercorsoReport = folder();
    dialogs_ = std::make_unique<ScriptedDialogs>();
    printer_ = std::make_unique<RecordingPrinter>();
    // From here on, every print of the editor lands in printer_->documents.
    LinePrinter::install(printer_.get());
}

void TstReportEditor::cleanup()
{
    // The window, and with it the editor, goes first, while the printer is still installed; the
    // printer is uninstalled before it is destroyed, so LinePrinter never points at a deleted
    // object.
    window_.reset();
    LinePrinter::install(nullptr);
    printer_.reset();
    dialogs_.reset();
    // Options a test changed, such as OpzStampa.RighePagina, must not reach the next test.
    MainModule::instance().reset();
}

// An editor with the three lines of a new report, shown in a window of
// its own with a help box below.
ReportEditor *TstReportEditor::make(Sede sede)
{
    window_ = std::make_unique<QWidget>();
    auto *box = new QVBoxLayout(window_.get());
    helpBox_ = new QTextEdit(window_.get());
    // ContextHelp writes the sentence of the widget under the pointer into helpBox_; tests read
    // the sentences back through help_->sentence.
    help_ = new ContextHelp(helpBox_, window_.get());
    auto *e = new ReportEditor(sede, help_, window_.get());
    // Stretch 1 lets the editor take the height the help box leaves.
    box->addWidget(e, 1);
    box->addWidget(helpBox_);
    // Only places other than the tab get a size through seguiFinestra.
    if (sede != Sede::Scheda)
        e->seguiFinestra(QSize(1000, 600));
    // The editor starts with the header lines of TestataTrimestre; several tests count on three
    // starting rows (for example, a take-out leaves two).
    e->List1->addItems(ReportHeaders::TestataTrimestre());
    window_->resize(1100, 700);
    window_->show();
    // A null return makes the caller's QVERIFY(e) fail instead of clicking on a window that was
    // never shown.
    if (!QTest::qWaitForWindowExposed(window_.get()))
        return nullptr;
    return e;
}

// Every role gives two rows, one per place. Window rows expect an empty help sentence because the
// window has no context help. Object names of some roles differ between tab and window (Giu is
// SSCommand4 on the tab, SSCommand1 in the window), while tooltips are the same in both.
void TstReportEditor::buttons_data()
{
    QTest::addColumn<Sede>("sede");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("help");
    struct Row
    {
        ReportEditor::Ruolo role;
        const char *tab;
        const char *window;
        const char *tooltip;
        bool enabledOnTab;
        bool enabledInWindow;
        const char *help;
    };
    // Rimetti starts enabled on the tab but disabled in the window; Giu and Su start disabled in
    // both places until a line becomes current.
    const Row rows[] = {
        {ReportEditor::Rimetti, "Command3D1", "Command3D1", "Aggiungi riga in testa", true, false,
         "incolla rcalcolo precedentemente rimosso dalla lista, in corrispondenza della riga evidenziata. "},
        {ReportEditor::Giu, "SSCommand4", "SSCommand1", "sposta riga in basso", false, false,
         "sposta la riga evidenziata verso il basso"},
        {ReportEditor::Su, "SSCommand5", "SSCommand3", "sposta riga in alto", false, false,
         "sposta la riga evidenziata verso l'alto"},
        {ReportEditor::InTesta, "SSCommand7", "SSCommand4", "Aggiungi riga in testa", true, true,
         "inserisce il testo di sinistra in cima alla lista"},
        {ReportEditor::InFondo, "SSCommand8", "SSCommand6", "Aggiungi riga in testa", true, true,
         "inserisce il testo di sinistra in fondo alla lista"},
        {ReportEditor::SuSelezione, "SSCommand9", "SSCommand5", "Aggiungi riga su selezione", true, true,
         "inserisce il testo di sinistra in corrispondenza della riga evidenziata"},
        {ReportEditor::Testata, "SSCommand10", "SSCommand7", "Aggiungi testata", true, true,
         "inserisce la testata del report"},
        {ReportEditor::Pulisci, "Pulisci", "Pulisci", "elimina tutto", true, true, "pulisci report"},
        {ReportEditor::Salva, "SSCommand6", "OK", "salva report", true, true, "salva report attivo"},
        {ReportEditor::Carica, "Command3D2", "Command3D2", "Carica report", true, true, "apri report esistente"},
        {ReportEditor::Stampa, "Stampa", "Stampa", "Stampa report", true, true, "stampa report"},
    };
    for (const Row &r : rows) {
        // The role goes in as an int because Ruolo is not declared as a metatype; the test casts
        // it back.
        QTest::addRow("tab %s", r.tab) << Sede::Scheda << int(r.role) << QString(r.tab) << QString(r.tooltip)
                                      << r.enabledOnTab << QString::fromUtf8(r.help);
        QTest::addRow("window %s", r.window) << Sede::Finestra << int(r.role) << QString(r.window)
                                            << QString(r.tooltip) << r.enabledInWindow << QString();
    }
}

void TstReportEditor::buttons()
{
    QFETCH(Sede, sede);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(QString, tooltip);
    QFETCH(bool, enabled);
    QFETCH(QString, help);
    ReportEditor *e = make(sede);
    QVERIFY(e);
    // findChild by name must give the same button as pulsante, so no earlier child of the editor
    // carries that object name.
    QToolButton *b = e->pulsante(ReportEditor::Ruolo(role));
    QCOMPARE(b->objectName(), name);
    QCOMPARE(e->findChild<QToolButton *>(name), b);
    QCOMPARE(b->toolTip(), tooltip);
    QCOMPARE(b->isEnabled(), enabled);
    QCOMPARE(b->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(help_->sentence(b), help);
    // Testata is the only button drawn as the letter "T" in Arial Black; every other one must
    // carry an icon.
    if (role == ReportEditor::Testata) {
        QCOMPARE(b->text(), QStringLiteral("T"));
        QCOMPARE(b->font().family(), QStringLiteral("Arial Black"));
    } else {
        QVERIFY(!b->icon().isNull());
    }
}

// Buttons are listed in left-to-right order on screen. Tab and window share the tooltips but not
// all names. The preview has four buttons, a different label and font size, no Nome or testo2 box
// and no help.
void TstReportEditor::whatEachPlaceHas_data()
{
    QTest::addColumn<Sede>("sede");
    QTest::addColumn<QStringList>("buttons"); // from left to right
    QTest::addColumn<QStringList>("tooltips");
    QTest::addColumn<QString>("label");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("nameAndKeptLine"); // the boxes Nome and testo2
    QTest::addColumn<bool>("help");
    const QStringList tooltips{"Aggiungi riga in testa", "sposta riga in basso",  "sposta riga in alto",
                               "Aggiungi riga in testa", "Aggiungi riga in testa", "Aggiungi riga su selezione",
                               "Aggiungi testata",       "elimina tutto",          "salva report",
                               "Carica report",          "Stampa report"};
    QTest::newRow("tab") << Sede::Scheda
                         << QStringList{"Command3D1", "SSCommand4", "SSCommand5", "SSCommand7", "SSCommand8",
                                        "SSCommand9", "SSCommand10", "Pulisci", "SSCommand6", "Command3D2", "Stampa"}
                         << tooltips << "testo da inserire" << 8.25 << true << true;
    QTest::newRow("window") << Sede::Finestra
                            << QStringList{"Command3D1", "SSCommand1", "SSCommand3", "SSCommand4", "SSCommand6",
                                           "SSCommand5", "SSCommand7", "Pulisci", "OK", "Command3D2", "Stampa"}
                            << tooltips << "testo da inserire" << 8.25 << true << false;
    // The preview only inserts typed lines, takes lines out and prints.
    QTest::newRow("preview") << Sede::Anteprima << QStringList{"Command3D1", "SSCommand1", "SSCommand3", "Stampa"}
                             << QStringList{"Aggiungi riga in testa", "Aggiungi riga su selezione",
                                            "Aggiungi riga in testa", "Stampa"}
                             << "Testo da aggiungere alla maschera" << 9.75 << false << false;
}

// The places of the editor differ in their buttons and in what they keep,
// show and say; each works only with what it has.
void TstReportEditor::whatEachPlaceHas()
{
    QFETCH(Sede, sede);
    QFETCH(QStringList, buttons);
    QFETCH(QStringList, tooltips);
    QFETCH(QString, label);
    QFETCH(double, points);
    QFETCH(bool, nameAndKeptLine);
    QFETCH(bool, help);
    ReportEditor *e = make(sede);
    QVERIFY(e);
    // Sorting by x turns the set of children into the on-screen order that the data rows list.
    QList<QToolButton *> row = e->findChildren<QToolButton *>();
    std::sort(row.begin(), row.end(), [](QToolButton *a, QToolButton *b) { return a->x() < b->x(); });
    QStringList names;
    QStringList tips;
    for (QToolButton *b : row) {
        QVERIFY(b->isVisible());
        // Every button must sit on the same row as the leftmost one.
        QCOMPARE(b->y(), row.first()->y());
        names << b->objectName();
        tips << b->toolTip();
        // In each place, either every button has a help sentence or none does.
        QCOMPARE(help_->sentence(b).isEmpty(), !help);
    }
    QCOMPARE(names, buttons);
    QCOMPARE(tips, tooltips);
    QCOMPARE(e->testo->objectName(), QStringLiteral("testo"));
    const QList<QLabel *> labels = e->findChildren<QLabel *>();
    // The label is found as the buddy of testo, not by name, since labels have no object names to
    // match on.
    const auto buddy = std::find_if(labels.begin(), labels.end(), [e](QLabel *l) { return l->buddy() == e->testo; });
    QVERIFY(buddy != labels.end());
    QCOMPARE((*buddy)->text(), label);
    QCOMPARE(e->List1->font().pointSizeF(), points);
    QCOMPARE(e->List1->font().family(), QStringLiteral("Courier New"));
    // Both the member pointers and the object names are checked, so a box that exists but is not
    // assigned to its member is caught.
    QCOMPARE(e->Nome != nullptr, nameAndKeptLine);
    QCOMPARE(e->testo2 != nullptr, nameAndKeptLine);
    QCOMPARE(e->findChild<QLineEdit *>(QStringLiteral("Nome")) != nullptr, nameAndKeptLine);
    QCOMPARE(e->findChild<QLineEdit *>(QStringLiteral("testo2")) != nullptr, nameAndKeptLine);
    QCOMPARE(help_->sentence(e->List1).isEmpty(), !help);
    QCOMPARE(help_->sentence(e->testo).isEmpty(), !help);

    // A line taken out goes into the box; where no line is kept for putting
    // back, the list is edited all the same.
    e->List1->clear();
    // Row 1 is "b". The double click takes it out into testo and leaves no current line; clicking
    // row 1 (now "c") and inserting at the current line puts "b" back between "a" and "c". This
    // works in the preview too, which has no testo2.
    e->List1->addItems({"a", "b", "c"});
    doubleClick(e->List1, 1);
    QCOMPARE(e->righe(), QStringList({"a", "c"}));
    QCOMPARE(e->testo->text(), QStringLiteral("b"));
    QCOMPARE(e->indiceCorrente(), -1);
    click(e->List1, 1);
    press(e, ReportEditor::SuSelezione);
    QCOMPARE(e->righe(), QStringList({"a", "b", "c"}));
}

void TstReportEditor::helpOfTheBoxes()
{
    // On the tab, the list, the text box and the name box carry help; testo2 exists but is hidden.
    ReportEditor *e = make(Sede::Scheda);
    QVERIFY(e);
    QCOMPARE(help_->sentence(e->List1),
             QStringLiteral("il doppio click su una riga ne comporta la rimozione,la quale viene temporaneamente "
                            "inserita nella 'testo da inserire'. un solo click per evidenziare le righe."));
    QCOMPARE(help_->sentence(e->testo), QStringLiteral("inserire il testo da incollare nel report"));
    QCOMPARE(help_->sentence(e->Nome), QStringLiteral("inserire il nome con il quale salvare il report"));
    QVERIFY(e->testo2->isHidden());
    QCOMPARE(e->List1->font().family(), QStringLiteral("Courier New"));
    QCOMPARE(e->List1->font().pointSizeF(), 8.25);
    QCOMPARE(e->List1->selectionMode(), QAbstractItemView::SingleSelection);

    // This second make destroys the tab editor e, which is not used after it.
    ReportEditor *w = make(Sede::Finestra);
    QVERIFY(w);
    for (QWidget *c : {static_cast<QWidget *>(w->List1), static_cast<QWidget *>(w->testo),
                       static_cast<QWidget *>(w->Nome)})
        QVERIFY(help_->sentence(c).isEmpty());
}

void TstReportEditor::pointerWritesTheHelp()
{
    ReportEditor *e = make(Sede::Scheda);
    QVERIFY(e);
    QTest::mouseMove(e->pulsante(ReportEditor::Pulisci));
    // QTRY_COMPARE waits, because the help box is written in response to events that arrive after
    // the pointer moves.
    QTRY_COMPARE(helpBox_->toPlainText(), QStringLiteral("pulisci report"));
    QTest::mouseMove(e->pulsante(ReportEditor::Salva));
    QTRY_COMPARE(helpBox_->toPlainText(), QStringLiteral("salva report attivo"));

    ReportEditor *w = make(Sede::Finestra);
    QVERIFY(w);
    // The window's buttons have no sentence, so hovering must leave the text set here untouched;
    // processEvents makes sure any pending update has run.
    helpBox_->setPlainText(QStringLiteral("prima"));
    QTest::mouseMove(w->pulsante(ReportEditor::Pulisci));
    QTest::mouseMove(w->List1->viewport());
    QCoreApplication::processEvents();
    QCOMPARE(helpBox_->toPlainText(), QStringLiteral("prima"));
}

void TstReportEditor::headerGoesAboveTheRows()
{
    ReportEditor *e = make(Sede::Scheda);
    QVERIFY(e);
    e->accoda(QStringLiteral("riga 1"));
    e->accoda(QStringLiteral("riga 2"));
    press(e, ReportEditor::Testata);
    const QStringList header = ReportHeaders::TestataTrimestre();
    // Testata adds the header on top without removing the one already there: 3 header lines + 3
    // header lines + 2 rows.
    QCOMPARE(e->righe(), header + header + QStringList({"riga 1", "riga 2"}));
    press(e, ReportEditor::Testata);
    QCOMPARE(e->righe().mid(0, 3), header);
    // A second press adds the header again: 3 × 3 header lines + 2 rows = 11.
    QCOMPARE(e->righe().size(), 11);
}

void TstReportEditor::clearLeavesTheDateHeader()
{
    ReportEditor *e = make(Sede::Finestra);
    QVERIFY(e);
    e->accoda(QStringLiteral("riga"));
    press(e, ReportEditor::Pulisci);
    // Pulisci does not empty the list; it leaves the TestataPeriodo header, whose second line is
    // 140 characters long.
    QCOMPARE(e->righe(), ReportHeaders::TestataPeriodo());
    QCOMPARE(e->righe().at(1).size(), 140);
}

void TstReportEditor::takeOutAndPutBack()
{
    ReportEditor *e = make(Sede::Scheda);
    QVERIFY(e);
    e->accoda(QStringLiteral("riga A"));
    const QStringList before = e->righe();
    // After accoda there are four rows; the double click takes row 2 out into both testo and the
    // hidden testo2, leaving three rows and no current line.
    doubleClick(e->List1, 2);
    QCOMPARE(e->testo->text(), before.at(2));
    QCOMPARE(e->testo2->text(), before.at(2));
    QCOMPARE(e->List1->count(), 3);
    QCOMPARE(e->indiceCorrente(), -1);
    QVERIFY(e->pulsante(ReportEditor::Rimetti)->isEnabled());

    click(e->List1, 0);
    QCOMPARE(e->indiceCorrente(), 0);
    // The kept line goes in at the current row 0, above the rest. Rimetti then disables itself:
    // one put-back per take-out.
    press(e, ReportEditor::Rimetti);
    const QStringList expected{before.at(2), before.at(0), before.at(1), before.at(3)};
    QCOMPARE(e->righe(), expected);
    QVERIFY(!e->pulsante(ReportEditor::Rimetti)->isEnabled());
    QCOMPARE(e->testo->text(), before.at(2)); // the box keeps the line

    // In the window the button starts disabled; a take-out enables it.
    ReportEditor *w = make(Sede::Finestra);
    QVERIFY(w);
    // The window starts with Rimetti disabled; one take-out from its three rows enables it and
    // leaves two.
    QVERIFY(!w->pulsante(ReportEditor::Rimetti)->isEnabled());
    doubleClick(w->List1, 1);
    QVERIFY(w->pulsante(ReportEditor::Rimetti)->isEnabled());
    QCOMPARE(w->List1->count(), 2);
}

void TstReportEditor::takenLineComesBackWhole_data()
{
    // Rows cover a very long line, a line feed inside the text and leading, trailing and inner
    // blanks and tabs; each must come back character for character.
    QTest::addColumn<QString>("line");
    // A line of any length, as a loaded file may hold one.
    QTest::newRow("40000 characters") << QString(40000, QLatin1Char('x'));
    QTest::newRow("line feed inside") << QStringLiteral("prima\nseconda");
    QTest::newRow("tab and blanks") << QStringLiteral("  a\tb  ");
}

void TstReportEditor::takenLineComesBackWhole()
{
    QFETCH(QString, line);
    ReportEditor *e = make(Sede::Scheda);
    QVERIFY(e);
    // The line becomes row 3, after the three header lines.
    e->accoda(line);
    const QStringList before = e->righe();
    doubleClick(e->List1, 3);
    QCOMPARE(e->testo->text(), line);
    QCOMPARE(e->testo2->text(), line);
    click(e->List1, 0);
    // Rimetti takes the whole line from testo2 and inserts it at the current row 0.
    press(e, ReportEditor::Rimetti);
    QCOMPARE(e->righe(), (QStringList{line, before.at(0), before.at(1), before.at(2)}));
    // Inserted again from the box, it is the same line.
    press(e, ReportEditor::InFondo);
    QCOMPARE(e->righe().last(), line);
}

void TstReportEditor::longLineIsDrawnShortAndKeptWhole_data()
{
    QTest::addColumn<Sede>("sede");
    QTest::newRow("tab") << Sede::Scheda;
    QTest::newRow("window") << Sede::Finestra;
}

// A report file with a line of a megabyte: the list measures and draws only
// the start of it, while loading, taking out, putting back, saving and
// printing keep the whole line.
void TstReportEditor::longLineIsDrawnShortAndKeptWhole()
{
    QFETCH(Sede, sede);
    ReportEditor *e = make(sede);
    QVERIFY(e);
    // Built by repeating a 15-character chunk after "inizio " until past a million characters,
    // with "fine" at the end, so both ends of the line can be told apart.
    QString lunga = QStringLiteral("inizio ");
    while (lunga.size() < 1'000'000)
        lunga += QStringLiteral("c/c 0123456789 ");
    lunga += QStringLiteral("fine");
    const QString path = folder() + QStringLiteral("lunga.RKT");
    // ReportFile::contenuto gives the bytes of a report file holding these lines, so the load
    // reads a real file.
    write(path, ReportFile::contenuto({"a", lunga, "b"}));
    dialogs_->fileNames.enqueue(path);
    press(e, ReportEditor::Carica);
    QCOMPARE(e->righe(), QStringList({"a", lunga, "b"}));

    // The row is as wide as what is drawn of the line, not as the line.
    QListWidget *list = e->List1;
    // Lets the list lay out the rows before their sizes are measured.
    QCoreApplication::processEvents();
    const int drawn = list->fontMetrics().horizontalAdvance(DelegatoRiga::testoMostrato(lunga));
    // The row and the scroll range must be no wider than the shortened text DelegatoRiga draws (20
    // pixels of margin), not the width of a million characters.
    QVERIFY(list->visualItemRect(list->item(1)).width() <= drawn + 20);
    QVERIFY(list->horizontalScrollBar()->maximum() <= drawn + 20);

    // The click lands 10 pixels from the left edge, inside the drawn start of the line, on row 1.
    const QPoint onTheLine(10, list->visualItemRect(list->item(1)).center().y());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, onTheLine);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, onTheLine);
    QCOMPARE(e->righe(), QStringList({"a", "b"}));
    // The box shows the start of the line and keeps the whole of it.
    QCOMPARE(e->testo->text(), lunga.first(CasellaRiga::MaxMostrati));
    QCOMPARE(e->testo->riga(), lunga);
    QCOMPARE(e->testo2->text(), lunga);
    click(list, 0);
    press(e, ReportEditor::Rimetti);
    QCOMPARE(e->righe(), QStringList({lunga, "a", "b"}));
    // InFondo takes riga(), so the untouched box appends the whole line, not what it displays.
    press(e, ReportEditor::InFondo);
    QCOMPARE(e->righe(), QStringList({lunga, "a", "b", lunga}));

    e->Nome->setText(QStringLiteral("copia"));
    // Nome is set and a name is queued, so the save goes straight to the new file copia.RKT
    // without questions.
    dialogs_->fileNames.enqueue(folder() + QStringLiteral("copia.RKT"));
    press(e, ReportEditor::Salva);
    QCOMPARE(read(folder() + QStringLiteral("copia.RKT")), ReportFile::contenuto({lunga, "a", "b", lunga}));

    press(e, ReportEditor::Stampa);
    QCOMPARE(printer_->documents.size(), 1);
    // On the first page, the list's first line (the megabyte line) is the fifth printed line,
    // after seven blanks, and is not cut.
    QCOMPARE(printer_->documents.first().pages.first().at(4).text, QString(7, QLatin1Char(' ')) + lunga);
    QVERIFY(dialogs_->messages.isEmpty());
}

void TstReportEditor::whatIsDrawnOfALine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("drawn");
    // n is the most characters DelegatoRiga draws of a line before it cuts it.
    const qsizetype n = DelegatoRiga::MaxCaratteri;
    const QString ellipsis(QChar(0x2026));
    QTest::newRow("a report row") << ReportHeaders::TestataTrimestre().at(1) << ReportHeaders::TestataTrimestre().at(1);
    QTest::newRow("as long as is drawn") << QString(n, QLatin1Char('x')) << QString(n, QLatin1Char('x'));
    // One character more than n: the first n are kept and an ellipsis (U+2026) follows.
    QTest::newRow("one character more") << QString(n + 1, QLatin1Char('x')) << QString(n, QLatin1Char('x')) + ellipsis;
    // A character beyond the first 65536 is never cut in half.
    const QString g = QString::fromUtf8("\xF0\x9D\x84\x9E");
    // With n−1 x's, g would start at unit n−1 and end past the cut at n, so it is dropped whole:
    // n−1 x's and the ellipsis.
    QTest::newRow("two-unit character at the cut")
        << QString(n - 1, QLatin1Char('x')) + g + QStringLiteral("yz") << QString(n - 1, QLatin1Char('x')) + ellipsis;
    // With n−2 x's, g fills units n−2 and n−1 and fits within n, so it is kept before the
    // ellipsis.
    QTest::newRow("two-unit character before the cut")
        << QString(n - 2, QLatin1Char('x')) + g + QStringLiteral("yz") << QString(n - 2, QLatin1Char('x')) + g + ellipsis;
}

void TstReportEditor::whatIsDrawnOfALine()
{
    QFETCH(QString, line);
    QFETCH(QString, drawn);
    QCOMPARE(DelegatoRiga::testoMostrato(line), drawn);
}

void TstReportEditor::boxKeepsALongLineWhole_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("shown");
    // Like the drawn text, but the box cuts at MaxMostrati without an ellipsis, and a two-unit
    // character straddling the cut is dropped whole.
    const qsizetype n = CasellaRiga::MaxMostrati;
    const QString g = QString::fromUtf8("\xF0\x9D\x84\x9E");
    QTest::newRow("a report row") << QStringLiteral("c/c 1234") << QStringLiteral("c/c 1234");
    QTest::newRow("as long as is shown") << QString(n, QLatin1Char('x')) << QString(n, QLatin1Char('x'));
    QTest::newRow("one character more") << QString(n + 1, QLatin1Char('x')) << QString(n, QLatin1Char('x'));
    QTest::newRow("two-unit character at the cut")
        << QString(n - 1, QLatin1Char('x')) + g + QStringLiteral("yz") << QString(n - 1, QLatin1Char('x'));
}

// The box of a taken-out line: it shows at most the first characters of a
// long line; inserted as it stands, the whole line goes in; once the user
// changes it, what it shows goes in.
void TstReportEditor::boxKeepsALongLineWhole()
{
    QFETCH(QString, line);
    QFETCH(QString, shown);
    CasellaRiga box;
    // mostraRiga displays at most MaxMostrati characters while riga() returns the full line.
    box.mostraRiga(line);
    QCOMPARE(box.text(), shown);
    QCOMPARE(box.riga(), line);
    box.setFocus();
    // Typing "a" after the shown text makes the edited text the line: riga() becomes shown + "a",
    // and the hidden rest is gone.
    QTest::keyClick(&box, Qt::Key_End);
    QTest::keyClick(&box, Qt::Key_A);
    QCOMPARE(box.riga(), shown + QLatin1Char('a'));
    // Once backspace brings the text back to exactly what mostraRiga showed, riga() again returns
    // the whole line.
    QTest::keyClick(&box, Qt::Key_Backspace);
    QCOMPARE(box.riga(), line);
    // An empty text gives an empty riga(), whatever was shown before.
    box.setText(QString());
    QCOMPARE(box.riga(), QString());
}

void TstReportEditor::editedLongLineGoesInAsShown_data()
{
    QTest::addColumn<Sede>("sede");
    QTest::newRow("tab") << Sede::Scheda;
    QTest::newRow("window") << Sede::Finestra;
}

// A taken-out line longer than the box shows, changed in the box, goes in as
// the box shows it; the put-back button still puts back the whole line.
void TstReportEditor::editedLongLineGoesInAsShown()
{
    QFETCH(Sede, sede);
    ReportEditor *e = make(sede);
    QVERIFY(e);
    // Exactly MaxMostrati x's then "resto", so the box shows only the x's and hides "resto".
    const QString lunga = QString(CasellaRiga::MaxMostrati, QLatin1Char('x')) + QStringLiteral("resto");
    e->List1->clear();
    e->List1->addItems({"a", lunga, "b"});
    doubleClick(e->List1, 1);
    e->testo->setFocus();
    QTest::keyClick(e->testo, Qt::Key_End);
    QTest::keyClick(e->testo, Qt::Key_Y);
    // The edited box appends its shown text plus "y"; "resto" is lost from this copy.
    press(e, ReportEditor::InFondo);
    QCOMPARE(e->righe(), QStringList({"a", "b", lunga.first(CasellaRiga::MaxMostrati) + QLatin1Char('y')}));
    click(e->List1, 0);
    // testo2 still holds the untouched line, so Rimetti at row 0 puts back the whole of it,
    // "resto" included.
    press(e, ReportEditor::Rimetti);
    QCOMPARE(e->righe().first(), lunga);
    QVERIFY(dialogs_->messages.isEmpty());
}

void TstReportEditor::putBackWithoutCurrentLine()
{
    ReportEditor *e = make(Sede::Scheda);
    QVERIFY(e);
    // The double click leaves no current line, so the following Rimetti has no row to insert at.
    doubleClick(e->List1, 1);
    press(e, ReportEditor::Rimetti);
    // The list keeps its two rows, yet Rimetti disables itself as after a put-back.
    QCOMPARE(e->List1->count(), 2);
    QVERIFY(!e->pulsante(ReportEditor::Rimetti)->isEnabled());
}

void TstReportEditor::putBackBeforeAnyTakeOut()
{
    ReportEditor *e = make(Sede::Scheda);
    QVERIFY(e);
    // On the tab Rimetti is enabled before any take-out; with nothing kept, it inserts an empty
    // line at the current row 1, giving four rows.
    click(e->List1, 1);
    press(e, ReportEditor::Rimetti);
    QCOMPARE(e->List1->count(), 4);
    QCOMPARE(e->List1->item(1)->text(), QString());
}

void TstReportEditor::doubleClickOnAnEmptyList()
{
    ReportEditor *e = make(Sede::Scheda);
    QVERIFY(e);
    e->List1->clear();
    e->testo->setText(QStringLiteral("resta"));
    e->testo2->setText(QStringLiteral("anche"));
    // Both a double click on the empty viewport and a direct togliRiga call must leave the empty
    // list and both boxes as they are.
    QTest::mouseDClick(e->List1->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
    e->togliRiga();
    QCOMPARE(e->List1->count(), 0);
    QCOMPARE(e->testo->text(), QStringLiteral("resta"));
    QCOMPARE(e->testo2->text(), QStringLiteral("anche"));
}

void TstReportEditor::moveAtBothEnds_data()
{
    QTest::addColumn<Sede>("sede");
    QTest::addColumn<bool>("down");
    QTest::newRow("tab, last line down") << Sede::Scheda << true;
    QTest::newRow("tab, first line up") << Sede::Scheda << false;
    QTest::newRow("window, last line down") << Sede::Finestra << true;
    QTest::newRow("window, first line up") << Sede::Finestra << false;
}

void TstReportEditor::moveAtBothEnds()
{
    QFETCH(Sede, sede);
    QFETCH(bool, down);
    ReportEditor *e = make(sede);
    QVERIFY(e);
    e->accoda(QStringLiteral("ultima"));
    const QStringList before = e->righe();
    // Row is the last line for a move down, the first for a move up: moves that have nowhere to
    // go.
    const int row = down ? e->List1->count() - 1 : 0;
    click(e->List1, row);
    QVERIFY(e->pulsante(ReportEditor::Giu)->isEnabled());
    QVERIFY(e->pulsante(ReportEditor::Su)->isEnabled());
    press(e, down ? ReportEditor::Giu : ReportEditor::Su);
    // A move off either end changes nothing, keeps the same current row and leaves both move
    // buttons enabled, unlike a move that happens.
    QCOMPARE(e->righe(), before);
    QCOMPARE(e->indiceCorrente(), row);
    QVERIFY(e->pulsante(ReportEditor::Giu)->isEnabled());
    QVERIFY(e->pulsante(ReportEditor::Su)->isEnabled());
}

void TstReportEditor::moveDownAndUp()
{
    ReportEditor *e = make(Sede::Finestra);
    QVERIFY(e);
    e->List1->clear();
    e->List1->addItems({"a", "b", "c", "d"});
    // The enabled state of the nine buttons other than Giu and Su, taken before the move, so the
    // move can be shown to leave them alone.
    QList<bool> others;
    for (int r : {ReportEditor::Rimetti, ReportEditor::InTesta, ReportEditor::InFondo, ReportEditor::SuSelezione,
                  ReportEditor::Testata, ReportEditor::Pulisci, ReportEditor::Salva, ReportEditor::Carica,
                  ReportEditor::Stampa})
        others << e->pulsante(ReportEditor::Ruolo(r))->isEnabled();

    click(e->List1, 1);
    press(e, ReportEditor::Giu);
    // "b" at row 1 swaps with "c"; after a move, no line is current and both move buttons are
    // disabled.
    QCOMPARE(e->righe(), QStringList({"a", "c", "b", "d"}));
    QCOMPARE(e->indiceCorrente(), -1);
    QVERIFY(!e->pulsante(ReportEditor::Giu)->isEnabled());
    QVERIFY(!e->pulsante(ReportEditor::Su)->isEnabled());
    QList<bool> after;
    for (int r : {ReportEditor::Rimetti, ReportEditor::InTesta, ReportEditor::InFondo, ReportEditor::SuSelezione,
                  ReportEditor::Testata, ReportEditor::Pulisci, ReportEditor::Salva, ReportEditor::Carica,
                  ReportEditor::Stampa})
        after << e->pulsante(ReportEditor::Ruolo(r))->isEnabled();
    QCOMPARE(after, others);

    click(e->List1, 3);
    // Row 3 is now "d"; moving it up swaps it with "b": a c b d becomes a c d b.
    press(e, ReportEditor::Su);
    QCOMPARE(e->righe(), QStringList({"a", "c", "d", "b"}));
    QVERIFY(!e->pulsante(ReportEditor::Su)->isEnabled());
}

void TstReportEditor::moveAfterTheLineWasTakenOut()
{
    ReportEditor *e = make(Sede::Scheda);
    QVERIFY(e);
    e->accoda(QStringLiteral("riga"));
    doubleClick(e->List1, 1); // the click enabled the move buttons
    const QStringList before = e->righe();
    // press checks Giu is still enabled from the click; with no current line after the take-out,
    // the move changes nothing and disables both move buttons.
    press(e, ReportEditor::Giu);
    QCOMPARE(e->righe(), before);
    QVERIFY(!e->pulsante(ReportEditor::Giu)->isEnabled());
    QVERIFY(!e->pulsante(ReportEditor::Su)->isEnabled());
}

// Only a double click or a move takes the highlight off a line: a click
// below the last line, or a Ctrl+click or Ctrl+Space on the highlighted one,
// leaves it where it is, so that the buttons still work on it.
void TstReportEditor::clicksBesideTheLinesKeepTheCurrentLine_data()
{
    QTest::addColumn<Sede>("sede");
    QTest::addColumn<QString>("gesture");
    for (const char *gesture : {"click below the last line", "Ctrl+click on the line", "Ctrl+Space"}) {
        QTest::addRow("tab, %s", gesture) << Sede::Scheda << QString(gesture);
        QTest::addRow("window, %s", gesture) << Sede::Finestra << QString(gesture);
    }
}

void TstReportEditor::clicksBesideTheLinesKeepTheCurrentLine()
{
    QFETCH(Sede, sede);
    QFETCH(QString, gesture);
    ReportEditor *e = make(sede);
    QVERIFY(e);
    e->List1->clear();
    e->List1->addItems({"a", "b", "c", "d"});
    // The double click takes out "d" (leaving a b c), so Rimetti has a line to put back later.
    doubleClick(e->List1, 3); // "d" is kept to be put back
    click(e->List1, 1);
    QCOMPARE(e->indiceCorrente(), 1);

    const QRect line = e->List1->visualItemRect(e->List1->item(1));
    if (gesture.startsWith(QLatin1String("click below"))) {
        // 30 pixels below the bottom of "c", now the last row; the checks make sure the point is
        // inside the viewport yet on no row.
        const QPoint below(line.center().x(), e->List1->visualItemRect(e->List1->item(2)).bottom() + 30);
        QVERIFY(e->List1->viewport()->rect().contains(below));
        QVERIFY(!e->List1->itemAt(below));
        QTest::mouseClick(e->List1->viewport(), Qt::LeftButton, {}, below);
    } else if (gesture.startsWith(QLatin1String("Ctrl+click"))) {
        // In a single-selection list, Ctrl+click on the selected row and Ctrl+Space would normally
        // clear the selection; the editor must keep row 1 current and selected.
        QTest::mouseClick(e->List1->viewport(), Qt::LeftButton, Qt::ControlModifier, line.center());
    } else {
        QTest::keyClick(e->List1, Qt::Key_Space, Qt::ControlModifier);
    }
    QCOMPARE(e->indiceCorrente(), 1);
    QVERIFY(e->List1->item(1)->isSelected());
    QVERIFY(e->pulsante(ReportEditor::Giu)->isEnabled());
    QVERIFY(e->pulsante(ReportEditor::Su)->isEnabled());

    press(e, ReportEditor::Rimetti);
    // Rimetti still works on row 1: "d" goes in there, giving a d b c.
    QCOMPARE(e->righe(), QStringList({"a", "d", "b", "c"}));
    QVERIFY(!e->pulsante(ReportEditor::Rimetti)->isEnabled());
    click(e->List1, 2);
    // Row 2 is "b"; moving it down swaps it with "c".
    press(e, ReportEditor::Giu);
    QCOMPARE(e->righe(), QStringList({"a", "d", "c", "b"}));
}

void TstReportEditor::insertAtTheCurrentLine()
{
    ReportEditor *e = make(Sede::Scheda);
    QVERIFY(e);
    e->testo->setText(QStringLiteral("nuova"));
    press(e, ReportEditor::SuSelezione); // no current line: nothing
    QCOMPARE(e->List1->count(), 3);
    // After InFondo and InTesta the list is nuova, three header lines, nuova: five rows.
    press(e, ReportEditor::InFondo);      // appends all the same
    QCOMPARE(e->righe().last(), QStringLiteral("nuova"));
    press(e, ReportEditor::InTesta);
    QCOMPARE(e->righe().first(), QStringLiteral("nuova"));
    click(e->List1, 2);
    e->testo->setText(QStringLiteral("qui"));
    // Row 2 is the second header line; "qui" goes in there, pushing the rest down to six rows.
    press(e, ReportEditor::SuSelezione);
    QCOMPARE(e->List1->item(2)->text(), QStringLiteral("qui"));
    QCOMPARE(e->List1->count(), 6);
}

void TstReportEditor::insertSameTextThrice()
{
    ReportEditor *e = make(Sede::Scheda);
    QVERIFY(e);
    e->List1->clear();
    e->testo->setText(QStringLiteral("abc"));
    for (int i = 0; i < 3; ++i)
        press(e, ReportEditor::InFondo);
    // Inserting does not empty the box, so each press adds the same text again.
    QCOMPARE(e->righe(), QStringList({"abc", "abc", "abc"}));
    QCOMPARE(e->testo->text(), QStringLiteral("abc"));
    e->testo->clear();
    // An empty box still inserts, adding an empty line at the top.
    press(e, ReportEditor::InTesta);
    QCOMPARE(e->righe().first(), QString());
}

// Crosses every place with every insert role it has, and every sample line. Rejected lines name
// the first character a report file cannot hold, with its code point ("saldo → 0 ≥ 1" names "→"),
// or a line that reads "Fine" once trimmed, or a line break. "Fine del mese" and a line of €, en
// dash and accented letters go in.
void TstReportEditor::lineTheUserBringsIn_data()
{
    QTest::addColumn<Sede>("sede");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("named"); // what the message names; empty when the line goes in
    struct Line
    {
        const char *line;
        const char *named;
    };
    const Line lines[] = {
        {"Intestato: Łukasz", "il carattere \"Ł\" (U+0141)"},
        {"tasso ≥ soglia", "il carattere \"≥\" (U+2265)"},
        {"saldo → 0 ≥ 1", "il carattere \"→\" (U+2192)"},
        {"Fine", "una riga \"Fine\" segna la fine del file del report"},
        {"  Fine ", "una riga \"Fine\" segna la fine del file del report"},
        {"pasted\r\nFine\r\nlines", "la riga contiene un ritorno a capo"},
        {"Fine del mese", ""},
        {"spese 5 € – Niccolò", ""},
    };
    const struct
    {
        Sede sede;
        const char *name;
    } places[] = {{Sede::Scheda, "tab"}, {Sede::Finestra, "window"}, {Sede::Anteprima, "preview"}};
    const struct
    {
        ReportEditor::Ruolo role;
        const char *name;
    } roles[] = {{ReportEditor::InTesta, "at the top"},
                 {ReportEditor::InFondo, "at the end"},
                 {ReportEditor::SuSelezione, "at the current line"},
                 {ReportEditor::Rimetti, "put back"}};
    for (const auto &p : places) {
        for (const auto &r : roles) {
            // A place without a button for the role gives an empty name, and no rows are made for
            // it.
            if (ReportEditor::nome(p.sede, r.role).isEmpty())
                continue;
            for (const Line &l : lines) {
                // The CR LF pair is written as the escape text, so the row name stays on one line.
                const QByteArray shown = QByteArray(l.line).replace("\r\n", "\\r\\n");
                QTest::addRow("%s, %s, %s", p.name, r.name, shown.constData())
                    << p.sede << int(r.role) << QString::fromUtf8(l.line) << QString::fromUtf8(l.named);
            }
        }
    }
}

// A line typed into the box (or taken out and put back) enters the list only
// when a report file can keep it; else a message says why, and the list and
// the box stay as they were.
void TstReportEditor::lineTheUserBringsIn()
{
    QFETCH(Sede, sede);
    QFETCH(int, role);
    QFETCH(QString, line);
    QFETCH(QString, named);
    ReportEditor *e = make(sede);
    QVERIFY(e);
    e->List1->clear();
    e->List1->addItems({"a", "b", "c"});
    // For Rimetti the line must be the kept line: it is put into the list directly, bypassing the
    // checks, and then taken out into testo2.
    if (role == ReportEditor::Rimetti) {
        e->List1->insertItem(1, line);
        doubleClick(e->List1, 1);
        QCOMPARE(e->testo2->text(), line);
    } else {
        e->testo->setText(line);
    }
    // Row 1 becomes current, so inserting at the current line and putting back both target it.
    click(e->List1, 1);
    const QStringList before = e->righe();
    press(e, ReportEditor::Ruolo(role));
    // Accepted or refused, the box keeps the line, so the user can correct it.
    QCOMPARE(e->testo->text(), line);
    if (named.isEmpty()) {
        QVERIFY(dialogs_->messages.isEmpty());
        QStringList expected = before;
        // Where each role inserts into a b c: InTesta at 0, InFondo at 3 (the end), SuSelezione
        // and Rimetti at the current row 1.
        expected.insert(role == ReportEditor::InTesta ? 0 : role == ReportEditor::InFondo ? 3 : 1, line);
        QCOMPARE(e->righe(), expected);
        return;
    }
    // On refusal the list is untouched and exactly one warning with an OK button explains why.
    QCOMPARE(e->righe(), before);
    QCOMPARE(dialogs_->messages.size(), 1);
    const Dialogs::Message &m = dialogs_->messages.first();
    QVERIFY2(m.text.startsWith(QStringLiteral("La riga non è stata inserita: ") + named), qPrintable(m.text));
    QCOMPARE(m.title, QStringLiteral("ATTENZIONE"));
    QCOMPARE(m.buttons, Dialogs::Buttons(Dialogs::Ok));
    QCOMPARE(m.icon, Dialogs::Warning);
}

void TstReportEditor::savePropostaAndTheFile()
{
    ReportEditor *e = make(Sede::Scheda);
    QVERIFY(e);
    e->Nome->setText(QStringLiteral("prova"));
    e->accoda(QStringLiteral("Intestato: Niccolò, spese 5 €"));
    // Row 1 is made current so the save can be shown to keep it.
    click(e->List1, 1);
    const QString path = folder() + QStringLiteral("prova.RKT");
    dialogs_->fileNames.enqueue(path);
    press(e, ReportEditor::Salva);

    QCOMPARE(dialogs_->fileRequests.size(), 1);
    const ScriptedDialogs::FileRequest &r = dialogs_->fileRequests.first();
    QVERIFY(r.save);
    QCOMPARE(r.title, QStringLiteral("Gestione Report"));
    // The dialog is proposed the full path of the report folder, Nome and ".RKT", not just the
    // folder.
    QCOMPARE(r.folder, path);
    QVERIFY(r.filter.contains(QStringLiteral("*.RKT")));
    // The file does not exist yet, so there is no overwrite question.
    QVERIFY(dialogs_->messages.isEmpty()); // no confirmation

    const QString dashes(150, QLatin1Char('-'));
    // One line per list line, each ending in CR LF, then a closing "Fine" line; the first and
    // third header lines are 150 dashes, and "ò" and "€" each take one byte, 0xF2 and 0x80.
    QCOMPARE(read(path), dashes.toLatin1() + "\r\n" + ReportHeaders::TestataTrimestre().at(1).toLatin1() + "\r\n"
                             + dashes.toLatin1() + "\r\nIntestato: Niccol\xF2, spese 5 \x80\r\nFine\r\n");
    QCOMPARE(e->List1->count(), 4);
    QCOMPARE(e->indiceCorrente(), 1);
    QCOMPARE(e->Nome->text(), QStringLiteral("prova"));

    // Reopened, the lines come back as they were.
    const QStringList saved = e->righe();
    press(e, ReportEditor::Pulisci);
    dialogs_->fileNames.enqueue(path);
    press(e, ReportEditor::Carica);
    QCOMPARE(e->righe(), saved);
}

void TstReportEditor::emptyNameMessage_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << QString();
    QTest::newRow("blanks") << QStringLiteral("    ");
}

void TstReportEditor::emptyNameMessage()
{
    QFETCH(QString, name);
    ReportEditor *e = make(Sede::Finestra);
    QVERIFY(e);
    // A name of only blanks counts as missing, like an empty one.
    e->Nome->setText(name);
    press(e, ReportEditor::Salva);
    QCOMPARE(dialogs_->messages.size(), 1);
    const Dialogs::Message &m = dialogs_->messages.first();
    QCOMPARE(m.text, QStringLiteral("manca il nome del report, inserire il dato e riprovare"));
    QCOMPARE(m.title, QStringLiteral("VRN"));
    QCOMPARE(m.buttons, Dialogs::Buttons(Dialogs::Ok));
    // The check comes before the file dialog: no dialog is asked for and nothing is written.
    QVERIFY(dialogs_->fileRequests.isEmpty());
    QVERIFY(QDir(dir_.path()).entryList(QDir::Files).isEmpty());
}

void TstReportEditor::leadingBlanksStayInTheProposedName()
{
    ReportEditor *e = make(Sede::Scheda);
    QVERIFY(e);
    e->Nome->setText(QStringLiteral("  banca "));
    press(e, ReportEditor::Salva); // the dialog is cancelled
    QCOMPARE(dialogs_->fileRequests.size(), 1);
    // The blanks around the name stay in the proposed path, although a blank-only name counts as
    // empty.
    QCOMPARE(dialogs_->fileRequests.first().folder, folder() + QStringLiteral("  banca .RKT"));
    QVERIFY(QDir(dir_.path()).entryList(QDir::Files).isEmpty());
}

void TstReportEditor::overwriteQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("written");
    // Only OK overwrites; Cancel and No both keep the old bytes.
    QTest::newRow("OK") << int(Dialogs::Ok) << true;
    QTest::newRow("Cancel") << int(Dialogs::Cancel) << false;
    QTest::newRow("No") << int(Dialogs::No) << false;
}

void TstReportEditor::overwriteQuestion()
{
    QFETCH(int, answer);
    QFETCH(bool, written);
    ReportEditor *e = make(Sede::Finestra);
    QVERIFY(e);
    const QString path = folder() + QStringLiteral("esiste.RKT");
    const QByteArray old("vecchia riga\r\nFine\r\n");
    write(path, old);
    e->Nome->setText(QStringLiteral("esiste"));
    dialogs_->fileNames.enqueue(path);
    dialogs_->answers.enqueue(Dialogs::Button(answer));
    press(e, ReportEditor::Salva);
    QCOMPARE(dialogs_->messages.size(), 1);
    const Dialogs::Message &m = dialogs_->messages.first();
    QCOMPARE(m.text, QStringLiteral("Esiste già un report con questo nome, vuoi sovrascrivere i dati?"));
    QCOMPARE(m.title, QStringLiteral("AVVERTIMENTO!"));
    // The question offers OK and Cancel with Cancel as default, so pressing Enter keeps the old
    // file.
    QCOMPARE(m.buttons, Dialogs::Buttons(Dialogs::Ok | Dialogs::Cancel));
    QCOMPARE(m.icon, Dialogs::Warning);
    QCOMPARE(m.defaultButton, Dialogs::Cancel);
    if (written)
        QCOMPARE(read(path), ReportFile::contenuto(e->righe()));
    else
        QCOMPARE(read(path), old);
}

void TstReportEditor::saveThatFailsKeepsTheOldFile_data()
{
    QTest::addColumn<bool>("readOnlyFolder");
    QTest::addColumn<int>("limit"); // on the size of files
    // Three ways to fail: a folder without write permission, a file-size limit of 500 bytes (part
    // of the report gets written) and a limit of 0 (no byte at all).
    QTest::newRow("folder that cannot be written") << true << 0;
    QTest::newRow("disk refusing the write") << false << 500; // part way
    QTest::newRow("disk refusing the first byte") << false << 0;
}

// A save that cannot be completed says so, naming the file, and leaves the
// report that was there whole.
void TstReportEditor::saveThatFailsKeepsTheOldFile()
{
    QFETCH(bool, readOnlyFolder);
    QFETCH(int, limit);
    // The superuser ignores folder permissions, so that row cannot fail the way it needs to.
    if (readOnlyFolder && ::geteuid() == 0)
        QSKIP("the superuser writes into any folder");
    ReportEditor *e = make(Sede::Scheda);
    QVERIFY(e);
    // A hundred lines of about sixty characters each go well past the 500-byte limit.
    for (int i = 0; i < 100; ++i)
        e->accoda(QStringLiteral("riga %1 di un report lungo abbastanza da non stare nel limite").arg(i));
    const QString sub = folder() + QStringLiteral("chiusa");
    QVERIFY(QDir().mkpath(sub));
    const QString path = sub + QStringLiteral("/vecchio.RKT");
    const QByteArray old("vecchio\r\nFine\r\n");
    write(path, old);
    e->Nome->setText(QStringLiteral("vecchio"));
    dialogs_->fileNames.enqueue(path);
    // The old file exists, so OK is queued for the overwrite question that comes before the
    // failing write.
    dialogs_->answers.enqueue(Dialogs::Ok);

    // The current limits are kept for restoring. SIGXFSZ is ignored so that a write past the limit
    // fails with EFBIG instead of ending the test process.
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    if (readOnlyFolder) {
        // Read and search only: nothing can be created in the folder.
        QFile::setPermissions(sub, QFile::ReadOwner | QFile::ExeOwner);
    } else {
        rlimit small = saved;
        small.rlim_cur = rlim_t(limit);
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    // Limits, signal and permissions are restored right after the press, before any check, so a
    // failing check cannot leave them in force; the permission restore also lets QTemporaryDir
    // remove the folder.
    press(e, ReportEditor::Salva);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    QFile::setPermissions(sub, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QCOMPARE(dialogs_->messages.size(), 2); // the overwrite question, then the failure
    const Dialogs::Message &m = dialogs_->messages.last();
    QCOMPARE(m.title, QStringLiteral("ATTENZIONE"));
    QVERIFY2(m.text.contains(QStringLiteral("vecchio.RKT")), qPrintable(m.text));
    QVERIFY(m.text.contains(QStringLiteral("non è stato salvato")));
    // The system's reason, also when part of the file was written.
    if (!readOnlyFolder)
        QVERIFY2(m.text.contains(FileOrdinario::motivo(EFBIG)), qPrintable(m.text));
    // The old report must be byte for byte as it was, and no other file, hidden or not, may be
    // left beside it.
    QCOMPARE(read(path), old);
    QCOMPARE(QDir(sub).entryList(QDir::Files | QDir::Hidden), QStringList{"vecchio.RKT"});
    // The failed save leaves the list as it was: 3 header lines + 100 rows.
    QCOMPARE(e->List1->count(), 103);
}

void TstReportEditor::saveCancelledWritesNothing()
{
    ReportEditor *e = make(Sede::Scheda);
    QVERIFY(e);
    e->Nome->setText(QStringLiteral("prova"));
    // No name is queued, so the dialog is cancelled.
    press(e, ReportEditor::Salva);
    QCOMPARE(dialogs_->fileRequests.size(), 1);
    QVERIFY(dialogs_->messages.isEmpty());
    QVERIFY(QDir(dir_.path()).entryList(QDir::Files).isEmpty());
}

void TstReportEditor::loadReplacesTheList()
{
    ReportEditor *e = make(Sede::Finestra);
    QVERIFY(e);
    const QString path = folder() + QStringLiteral("altro.RKT");
    // The empty third line must load as an empty row, not be skipped.
    write(path, "Intestato\r\nc/c 123\r\n\r\nFine\r\n");
    e->Nome->setText(QStringLiteral("mio"));
    // Loading twice gives the same list, so a load replaces the list rather than adding to it.
    for (int i = 0; i < 2; ++i) {
        dialogs_->fileNames.enqueue(path);
        press(e, ReportEditor::Carica);
        QCOMPARE(e->righe(), QStringList({"Intestato", "c/c 123", ""}));
    }
    QCOMPARE(dialogs_->fileRequests.size(), 2);
    const ScriptedDialogs::FileRequest &r = dialogs_->fileRequests.first();
    QVERIFY(!r.save);
    QCOMPARE(r.title, QStringLiteral("Gestione Report"));
    // It opens in the report folder with "*.RKT" as its file name.
    QCOMPARE(r.folder, folder() + QStringLiteral("*.RKT"));
    QVERIFY(r.filter.startsWith(QStringLiteral("Report (*.RKT)")));
    // Loading leaves the name box as the user set it.
    QCOMPARE(e->Nome->text(), QStringLiteral("mio"));
    QVERIFY(dialogs_->messages.isEmpty());
}

void TstReportEditor::loadStopsAtFine()
{
    ReportEditor *e = make(Sede::Scheda);
    QVERIFY(e);
    // A file with lines after its closing line.
    const QString path = folder() + QStringLiteral("corto.RKT");
    // Everything after the first "Fine" line, including a second "Fine", is dropped.
    write(path, "prima\r\nFine\r\npersa\r\nFine\r\n");
    dialogs_->fileNames.enqueue(path);
    press(e, ReportEditor::Carica);
    QCOMPARE(e->righe(), QStringList{"prima"});
}

// Files without a closing "Fine" line, but with a line that reads "Fine" once trimmed. Opening
// keeps that line as the last of the list and drops what follows it ("persa"). number is the
// 1-based position the refusal names after "dopo" is added at the end.
void TstReportEditor::saveRefusesALineThatWouldEndTheFile_data()
{
    QTest::addColumn<Sede>("sede");
    QTest::addColumn<QByteArray>("file");    // written by another program
    QTest::addColumn<QStringList>("opened"); // what opening it gives
    QTest::addColumn<int>("role");           // how the user adds "dopo" to the list
    QTest::addColumn<int>("number");         // the line the message names
    QTest::addColumn<QString>("line");
    const struct
    {
        Sede sede;
        const char *name;
    } places[] = {{Sede::Scheda, "tab"}, {Sede::Finestra, "window"}};
    for (const auto &p : places) {
        QTest::addRow("%s, blanks around Fine, line added after it", p.name)
            << p.sede << QByteArray("prima\r\n Fine \r\npersa\r\n") << QStringList{"prima", " Fine "}
            << int(ReportEditor::InFondo) << 2 << " Fine ";
        QTest::addRow("%s, blanks after Fine, line added after it", p.name)
            << p.sede << QByteArray("uno\r\ndue\r\nFine   \r\n") << QStringList{"uno", "due", "Fine   "}
            << int(ReportEditor::InFondo) << 3 << "Fine   ";
    }
}

// A report file of another program may end with a line that reads "Fine"
// only once trimmed: opened, it stays in the list as its last line. A save
// of a list that holds it with a line after it writes nothing (that line
// would be lost at the next opening) and names it; the list stays as it is,
// and once the line is taken out the save goes through.
void TstReportEditor::saveRefusesALineThatWouldEndTheFile()
{
    QFETCH(Sede, sede);
    QFETCH(QByteArray, file);
    QFETCH(QStringList, opened);
    QFETCH(int, role);
    QFETCH(int, number);
    QFETCH(QString, line);
    ReportEditor *e = make(sede);
    QVERIFY(e);
    // The opened lines are checked first, so the rest of the test starts from the list the data
    // row describes.
    const QString other = openFile(e, file);
    QCOMPARE(e->righe(), opened);

    e->testo->setText(QStringLiteral("dopo"));
    press(e, ReportEditor::Ruolo(role));
    // The insert check lets "dopo" in; only the save looks at what follows the trimmed "Fine"
    // line.
    QVERIFY(dialogs_->messages.isEmpty());
    const QStringList before = e->righe();
    QCOMPARE(before.indexOf(line), number - 1);

    // Saved onto the file it came from and under a name of its own.
    e->Nome->setText(QStringLiteral("mio"));
    const QString mine = folder() + QStringLiteral("mio.RKT");
    // Both onto the file the list came from and onto a new name: each save must be refused the
    // same way.
    for (const QString &target : {other, mine}) {
        dialogs_->messages.clear();
        dialogs_->fileRequests.clear();
        dialogs_->fileNames.enqueue(target);
        // Queued in case an overwrite question were asked; the refusal comes first and uses
        // neither the name nor the answer, so both queues are cleared below.
        dialogs_->answers.enqueue(Dialogs::Ok); // would overwrite
        press(e, ReportEditor::Salva);
        QCOMPARE(dialogs_->messages.size(), 1);
        const Dialogs::Message &m = dialogs_->messages.first();
        QCOMPARE(m.text, QStringLiteral("Il report non è stato salvato: la riga n. %1, \"%2\", non si può salvare così "
                                        "com'è: una riga \"Fine\" segna la fine del file del report, e riaprendolo "
                                        "le righe che la seguono andrebbero perse.\n\nTogli la riga o modificala, "
                                        "poi salva di nuovo.")
                             .arg(number)
                             .arg(line));
        QCOMPARE(m.title, QStringLiteral("ATTENZIONE"));
        QCOMPARE(m.buttons, Dialogs::Buttons(Dialogs::Ok));
        QCOMPARE(m.icon, Dialogs::Warning);
        // The check runs before the file dialog opens.
        QVERIFY(dialogs_->fileRequests.isEmpty()); // no file dialog
        dialogs_->fileNames.clear();
        dialogs_->answers.clear();
        // The source file keeps its bytes and the new file is never created.
        QCOMPARE(read(other), file);
        QVERIFY(!QFileInfo::exists(mine));
        QCOMPARE(e->righe(), before);
        QCOMPARE(e->Nome->text(), QStringLiteral("mio"));
    }

    // Taken out, the rest is saved and opens whole.
    click(e->List1, number - 1);
    doubleClick(e->List1, number - 1);
    QStringList kept = before;
    kept.removeAt(number - 1);
    QCOMPARE(e->righe(), kept);
    dialogs_->messages.clear();
    dialogs_->fileNames.enqueue(mine);
    press(e, ReportEditor::Salva);
    // mine does not exist, so the save asks nothing and writes the remaining lines.
    QVERIFY(dialogs_->messages.isEmpty());
    e->List1->clear();
    dialogs_->fileNames.enqueue(mine);
    press(e, ReportEditor::Carica);
    QCOMPARE(e->righe(), kept);
}

// Files whose last line reads "Fine" only once trimmed and that have no closing "Fine" line.
void TstReportEditor::saveKeepsALastLineThatReadsFine_data()
{
    QTest::addColumn<Sede>("sede");
    QTest::addColumn<QByteArray>("file"); // written by another program
    QTest::addColumn<QStringList>("opened");
    const struct
    {
        Sede sede;
        const char *name;
    } places[] = {{Sede::Scheda, "tab"}, {Sede::Finestra, "window"}};
    for (const auto &p : places) {
        QTest::addRow("%s, blanks after Fine", p.name)
            << p.sede << QByteArray("uno\r\ndue\r\nFine   \r\n") << QStringList{"uno", "due", "Fine   "};
        QTest::addRow("%s, blanks around Fine", p.name)
            << p.sede << QByteArray("prima\r\n Fine \r\n") << QStringList{"prima", " Fine "};
    }
}

// Such a line that is still the list's last, a line added above it: the
// save writes the list, and the file opens again as the list was, for
// nothing follows the line to be lost.
void TstReportEditor::saveKeepsALastLineThatReadsFine()
{
    QFETCH(Sede, sede);
    QFETCH(QByteArray, file);
    QFETCH(QStringList, opened);
    ReportEditor *e = make(sede);
    QVERIFY(e);
    openFile(e, file);
    QCOMPARE(e->righe(), opened);
    e->testo->setText(QStringLiteral("dopo"));
    // "dopo" goes above, so the trimmed "Fine" line stays the last line of the list.
    press(e, ReportEditor::InTesta);
    const QStringList saved = QStringList{"dopo"} + opened;
    QCOMPARE(e->righe(), saved);

    e->Nome->setText(QStringLiteral("mio"));
    const QString mine = folder() + QStringLiteral("mio.RKT");
    dialogs_->fileNames.enqueue(mine);
    press(e, ReportEditor::Salva);
    QVERIFY(dialogs_->messages.isEmpty());
    // The lines of the other program's file are written back unchanged (each already ended by CR
    // LF), between "dopo" and the closing "Fine".
    QCOMPARE(read(mine), QByteArray("dopo\r\n") + file + QByteArray("Fine\r\n"));

    e->List1->clear();
    dialogs_->fileNames.enqueue(mine);
    press(e, ReportEditor::Carica);
    // Reading stops at the trimmed "Fine" line, which is kept, so the closing "Fine" after it is
    // never reached and the list comes back as saved.
    QCOMPARE(e->righe(), saved);
}

void TstReportEditor::loadCancelledOrUnopenable()
{
    ReportEditor *e = make(Sede::Scheda);
    QVERIFY(e);
    const QStringList before = e->righe();
    // No name is queued, so the dialog comes back empty, with no message and no change.
    press(e, ReportEditor::Carica); // cancelled
    QCOMPARE(e->righe(), before);
    QVERIFY(dialogs_->messages.isEmpty());

    const QString missing = folder() + QStringLiteral("sparito.RKT");
    dialogs_->fileNames.enqueue(missing);
    press(e, ReportEditor::Carica);
    QCOMPARE(e->righe(), before);
    // A chosen file that does not exist gives one warning naming it, and the list stays as it was.
    QCOMPARE(dialogs_->messages.size(), 1);
    QCOMPARE(dialogs_->messages.first().title, QStringLiteral("ATTENZIONE"));
    QVERIFY(dialogs_->messages.first().text.contains(QStringLiteral("sparito.RKT")));
}

void TstReportEditor::namedPipeIsNoReport_data()
{
    QTest::addColumn<bool>("save");
    QTest::newRow("load") << false;
    QTest::newRow("save") << true;
}

// A named pipe chosen in the dialog is a file that cannot be opened or
// written: a message names it, the list stays as it was, the pipe stays a
// pipe, and nothing waits for a writer.
void TstReportEditor::namedPipeIsNoReport()
{
    QFETCH(bool, save);
    ReportEditor *e = make(Sede::Finestra);
    QVERIFY(e);
    const QString path = folder() + QStringLiteral("tubo.RKT");
    // Opening a FIFO for reading normally blocks until a writer appears, so this test would hang
    // if the editor opened it as a file.
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    const QStringList before = e->righe();
    e->Nome->setText(QStringLiteral("tubo"));
    dialogs_->fileNames.enqueue(path);
    press(e, save ? ReportEditor::Salva : ReportEditor::Carica);
    QCOMPARE(e->righe(), before);
    // One message even for the save of an existing name: no overwrite question comes before the
    // refusal.
    QCOMPARE(dialogs_->messages.size(), 1);
    const QString text = dialogs_->messages.first().text;
    QVERIFY2(text.contains(QStringLiteral("tubo.RKT")) && text.contains(QStringLiteral("non è un file ordinario")),
             qPrintable(text));
    struct stat st{};
    QCOMPARE(::lstat(QFile::encodeName(path).constData(), &st), 0);
    // lstat shows the path is still a FIFO, so the save did not replace it with a regular file.
    QVERIFY(S_ISFIFO(st.st_mode));
}

void TstReportEditor::print_data()
{
    QTest::addColumn<int>("linesPerPage");
    QTest::addColumn<int>("pages");
    // A hundred list lines at 45 a page need three pages; with 0 lines per page set, the print
    // fits on a single page.
    QTest::newRow("45 a page") << 45 << 3;
    QTest::newRow("never set") << 0 << 1;
}

void TstReportEditor::print()
{
    QFETCH(int, linesPerPage);
    QFETCH(int, pages);
    ReportEditor *e = make(Sede::Finestra);
    QVERIFY(e);
    e->List1->clear();
    for (int i = 1; i <= 100; ++i)
        e->accoda(QStringLiteral("riga %1").arg(i));
    MainModule::instance().OpzStampa.RighePagina = qint16(linesPerPage);
    // The print is in landscape, so only RighePagina must count; a page length of 7 here would
    // change the page count if it were used.
    MainModule::instance().OpzStampa.RighePaginaVerticale = 7; // not this print's
    press(e, ReportEditor::Stampa);
    QVERIFY(dialogs_->messages.isEmpty());
    QCOMPARE(printer_->documents.size(), 1);
    const RecordingPrinter::Document &doc = printer_->documents.first();
    QCOMPARE(doc.orientation, LinePrinter::Orientation::Landscape);
    QCOMPARE(doc.pages.size(), pages);
    // The last printed line is the closing line ReportPrinting builds for this number of pages.
    QCOMPARE(doc.pages.last().last().text, ReportPrinting::rigaChiusura(pages));
}

void TstReportEditor::printerFailureIsReported()
{
    ReportEditor *e = make(Sede::Scheda);
    QVERIFY(e);
    printer_->setFailing(true);
    press(e, ReportEditor::Stampa);
    QCOMPARE(dialogs_->messages.size(), 1);
    QCOMPARE(dialogs_->messages.first().title, QStringLiteral("ATTENZIONE"));
    // The message carries the printer's own reason text.
    QVERIFY(dialogs_->messages.first().text.contains(QStringLiteral("printer failure")));
    // The editor goes on working.
    printer_->setFailing(false);
    press(e, ReportEditor::Stampa);
    QCOMPARE(printer_->documents.size(), 1);
    // After the failure, the next print succeeds and the list still has its three rows.
    QCOMPARE(e->List1->count(), 3);
}

void TstReportEditor::printerFailureMessage_data()
{
    QTest::addColumn<Sede>("sede");
    QTest::addColumn<QString>("text");
    const QString report = QString::fromUtf8("Non è stato possibile stampare il report.\n\nprinter failure");
    QTest::newRow("tab") << Sede::Scheda << report;
    QTest::newRow("window") << Sede::Finestra << report;
    // Only the preview calls what it prints a "riepilogo"; the tab and the window print a
    // "report".
    QTest::newRow("preview") << Sede::Anteprima
                             << QString::fromUtf8("Non è stato possibile stampare il riepilogo.\n\nprinter failure");
}

// The message of a print that failed names what was printed and gives the
// printer's reason.
void TstReportEditor::printerFailureMessage()
{
    QFETCH(Sede, sede);
    QFETCH(QString, text);
    ReportEditor *e = make(sede);
    QVERIFY(e);
    printer_->setFailing(true);
    press(e, ReportEditor::Stampa);
    QCOMPARE(dialogs_->messages.size(), 1);
    const Dialogs::Message &m = dialogs_->messages.first();
    QCOMPARE(m.text, text);
    QCOMPARE(m.title, QStringLiteral("ATTENZIONE"));
    QCOMPARE(m.buttons, Dialogs::Buttons(Dialogs::Ok));
    // The icon is Critical, unlike the Warning of refused saves and lines.
    QCOMPARE(m.icon, Dialogs::Critical);
}

void TstReportEditor::printIntoAnExistingFileAsks_data()
{
    QTest::addColumn<Sede>("sede");
    QTest::addColumn<Dialogs::Button>("answer");
    QTest::addColumn<QString>("printed"); // what the question names
    // Each place gives a Sì row and a No row, and each names what its print would replace the file
    // with.
    for (const auto &[name, sede, printed] :
         {std::tuple{"tab", Sede::Scheda, "il report"}, std::tuple{"window", Sede::Finestra, "il report"},
          std::tuple{"preview", Sede::Anteprima, "il riepilogo"}}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, Sì").arg(QLatin1String(name))))
            << sede << Dialogs::Yes << QString::fromUtf8(printed);
        QTest::newRow(qPrintable(QStringLiteral("%1, No").arg(QLatin1String(name))))
            << sede << Dialogs::No << QString::fromUtf8(printed);
    }
}

// A print that would replace an existing file asks first, naming it: "Sì"
// prints, "No" prints nothing and says so.
void TstReportEditor::printIntoAnExistingFileAsks()
{
    QFETCH(Sede, sede);
    QFETCH(Dialogs::Button, answer);
    QFETCH(QString, printed);
    ReportEditor *e = make(sede);
    QVERIFY(e);
    const QString file = dir_.filePath(QStringLiteral("stampa.pdf"));
    // Setting existingFile makes the recording printer report that its output file already exists,
    // which brings up the question.
    printer_->existingFile = file;
    dialogs_->answers.enqueue(answer);
    press(e, ReportEditor::Stampa);
    QVERIFY(!dialogs_->messages.isEmpty());
    const Dialogs::Message &question = dialogs_->messages.first();
    QCOMPARE(question.text, QString::fromUtf8("Il file di stampa \"%1\" esiste già: sostituirlo con %2?")
                                .arg(QDir::toNativeSeparators(file), printed));
    QCOMPARE(question.title, QStringLiteral("ATTENZIONE"));
    QCOMPARE(question.buttons, Dialogs::Buttons(Dialogs::Yes | Dialogs::No));
    QCOMPARE(question.icon, Dialogs::Question);
    // No is the default, so pressing Enter keeps the file.
    QCOMPARE(question.defaultButton, Dialogs::No);
    if (answer == Dialogs::Yes) {
        QCOMPARE(dialogs_->messages.size(), 1);
        QCOMPARE(printer_->documents.size(), 1);
        return;
    }
    QVERIFY(printer_->documents.isEmpty());
    // On No, nothing is printed and the printer is never opened, so the file is left untouched,
    // and an information message says so.
    QVERIFY(!printer_->open);
    QCOMPARE(dialogs_->messages.size(), 2);
    QCOMPARE(dialogs_->messages.last().text,
             QString::fromUtf8("Non è stato stampato nulla: il file \"%1\" è rimasto com'era.")
                 .arg(QDir::toNativeSeparators(file)));
    QCOMPARE(dialogs_->messages.last().icon, Dialogs::Information);
}

// With the print into a PDF file chosen, the first print writes the file
// and the second asks before it replaces it; "No" leaves it as it was.
void TstReportEditor::secondPrintIntoTheSamePdfAsks()
{
    // A real Qt printer writing a PDF, installed before the editor is built, so the second print
    // meets a file that the first one made.
    QtLinePrinter real;
    LinePrinter::install(&real);
    const QString file = dir_.filePath(QStringLiteral("stampa.pdf"));
    real.printer()->setOutputFormat(QPrinter::PdfFormat);
    real.printer()->setOutputFileName(file);
    ReportEditor *e = make(Sede::Finestra);
    QVERIFY(e);
    MainModule::instance().OpzStampa.RighePagina = 45;
    press(e, ReportEditor::Stampa);
    QVERIFY(dialogs_->messages.isEmpty());
    QFile first(file);
    QVERIFY(first.open(QIODevice::ReadOnly));
    const QByteArray printed = first.readAll();
    first.close();
    // The first print writes a real PDF without asking, since the file did not exist.
    QVERIFY(printed.startsWith("%PDF"));

    e->List1->clear();
    // No answer is queued; the expected "Non è stato stampato nulla" message shows the question
    // did not come back as Yes.
    press(e, ReportEditor::Stampa);
    // The recording printer is reinstalled before any check, so a failing check cannot leave the
    // local printer, soon destroyed, installed when cleanup runs.
    LinePrinter::install(printer_.get());
    QCOMPARE(dialogs_->messages.size(), 2);
    QVERIFY(dialogs_->messages.first().text.contains(QDir::toNativeSeparators(file)));
    QVERIFY(dialogs_->messages.last().text.startsWith(QString::fromUtf8("Non è stato stampato nulla")));
    QVERIFY(first.open(QIODevice::ReadOnly));
    // The second print left the PDF byte for byte as the first print wrote it.
    QCOMPARE(first.readAll(), printed);
}

void TstReportEditor::busyPointerWhilePrinting_data()
{
    QTest::addColumn<bool>("failing");
    QTest::newRow("printed") << false;
    QTest::newRow("failed") << true;
}

// The busy pointer shows while a print runs, and not over the message of a
// print that failed.
void TstReportEditor::busyPointerWhilePrinting()
{
    QFETCH(bool, failing);
    ReportEditor *e = make(Sede::Scheda);
    QVERIFY(e);
    int during = -1;
    // Runs when the printer ends the document and records the override cursor at that moment, or
    // −1 if none is set.
    printer_->onEndDoc = [&] {
        during = QApplication::overrideCursor() ? int(QApplication::overrideCursor()->shape()) : -1;
    };
    printer_->setFailing(failing);
    press(e, ReportEditor::Stampa);
    // In both rows the printer reaches the end of the document, so during is set even when the
    // print fails, and it shows the wait cursor.
    QCOMPARE(during, int(Qt::WaitCursor));
    // No override cursor is left after the press returns.
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(dialogs_->messages.size(), failing ? 1 : 0);
}

// Builds the application and runs every test slot; the moc include compiles the meta-object code
// of the Q_OBJECT class declared in this file.
QTEST_MAIN(TstReportEditor)
#include "tst_reporteditor.moc"
