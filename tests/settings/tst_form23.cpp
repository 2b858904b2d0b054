/*
 * Drives the settings dialog Form23 through the main window on a temporary data folder and checks
 * what it shows, what its boxes accept and what it writes to Imposta.DAT and OpzStampa.DAT. A test
 * may seed the two record files through writeFile before start(), which runs the program and waits
 * for an active main window; open() then clicks the main window's button and returns the dialog
 * that Forms holds. Input goes through type(), saves through a click on Salva, and results are
 * read back from the files with bytes(), from MainModule's records and from the recorded messages.
 * Several tests take the files' names with folders, pipes or links, or lower the file-size limit,
 * to make the save fail.
 */
#include "app/Forms.h"
#include "app/MDIForm1.h"
#include "app/Startup.h"
#include "app/Taeg.h"
#include "calculation/ContoCorrenteTab.h"
#include "common/LimiteFile.h"
#include "common/RecordBuffer.h"
#include "common/Twips.h"
#include "rates/RateTable.h"
#include "settings/Form23.h"
#include "shell/MainModule.h"
#include "shell/PasswordHash.h"
#include "shell/ProgramEnd.h"
#include "support/ProgramFixture.h"
#include "support/ScriptedDialogs.h"
#include "widgets/ChildWindows.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMimeData>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <memory>

#include <cerrno>
#include <cstring>

#include <sys/resource.h>
#include <sys/stat.h>

// The settings dialog in the main window, on a temporary data folder.
class TstForm23 : public ProgramFixture
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void firstRun();
    void filesThatCannotBeReadGiveTheDesignValues();
    void loadShowsTheFiles();
    void commandsShowOneWindow();
    void decimalsFilter_data();
    void decimalsFilter();
    void enterChain();
    void passwordBoxShowsStars();
    void saveWithLogin();
    void newDecimalsReachTheCalculationWindow();
    void emptyPasswordKeepsTheAcceptedOne_data();
    void emptyPasswordKeepsTheAcceptedOne();
    void exitWritesNothing();
    void invalidBoxWritesNothing_data();
    void invalidBoxWritesNothing();
    void numbersOfTheRecordAreSavedAsShown_data();
    void numbersOfTheRecordAreSavedAsShown();
    void fileThatCannotBeWritten_data();
    void fileThatCannotBeWritten();
    void fileSizeLimitIsAWriteFailure();
    void saveFailureGivesTheReasonInWordsForTheUser_data();
    void saveFailureGivesTheReasonInWordsForTheUser();
    void pastesKeepTheBoxRule_data();
    void pastesKeepTheBoxRule();
    void editedNumbersOfTheRecordKeepTheRule_data();
    void editedNumbersOfTheRecordKeepTheRule();

private:
    void start();
    Form23 *open();
    QByteArray bytes(const char *name) const;
    void writeFile(const char *name, const QByteArray &content) const;
    void type(QLineEdit *box, const QString &keys);
    static RecImposta seededSettings();
    static RecOpzStampa seededOptions();

};

void TstForm23::init()
{
    startFixture();
}

void TstForm23::cleanup()
{
    stopFixture();
}

// Runs the program, then waits until the main window is shown and active, because focus only moves
// within the active window. The Enter chain and the hasFocus checks rely on it.
void TstForm23::start()
{
    main_ = Startup::run();
    QVERIFY(QTest::qWaitForWindowExposed(main_.get()));
    main_->activateWindow();
    QApplication::setActiveWindow(main_.get());
    QVERIFY(QTest::qWaitForWindowActive(main_.get()));
}

// Clicks SSCommand21 as a user would and returns the dialog Forms holds after the click. Callers
// take the pointer anew after each save or exit, since those release the previous dialog.
Form23 *TstForm23::open()
{
    QTest::mouseClick(main_->SSCommand21, Qt::LeftButton);
    return Forms::form23().get();
}

// Reads a data file whole. A file that cannot be opened gives "<missing>", so it never compares
// equal to an empty file, and an empty result means the file exists and holds nothing.
QByteArray TstForm23::bytes(const char *name) const
{
    QFile f(dir_.filePath(QLatin1String(name)));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Replaces a file's content before start-up. A failed QVERIFY returns from this helper only, with
// the test already marked failed.
void TstForm23::writeFile(const char *name, const QByteArray &content) const
{
    QFile f(dir_.filePath(QLatin1String(name)));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
}

// Empties the box by select-all and Backspace, then sends the keys one at a time, so the box's key
// filter sees each one as typed. An empty string only empties the box.
void TstForm23::type(QLineEdit *box, const QString &keys)
{
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, keys);
}

// Records as an older version left them, reserved fields filled.
RecImposta TstForm23::seededSettings()
{
    // Reserved fields hold visible bytes so that a save can show which ones it keeps. The password
    // is in clear, the hash field is 60 blanks and the login is off (0).
    RecImposta r;
    r.Riserva1 = QByteArray(60, 'R');
    r.Riserva2 = QByteArray(15, '2');
    r.Valuta = RecordBuffer::fixedText(QStringLiteral("EURO"), 25);
    r.Decimali = 2;
    r.NomeUtente = RecordBuffer::fixedText(QStringLiteral("Anna"), 30);
    r.PasswordUtente = RecordBuffer::fixedText(QStringLiteral("chiara"), 10);
    r.AccessoConPassword = 0;
    r.HashPassword = QByteArray(60, ' ');
    r.Riserva4 = QByteArray("44444");
    r.Riserva5 = QByteArray("55555");
    r.Riserva6 = QByteArray("6666");
    return r;
}

RecOpzStampa TstForm23::seededOptions()
{
    RecOpzStampa o;
    // "2" checks orizzontale when loaded, as exitWritesNothing shows, while "1" checks verticale.
    o.Orientamento = "2";
    o.RighePaginaVerticale = 70;
    o.RighePagina = 45;
    o.Riserva1 = QByteArray(30, 'o');
    o.Riserva2 = QByteArray("\x01\x02\x03\x04");
    o.Riserva6 = QByteArray("zzzz");
    return o;
}

void TstForm23::firstRun()
{
    start();
    Form23 *f = open();
    QVERIFY(f);
    QVERIFY(f->isVisible());
    QCOMPARE(f->windowTitle(), QStringLiteral("Impostazioni"));
    // 6150 by 5670 twips, turned into pixels by Twips::toPixels.
    QCOMPARE(f->size(), QSize(Twips::toPixels(6150), Twips::toPixels(5670)));
    auto *frame = qobject_cast<QMdiSubWindow *>(ChildWindows::frame(f));
    QVERIFY(frame);
    QVERIFY(frame->windowFlags() & Qt::WindowCloseButtonHint);
    // The frame has a close box only, with no minimize or maximize box.
    QVERIFY(!(frame->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(frame->contentsRect().size(), f->size()); // the frame fits the window
    QCOMPARE(f->Salva->toolTip(), QStringLiteral("Conferma"));
    QCOMPARE(f->Command3D8->toolTip(), QStringLiteral(" Uscita "));
    QCOMPARE(f->Frame1->title(), QStringLiteral("Orientamento stampa"));

    // Settings files never written: the dialog's own design values.
    QCOMPARE(f->decimali->text(), QStringLiteral("2"));
    QCOMPARE(f->NomeUt->text(), QString());
    QCOMPARE(f->PassW->text(), QString());
    QVERIFY(f->verticale->isChecked());
    QVERIFY(!f->orizzontale->isChecked());
    QCOMPARE(f->LineVer->text(), QStringLiteral("70"));
    QCOMPARE(f->lineor->text(), QStringLiteral("45"));
    QVERIFY(!f->accesso->isChecked());
    // Empty rather than "<missing>": a first start-up leaves both files present and empty.
    QCOMPARE(bytes("Imposta.DAT"), QByteArray());
    QCOMPARE(bytes("OpzStampa.DAT"), QByteArray());
    QVERIFY(dialogs_->messages.isEmpty());

    // Saved as shown, and 0 saved stays 0.
    type(f->LineVer, QStringLiteral("0"));
    // 0 vertical lines is taken and written as 0, not replaced by the design value 70.
    QTest::mouseClick(f->Salva, Qt::LeftButton);
    QCOMPARE(RecImposta::fromBytes(bytes("Imposta.DAT")).Decimali, qint16(2));
    QCOMPARE(RecOpzStampa::fromBytes(bytes("OpzStampa.DAT")).RighePaginaVerticale, qint16(0));
    QCOMPARE(RecOpzStampa::fromBytes(bytes("OpzStampa.DAT")).RighePagina, qint16(45));
    // The save closes the dialog, so it is opened again for the next change.
    f = open();
    type(f->decimali, QStringLiteral("0"));
    QTest::mouseClick(f->Salva, Qt::LeftButton);
    f = open();
    QCOMPARE(f->decimali->text(), QStringLiteral("0"));
    QCOMPARE(f->LineVer->text(), QStringLiteral("0"));
    QCOMPARE(f->lineor->text(), QStringLiteral("45"));
    QVERIFY(f->verticale->isChecked());
    // 0 decimals give an amount format with no decimal point.
    QCOMPARE(MainModule::instance().FormatoImporti, QStringLiteral("#,###,###,##0"));
    QVERIFY(dialogs_->messages.isEmpty());
}

// Folders in place of both files: the start-up names them, and the program
// then works with the dialog's design values, as on a first run, not with
// zeros.
void TstForm23::filesThatCannotBeReadGiveTheDesignValues()
{
    for (const char *name : {"Imposta.DAT", "OpzStampa.DAT"})
        QVERIFY(QDir(dir_.path()).mkdir(QLatin1String(name)));
    start();
    // One start-up message per folder, each found in any order by its quoted path.
    QCOMPARE(dialogs_->messages.size(), 2);
    for (const char *name : {"Imposta.DAT", "OpzStampa.DAT"}) {
        const QString named = QLatin1Char('"') + dir_.filePath(QLatin1String(name)) + QLatin1Char('"');
        QVERIFY(std::any_of(dialogs_->messages.cbegin(), dialogs_->messages.cend(),
                            [&named](const Dialogs::Message &m) { return m.text.contains(named); }));
    }
    // This is the format for the design value of 2 decimals.
    QCOMPARE(MainModule::instance().FormatoImporti, QStringLiteral("#,###,###,##0.00"));

    Form23 *f = open();
    QVERIFY(f);
    QCOMPARE(f->decimali->text(), QStringLiteral("2"));
    QCOMPARE(f->LineVer->text(), QStringLiteral("70"));
    QCOMPARE(f->lineor->text(), QStringLiteral("45"));
    QVERIFY(f->verticale->isChecked());
    QVERIFY(!f->accesso->isChecked());
    QCOMPARE(f->NomeUt->text(), QString());
    QCOMPARE(dialogs_->messages.size(), 2); // the dialog's load adds none
    for (const char *name : {"Imposta.DAT", "OpzStampa.DAT"})
        QVERIFY(QFileInfo(dir_.filePath(QLatin1String(name))).isDir()); // left as they are
}

void TstForm23::loadShowsTheFiles()
{
    RecImposta r = seededSettings();
    r.Decimali = 4;
    // The stored name has blanks before and after it, and the box shows it trimmed on both sides.
    r.NomeUtente = RecordBuffer::fixedText(QStringLiteral("  Anna Maria "), 30);
    // -1 asks for the login at start. The script below answers with the stored name and the clear
    // password, and Return confirms.
    r.AccessoConPassword = -1;
    writeFile("Imposta.DAT", r.toBytes());
    RecOpzStampa o = seededOptions();
    o.Orientamento = "1";
    o.RighePagina = 258;
    writeFile("OpzStampa.DAT", o.toBytes());
    // The queued script runs on the next dialog the program opens, so dialogsRun then lists only
    // the login dialog, "passWord".
    dialogs_->dialogScripts.enqueue([](QDialog *d) {
        QTest::keyClicks(d->findChild<QLineEdit *>("txtUserName"), QStringLiteral("Anna Maria"));
        QTest::keyClicks(d->findChild<QLineEdit *>("txtPassword"), QStringLiteral("chiara"));
        QTest::keyClick(d->findChild<QLineEdit *>("txtPassword"), Qt::Key_Return);
    });
    start();
    QCOMPARE(dialogs_->dialogsRun, QList<QString>{QStringLiteral("passWord")});
    Form23 *f = open();
    QCOMPARE(f->decimali->text(), QStringLiteral("4"));
    QCOMPARE(f->NomeUt->text(), QStringLiteral("Anna Maria"));
    // The password box stays empty even though the record holds a password.
    QCOMPARE(f->PassW->text(), QString());
    QVERIFY(f->verticale->isChecked());
    QVERIFY(!f->orizzontale->isChecked());
    QCOMPARE(f->LineVer->text(), QStringLiteral("70"));
    QCOMPARE(f->lineor->text(), QStringLiteral("258")); // shown whole, not cut
    QVERIFY(f->accesso->isChecked());

    // Whatever the files hold at each load.
    QTest::mouseClick(f->Command3D8, Qt::LeftButton);
    r.AccessoConPassword = 1; // only -1 asks for the login
    writeFile("Imposta.DAT", r.toBytes());
    f = open();
    QVERIFY(!f->accesso->isChecked());
}

void TstForm23::commandsShowOneWindow()
{
    start();
    Form23 *f = open();
    QVERIFY(MainModule::instance().FormCaricato(f));
    // A mark in the name box shows whether the menu command loaded the dialog again.
    f->NomeUt->setText(QStringLiteral("in corso"));
    main_->pref->trigger();
    QCOMPARE(Forms::form23().get(), f);
    QCOMPARE(f->NomeUt->text(), QStringLiteral("in corso")); // not loaded again
    // The command brings the open dialog's frame to the front of the MDI area.
    QCOMPARE(main_->area->activeSubWindow(), ChildWindows::frame(f));
    // Closed with its close box, and loaded anew by the next showing.
    ChildWindows::frame(f)->close();
    // The close box unloads the dialog. The next command loads it from the files, which were never
    // written here, so the name is empty.
    QVERIFY(!Forms::form23().isLoaded());
    main_->pref->trigger();
    QCOMPARE(Forms::form23().get()->NomeUt->text(), QString());
}

// Only one digit from 0 to 3 gets past the filter. "21" keeps only the 2, since a second digit
// does not fit. In "x4-1" the x, the 4 and the minus are dropped, leaving "1".
void TstForm23::decimalsFilter_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::newRow("4") << "4" << "";
    QTest::newRow("9") << "9" << "";
    QTest::newRow("letter") << "a" << "";
    QTest::newRow("minus") << "-" << "";
    QTest::newRow("comma") << "," << "";
    QTest::newRow("blank") << " " << "";
    QTest::newRow("3") << "3" << "3";
    QTest::newRow("0") << "0" << "0";
    QTest::newRow("a second digit does not fit") << "21" << "2";
    QTest::newRow("dropped keys around a digit") << "x4-1" << "1";
}

void TstForm23::decimalsFilter()
{
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    start();
    Form23 *f = open();
    type(f->decimali, keys);
    QCOMPARE(f->decimali->text(), shown);
    // Backspace passes, and so do the editing shortcuts; a paste keeps the
    // box's rule.
    QTest::keyClick(f->decimali, Qt::Key_Backspace);
    QCOMPARE(f->decimali->text(), QString());
    // A pasted 9 is refused whole, while a pasted 2 is taken.
    QGuiApplication::clipboard()->setText(QStringLiteral("9"));
    QTest::keySequence(f->decimali, QKeySequence::Paste);
    QCOMPARE(f->decimali->text(), QString());
    QGuiApplication::clipboard()->setText(QStringLiteral("2"));
    QTest::keySequence(f->decimali, QKeySequence::Paste);
    QCOMPARE(f->decimali->text(), QStringLiteral("2"));
    // The clipboard is cleared first, so finding "2" in it afterwards proves that the cut put it
    // there.
    QGuiApplication::clipboard()->clear();
    QTest::keySequence(f->decimali, QKeySequence::SelectAll);
    QTest::keySequence(f->decimali, QKeySequence::Cut);
    QCOMPARE(f->decimali->text(), QString());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("2"));
    QTest::keySequence(f->decimali, QKeySequence::Undo);
    QCOMPARE(f->decimali->text(), QStringLiteral("2"));
}

// Return in the decimals box and Enter, the keypad key, in the name box move focus on to the next
// box. Return in the password box keeps focus where it is.
void TstForm23::enterChain()
{
    start();
    Form23 *f = open();
    type(f->decimali, QStringLiteral("1"));
    QTest::keyClick(f->decimali, Qt::Key_Return);
    QVERIFY(f->NomeUt->hasFocus());
    QCOMPARE(f->decimali->text(), QStringLiteral("1"));
    QTest::keyClicks(f->NomeUt, QStringLiteral("Mario"));
    QTest::keyClick(f->NomeUt, Qt::Key_Enter);
    QVERIFY(f->PassW->hasFocus());
    QCOMPARE(f->NomeUt->text(), QStringLiteral("Mario"));
    QTest::keyClicks(f->PassW, QStringLiteral("x"));
    QTest::keyClick(f->PassW, Qt::Key_Return);
    QVERIFY(f->PassW->hasFocus());
    QCOMPARE(f->PassW->text(), QStringLiteral("x"));
    // Enter saves nothing.
    QVERIFY(Forms::form23().isLoaded());
    QCOMPARE(bytes("Imposta.DAT"), QByteArray());
}

void TstForm23::passwordBoxShowsStars()
{
    start();
    Form23 *f = open();
    type(f->PassW, QStringLiteral("abc"));
    QCOMPARE(f->PassW->echoMode(), QLineEdit::Password);
    // Three characters show as three stars.
    QCOMPARE(f->PassW->displayText(), QStringLiteral("***"));
}

void TstForm23::saveWithLogin()
{
    writeFile("Imposta.DAT", seededSettings().toBytes());
    writeFile("OpzStampa.DAT", seededOptions().toBytes());
    start();
    Form23 *f = open();
    type(f->decimali, QStringLiteral("3"));
    type(f->NomeUt, QStringLiteral("Mario Rossi"));
    // The password gets a trailing blank and is then completed by insert with "è 1", a letter
    // beyond plain ASCII. The hash must therefore be of the whole "Segreto è 1".
    type(f->PassW, QStringLiteral("Segreto "));
    f->PassW->insert(QStringLiteral("è 1"));
    f->accesso->setChecked(true);
    f->verticale->setChecked(true);
    type(f->LineVer, QStringLiteral("60"));
    type(f->lineor, QStringLiteral("40"));
    // QPointer turns null once the dialog object is deleted, which shows it was released and not
    // only hidden.
    QPointer<Form23> closing = f;
    QTest::mouseClick(f->Salva, Qt::LeftButton);

    QVERIFY(dialogs_->messages.isEmpty());
    QVERIFY(!Forms::form23().isLoaded()); // closed and released
    // Deferred deletes are delivered now, so a dialog released with deleteLater is gone before the
    // check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(closing.isNull());

    const QByteArray s = bytes("Imposta.DAT");
    // The offsets below read the 218-byte settings record as 60 + 15 bytes, then 25 of currency
    // text, 2 of decimals, 30 of user name, 10 of clear password, 2 of the login flag, 60 of hash
    // and 14 reserved bytes at the end.
    QCOMPARE(s.size(), 218);
    // The first 60 bytes are written as "0" and blanks, not kept as the seeded 'R's.
    QCOMPARE(s.mid(0, 60), QByteArray("0") + QByteArray(59, ' '));
    QCOMPARE(s.mid(60, 15), QByteArray(15, '2'));
    QCOMPARE(s.mid(75, 25), RecordBuffer::fixedText(QStringLiteral("EURO"), 25));
    // Decimals are stored as a little-endian 16-bit number, so 3 is 03 00.
    QCOMPARE(s.mid(100, 2), QByteArray("\x03\x00", 2));
    QCOMPARE(s.mid(102, 30), QByteArray("Mario Rossi") + QByteArray(19, ' '));
    // The clear password field is blanked, so the new password is kept only as a hash.
    QCOMPARE(s.mid(132, 10), QByteArray(10, ' '));
    // The checked login box is written as -1, with both bytes FF.
    QCOMPARE(s.mid(142, 2), QByteArray("\xff\xff"));
    const QByteArray hash = s.mid(144, 60);
    // A bcrypt hash of cost 12 fills all 60 bytes, with no padding blanks.
    QVERIFY2(hash.startsWith("$2b$12$"), hash.constData());
    QVERIFY(!hash.contains(' '));
    QVERIFY(PasswordHash::check(QStringLiteral("Segreto è 1"), QString::fromLatin1(hash)));
    QVERIFY(!s.contains("Segreto"));
    // The seeded reserved fields, 5 + 5 + 4 bytes, are kept in order.
    QCOMPARE(s.mid(204), QByteArray("44444555556666"));

    const QByteArray o = bytes("OpzStampa.DAT");
    QCOMPARE(o.size(), 55);
    // "1" for vertical, then 60 (3C 00) and 40 (28 00) as little-endian 16-bit line counts. The
    // other 50 bytes are the seeded ones.
    QCOMPARE(o.mid(0, 5), QByteArray("1\x3c\x00\x28\x00", 5));
    QCOMPARE(o.mid(5), seededOptions().toBytes().mid(5));

    const MainModule &mm = MainModule::instance();
    QCOMPARE(mm.Imposta.toBytes(), s);
    QCOMPARE(mm.OpzStampa.toBytes(), o);
    // Three decimals give three places in the amount format.
    QCOMPARE(mm.FormatoImporti, QStringLiteral("#,###,###,##0.000"));
    QVERIFY(mm.PasswordValida(QStringLiteral("Segreto è 1")));
    // The settings file, which holds the hash, is left readable and writable by its owner only.
    QCOMPARE(QFileInfo(dir_.filePath("Imposta.DAT")).permissions() & 0x7077,
             QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    // Shown again: the stored password stays hidden.
    f = open();
    QCOMPARE(f->NomeUt->text(), QStringLiteral("Mario Rossi"));
    QCOMPARE(f->PassW->text(), QString());
    QVERIFY(f->accesso->isChecked());
}

void TstForm23::newDecimalsReachTheCalculationWindow()
{
    start();
    Taeg *t = Forms::taeg().get();
    QVERIFY(t);
    Form23 *f = open();
    type(f->decimali, QStringLiteral("1"));
    QTest::mouseClick(f->Salva, Qt::LeftButton);
    QVERIFY(!Forms::form23().isLoaded());

    // The next amount formatted on the current-account tab has one decimal.
    Forms::taeg().show();
    QLineEdit *box = t->contoCorrente->findChild<QLineEdit *>(QStringLiteral("NumeriD"));
    QVERIFY(box);
    type(box, QStringLiteral("1234567,89"));
    QTest::keyClick(box, Qt::Key_Tab);
    // With one decimal, 1234567,89 rounds to 1.234.567,9: dots group the thousands and a comma
    // comes before the decimal.
    QCOMPARE(box->text(), QStringLiteral("1.234.567,9"));
}

void TstForm23::emptyPasswordKeepsTheAcceptedOne_data()
{
    QTest::addColumn<int>("stored"); // 0 hash, 1 clear in an old record, 2 never written,
                                     // 3 hash with a clear password left beside it
    QTest::addColumn<QString>("accepted");
    QTest::newRow("hash") << 0 << "vecchia";
    QTest::newRow("hash, clear text beside it") << 3 << "vecchia";
    QTest::newRow("clear, old record") << 1 << "chiara";
    // With no record ever written, the empty password is the accepted one, and its hash is what
    // the save stores.
    QTest::newRow("never written") << 2 << "";
}

void TstForm23::emptyPasswordKeepsTheAcceptedOne()
{
    QFETCH(int, stored);
    QFETCH(QString, accepted);
    RecImposta r = seededSettings();
    // Codes 0 and 3 store a hash of "vecchia": 0 blanks the clear field, and 3 keeps the seeded
    // "chiara" beside the hash. Code 1 keeps the seeded record, with its clear password and blank
    // hash.
    if (stored == 0 || stored == 3) {
        r.HashPassword = RecordBuffer::fixedText(PasswordHash::make(QStringLiteral("vecchia")), 60);
        if (stored == 0)
            r.PasswordUtente = QByteArray(10, ' ');
    } else if (stored == 2) {
        r = RecImposta();
    }
    writeFile("Imposta.DAT", r.toBytes());
    start();
    Form23 *f = open();
    // Only the name changes, and the password box is left empty for the save.
    type(f->NomeUt, QStringLiteral("Anna"));
    QTest::mouseClick(f->Salva, Qt::LeftButton);
    QVERIFY(dialogs_->messages.isEmpty());

    const QByteArray s = bytes("Imposta.DAT");
    QCOMPARE(s.size(), 218);
    // The stored hash is written back byte for byte, not made again.
    if (stored == 0 || stored == 3)
        QCOMPARE(s.mid(144, 60), r.HashPassword); // the very same hash
    QCOMPARE(s.mid(132, 10), QByteArray(10, ' ')); // no clear password left
    // The clear "chiara" left beside a hash is dropped too, and for code 1 it survives only as a
    // hash.
    QVERIFY(!s.contains("chiara"));
    QVERIFY(s.mid(144, 60).startsWith("$2b$"));
    MainModule &mm = MainModule::instance();
    // The record is emptied and read back from the file, so PasswordValida checks what was
    // written, not what stayed in memory.
    mm.Imposta = RecImposta();
    mm.leggiImposta();
    QVERIFY(mm.PasswordValida(accepted));
    // A near miss is refused, so the check does not let any text through.
    QVERIFY(!mm.PasswordValida(accepted + QLatin1Char('x')));
}

// Every box is changed, then the dialog is left by Command3D8. Neither file, MainModule's record
// nor the amount format may change, and the next load shows the seeded values again.
void TstForm23::exitWritesNothing()
{
    writeFile("Imposta.DAT", seededSettings().toBytes());
    writeFile("OpzStampa.DAT", seededOptions().toBytes());
    start();
    Form23 *f = open();
    const RecImposta loaded = MainModule::instance().Imposta;
    const QString format = MainModule::instance().FormatoImporti;
    type(f->decimali, QStringLiteral("0"));
    type(f->NomeUt, QStringLiteral("Altro"));
    type(f->PassW, QStringLiteral("nuova"));
    f->accesso->setChecked(true);
    f->verticale->setChecked(true);
    type(f->LineVer, QStringLiteral("10"));
    QTest::mouseClick(f->Command3D8, Qt::LeftButton);

    QVERIFY(!Forms::form23().isLoaded());
    QVERIFY(dialogs_->messages.isEmpty());
    QCOMPARE(bytes("Imposta.DAT"), seededSettings().toBytes());
    QCOMPARE(bytes("OpzStampa.DAT"), seededOptions().toBytes());
    QCOMPARE(MainModule::instance().Imposta.toBytes(), loaded.toBytes());
    QCOMPARE(MainModule::instance().FormatoImporti, format);

    f = open();
    QCOMPARE(f->decimali->text(), QStringLiteral("2"));
    QCOMPARE(f->NomeUt->text(), QStringLiteral("Anna"));
    QCOMPARE(f->LineVer->text(), QStringLiteral("70"));
    // The seeded Orientamento "2" checks orizzontale, although verticale was checked before the
    // exit.
    QVERIFY(f->orizzontale->isChecked());
    QVERIFY(!f->accesso->isChecked());
}

// Each row puts into one box a text the save must refuse, and named is the part of the message
// that names that box. Ł lies outside the code page the record's text uses.
void TstForm23::invalidBoxWritesNothing_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("named");
    QTest::newRow("decimals empty") << "decimali" << "" << "\"nr. decimali\"";
    QTest::newRow("lines empty") << "LineVer" << "" << "stampa verticale";
    QTest::newRow("lines letters") << "LineVer" << "ab" << "stampa verticale";
    QTest::newRow("lines negative") << "lineor" << "-1" << "stampa orizzontale";
    QTest::newRow("lines fraction") << "lineor" << "4," << "stampa orizzontale";
    QTest::newRow("lines blank") << "lineor" << " " << "stampa orizzontale";
    QTest::newRow("name beyond the code page") << "NomeUt" << "Łukasz" << "\"Nome Utente\"";
}

void TstForm23::invalidBoxWritesNothing()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, named);
    writeFile("Imposta.DAT", seededSettings().toBytes());
    writeFile("OpzStampa.DAT", seededOptions().toBytes());
    start();
    Form23 *f = open();
    // A new password and the login flag are set, so that a save that went through would change the
    // settings record.
    type(f->PassW, QStringLiteral("nuova"));
    f->accesso->setChecked(true);
    auto *target = f->findChild<QLineEdit *>(box);
    QVERIFY(target);
    // setText puts the text in without keys, so texts that typing would not give still reach the
    // save's own check.
    target->setText(text);
    const RecImposta imposta = MainModule::instance().Imposta;
    const RecOpzStampa opzioni = MainModule::instance().OpzStampa;
    QTest::mouseClick(f->Salva, Qt::LeftButton);

    // There must be exactly one message: it names the box and says nothing was saved. Both files
    // and both records in memory keep their bytes.
    QCOMPARE(dialogs_->messages.size(), 1);
    const Dialogs::Message &m = dialogs_->messages.first();
    QVERIFY2(m.text.contains(named), qPrintable(m.text));
    QVERIFY(m.text.contains(QStringLiteral("non sono state salvate")));
    QCOMPARE(m.title, QStringLiteral("ATTENZIONE"));
    QCOMPARE(bytes("Imposta.DAT"), seededSettings().toBytes());
    QCOMPARE(bytes("OpzStampa.DAT"), seededOptions().toBytes());
    QCOMPARE(MainModule::instance().Imposta.toBytes(), imposta.toBytes());
    QCOMPARE(MainModule::instance().OpzStampa.toBytes(), opzioni.toBytes());
    // The window stays open on the box to correct.
    QCOMPARE(Forms::form23().get(), f);
    QVERIFY(target->hasFocus());
    QCOMPARE(ends_, 0);
}

// An empty formato means the save leaves the amount format as it was. The rows expect it rebuilt
// for 0, 2 and 4 decimals and kept for 5, 32767 and negative counts. Line counts run to both ends
// of a signed 16-bit number, -32768 and 32767.
void TstForm23::numbersOfTheRecordAreSavedAsShown_data()
{
    QTest::addColumn<int>("decimali");
    QTest::addColumn<int>("verticale");
    QTest::addColumn<int>("orizzontale");
    QTest::addColumn<QString>("formato"); // empty: the format stays as it was
    QTest::newRow("4 decimals") << 4 << 70 << 45 << "#,###,###,##0.0000";
    QTest::newRow("5 decimals") << 5 << 70 << 45 << "";
    QTest::newRow("largest count of decimals") << 32767 << 70 << 45 << "";
    QTest::newRow("100 vertical lines") << 2 << 100 << 45 << "#,###,###,##0.00";
    QTest::newRow("258 horizontal lines") << 2 << 70 << 258 << "#,###,###,##0.00";
    QTest::newRow("largest line counts") << 0 << 32767 << 32767 << "#,###,###,##0";
    QTest::newRow("-1 decimals") << -1 << 70 << 45 << "";
    QTest::newRow("-14953 decimals") << -14953 << 70 << 45 << "";
    QTest::newRow("negative line counts") << 2 << -3 << -32768 << "#,###,###,##0.00";
}

// Numbers a record holds beyond what can be typed are shown whole and saved
// as they stand.
void TstForm23::numbersOfTheRecordAreSavedAsShown()
{
    // The numbers go into the records through qint16. The boxes must show them in full, even
    // outside the ranges typing allows.
    QFETCH(int, decimali);
    QFETCH(int, verticale);
    QFETCH(int, orizzontale);
    QFETCH(QString, formato);
    RecImposta r = seededSettings();
    r.Decimali = qint16(decimali);
    writeFile("Imposta.DAT", r.toBytes());
    RecOpzStampa o = seededOptions();
    o.RighePaginaVerticale = qint16(verticale);
    o.RighePagina = qint16(orizzontale);
    writeFile("OpzStampa.DAT", o.toBytes());
    start();
    Form23 *f = open();
    QCOMPARE(f->decimali->text(), QString::number(decimali));
    QCOMPARE(f->LineVer->text(), QString::number(verticale));
    QCOMPARE(f->lineor->text(), QString::number(orizzontale));
    // A marker format shows whether the save rebuilt the format or left it alone.
    MainModule::instance().FormatoImporti = QStringLiteral("prima");
    QTest::mouseClick(f->Salva, Qt::LeftButton);

    QVERIFY(dialogs_->messages.isEmpty());
    QVERIFY(!Forms::form23().isLoaded());
    const QByteArray s = bytes("Imposta.DAT");
    QCOMPARE(RecImposta::fromBytes(s).Decimali, qint16(decimali));
    const RecOpzStampa scritto = RecOpzStampa::fromBytes(bytes("OpzStampa.DAT"));
    QCOMPARE(scritto.RighePaginaVerticale, qint16(verticale));
    QCOMPARE(scritto.RighePagina, qint16(orizzontale));
    QCOMPARE(MainModule::instance().FormatoImporti, formato.isEmpty() ? QStringLiteral("prima") : formato);
}

void TstForm23::fileThatCannotBeWritten_data()
{
    QTest::addColumn<bool>("folderGone");
    QTest::newRow("data folder removed") << true;
    QTest::newRow("settings name taken by a folder") << false;
}

void TstForm23::fileThatCannotBeWritten()
{
    QFETCH(bool, folderGone);
    writeFile("Imposta.DAT", seededSettings().toBytes());
    writeFile("OpzStampa.DAT", seededOptions().toBytes());
    start();
    Form23 *f = open();
    const MainModule &mm = MainModule::instance();
    const RecImposta imposta = mm.Imposta;
    const QString format = mm.FormatoImporti;
    // The files are made unwritable only after the dialog has loaded, so loading goes through and
    // only the save fails.
    if (folderGone) {
        QVERIFY(QDir(dir_.path()).removeRecursively());
    } else {
        QVERIFY(QFile::remove(dir_.filePath("Imposta.DAT")));
        QVERIFY(QDir(dir_.path()).mkdir(QStringLiteral("Imposta.DAT")));
    }
    type(f->decimali, QStringLiteral("1"));
    type(f->lineor, QStringLiteral("30"));
    QTest::mouseClick(f->Salva, Qt::LeftButton);

    QCOMPARE(dialogs_->messages.size(), 1);
    const QString text = dialogs_->messages.first().text;
    QVERIFY2(text.contains(QStringLiteral("non si può scrivere")), qPrintable(text));
    QVERIFY2(text.contains(dir_.filePath("Imposta.DAT")), qPrintable(text));
    // The system's own reason follows the name.
    QVERIFY2(text.contains(folderGone ? QStringLiteral("No such file or directory")
                                      : QStringLiteral("non è un file ordinario")),
             qPrintable(text));
    // With the folder gone both files fail and both are named. With only the settings name taken,
    // the print options are still written.
    QCOMPARE(text.contains(QStringLiteral("OpzStampa.DAT")), folderGone);

    // The settings record stays as the file has it; the format too.
    QCOMPARE(mm.Imposta.toBytes(), imposta.toBytes());
    QCOMPARE(mm.FormatoImporti, format);
    // The options record in memory takes the new 30 only when its file was written; otherwise it
    // keeps the seeded 45.
    QCOMPARE(mm.OpzStampa.RighePagina, qint16(folderGone ? 45 : 30));
    // 30 is 1E 00 in the two bytes at offset 3, which hold the horizontal line count.
    if (!folderGone)
        QCOMPARE(bytes("OpzStampa.DAT").mid(3, 2), QByteArray("\x1e\x00", 2));
    // The program goes on, the window open for another try.
    QCOMPARE(Forms::form23().get(), f);
    QCOMPARE(ends_, 0);
    QVERIFY(main_->isVisible());
}

// A settings file beyond the process's limit on file sizes (ulimit -f) is a
// file that cannot be written: the program says so and goes on, as it
// ignores the signal that such a write sends (it does so first thing at
// start).
void TstForm23::fileSizeLimitIsAWriteFailure()
{
    // The boxes are changed before the limit drops, so the save's writes are the only ones made
    // under it.
    writeFile("Imposta.DAT", seededSettings().toBytes());
    writeFile("OpzStampa.DAT", seededOptions().toBytes());
    start();
    Form23 *f = open();
    type(f->decimali, QStringLiteral("1"));
    type(f->lineor, QStringLiteral("30"));

    // Writing past RLIMIT_FSIZE raises SIGXFSZ, whose default action ends the process. With the
    // signal ignored the write fails with EFBIG instead, so this call must come before the limit
    // is lowered.
    ignoraLimiteDimensioneFile();
    rlimit saved{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 100; // room for the print options (55 bytes), not the settings (218)
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    QTest::mouseClick(f->Salva, Qt::LeftButton);
    // The limit is restored straight after the click, before any check can return from the test
    // while it is still lowered.
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &saved), 0);

    QCOMPARE(ends_, 0);
    QCOMPARE(dialogs_->messages.size(), 1);
    const QString text = dialogs_->messages.first().text;
    QVERIFY2(text.contains(QStringLiteral("non si può scrivere")), qPrintable(text));
    QVERIFY2(text.contains(dir_.filePath("Imposta.DAT")), qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("OpzStampa.DAT")), qPrintable(text));
    // The settings file keeps its old bytes whole, not a start cut at the limit. The 55-byte
    // options file fits the limit and takes the new 30.
    QCOMPARE(bytes("Imposta.DAT"), seededSettings().toBytes());
    QCOMPARE(bytes("OpzStampa.DAT").size(), 55);
    QCOMPARE(bytes("OpzStampa.DAT").mid(3, 2), QByteArray("\x1e\x00", 2));
    // Only the four data files remain, hidden files included, so the failed write leaves nothing
    // else in the folder.
    QCOMPARE(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList({QStringLiteral("Imposta.DAT"), QStringLiteral("NRectassiU.dat"), QStringLiteral("NtassiU.dat"),
                          QStringLiteral("OpzStampa.DAT")}));
    QCOMPARE(Forms::form23().get(), f);
}

void TstForm23::saveFailureGivesTheReasonInWordsForTheUser_data()
{
    QTest::addColumn<QString>("cause");
    QTest::newRow("settings name taken by a folder") << "folder";
    QTest::newRow("settings name taken by a link to a file") << "link to a file";
    QTest::newRow("settings name taken by a link that points nowhere") << "link that points nowhere";
    QTest::newRow("settings name taken by a named pipe") << "named pipe";
    QTest::newRow("file-size limit") << "file-size limit";
    QTest::newRow("data folder removed") << "folder removed";
}

// A file that the save cannot write is named with the reason in words for
// the user, the system's own or that the name is not a regular file, and
// nothing else: no text of the program's inner workings reaches the message.
void TstForm23::saveFailureGivesTheReasonInWordsForTheUser()
{
    // Each row makes the settings file unwritable in its own way after the dialog has loaded. The
    // message text is expected in full, so nothing may be added to it.
    QFETCH(QString, cause);
    writeFile("Imposta.DAT", seededSettings().toBytes());
    writeFile("OpzStampa.DAT", seededOptions().toBytes());
    start();
    Form23 *f = open();
    type(f->decimali, QStringLiteral("1"));
    // Paths in the message use the platform's separators.
    const QString settings = QDir::toNativeSeparators(dir_.filePath("Imposta.DAT"));
    const QString options = QDir::toNativeSeparators(dir_.filePath("OpzStampa.DAT"));
    // system gives the C library's wording for an error number, in the local encoding, as the
    // message must quote it.
    const auto system = [](int error) { return QString::fromLocal8Bit(std::strerror(error)); };
    const auto cannot = [](const QString &path, const QString &reason) {
        return QStringLiteral("Il file \"%1\" non si può scrivere:\n%2").arg(path, reason);
    };
    // The path is named once, by the message.
    const QString notRegular = QStringLiteral("non è un file ordinario");
    // oneFile ends a message that names one file. A message naming both files ends with the plural
    // sentence instead.
    const QString oneFile = QStringLiteral("\n\nLe impostazioni di questo file non sono cambiate.");

    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    QString expected;
    rlimit saved{};
    // The limit is read on every path, so restoring it after the click changes nothing where it
    // was not lowered.
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    if (cause == QLatin1String("folder removed")) {
        // Both files fail with ENOENT, each named in turn, settings first.
        QVERIFY(QDir(dir_.path()).removeRecursively());
        expected = cannot(settings, system(ENOENT)) + QStringLiteral("\n\n") + cannot(options, system(ENOENT))
            + QStringLiteral("\n\nLe impostazioni di questi file non sono cambiate.");
    } else if (cause == QLatin1String("file-size limit")) {
        ignoraLimiteDimensioneFile();
        rlimit small = saved;
        small.rlim_cur = 100; // room for the print options (55 bytes), not the settings (218)
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
        expected = cannot(settings, system(EFBIG)) + oneFile;
    } else {
        QVERIFY(QFile::remove(dir_.filePath("Imposta.DAT")));
        const QByteArray where = QFile::encodeName(dir_.filePath("Imposta.DAT"));
        const QString target = elsewhere.filePath(QStringLiteral("bersaglio"));
        if (cause == QLatin1String("folder")) {
            QVERIFY(QDir(dir_.path()).mkdir(QStringLiteral("Imposta.DAT")));
        } else if (cause == QLatin1String("named pipe")) {
            QCOMPARE(::mkfifo(where.constData(), 0600), 0);
        } else {
            // For "link to a file" an empty target is made, and the temporary QFile closes it at
            // the end of the statement. For a link that points nowhere, no target is made.
            if (cause == QLatin1String("link to a file"))
                QVERIFY(QFile(target).open(QIODevice::WriteOnly));
            QVERIFY(QFile::link(target, dir_.filePath("Imposta.DAT")));
        }
        // A folder, a pipe and either kind of link all give the same not-regular reason.
        expected = cannot(settings, notRegular) + oneFile;
    }
    QTest::mouseClick(f->Salva, Qt::LeftButton);
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &saved), 0);

    QCOMPARE(ends_, 0);
    QCOMPARE(dialogs_->messages.size(), 1);
    QCOMPARE(dialogs_->messages.first().text, expected);
    QCOMPARE(dialogs_->messages.first().title, QStringLiteral("ATTENZIONE"));
    QCOMPARE(Forms::form23().get(), f);
}

// Rows with an empty shown expect the text refused whole. "2" and "3" are allowed decimals and
// "60" and "7" allowed line counts, while "9", "-1", " 3", letters, "-5" and "4," are refused.
void TstForm23::pastesKeepTheBoxRule_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("way"); // Shift+Insert, the context menu's paste, a drop
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("decimals, Shift+Insert of 9") << "decimali" << "shift+insert" << "9" << "";
    QTest::newRow("decimals, menu paste of 9") << "decimali" << "paste" << "9" << "";
    QTest::newRow("decimals, drop of -1") << "decimali" << "drop" << "-1" << "";
    QTest::newRow("decimals, menu paste of a blank and 3") << "decimali" << "paste" << " 3" << "";
    QTest::newRow("decimals, Shift+Insert of 2") << "decimali" << "shift+insert" << "2" << "2";
    QTest::newRow("decimals, drop of 3") << "decimali" << "drop" << "3" << "3";
    QTest::newRow("vertical lines, Shift+Insert of letters") << "LineVer" << "shift+insert" << "ab" << "";
    QTest::newRow("vertical lines, menu paste of -5") << "LineVer" << "paste" << "-5" << "";
    QTest::newRow("vertical lines, drop of a fraction") << "LineVer" << "drop" << "4," << "";
    QTest::newRow("horizontal lines, Shift+Insert of 60") << "lineor" << "shift+insert" << "60" << "60";
    QTest::newRow("horizontal lines, menu paste of 7") << "lineor" << "paste" << "7" << "7";
}

// A text that arrives in a number box otherwise than by a typed key keeps
// the box's rule as a typed one does: 0 to 3 decimals, 0 to 99 lines.
void TstForm23::pastesKeepTheBoxRule()
{
    // The box is emptied first, so the text that arrives replaces nothing and shown is the whole
    // result.
    QFETCH(QString, box);
    QFETCH(QString, way);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    writeFile("Imposta.DAT", seededSettings().toBytes());
    writeFile("OpzStampa.DAT", seededOptions().toBytes());
    start();
    Form23 *f = open();
    auto *target = f->findChild<QLineEdit *>(box);
    QVERIFY(target);
    type(target, QString()); // emptied with Backspace
    QCOMPARE(target->text(), QString());

    QGuiApplication::clipboard()->setText(text);
    if (way == QLatin1String("shift+insert")) {
        QTest::keyClick(target, Qt::Key_Insert, Qt::ShiftModifier);
    } else if (way == QLatin1String("paste")) {
        target->paste(); // what the context menu's paste runs
    } else {
        // A drag is played as enter, move and drop events carrying the text as MIME data, all at
        // one point inside the box. The enter must be accepted, or no drop is offered.
        QMimeData data;
        data.setText(text);
        QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QVERIFY(enter.isAccepted());
        QDragMoveEvent move(QPoint(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
        QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
    }
    QCOMPARE(target->text(), shown);

    QTest::mouseClick(f->Salva, Qt::LeftButton);
    // A refused text leaves the box empty, and the save refuses an empty box with a message and
    // leaves the files untouched.
    if (shown.isEmpty()) {
        QCOMPARE(dialogs_->messages.size(), 1);
        QVERIFY(dialogs_->messages.first().text.contains(QStringLiteral("non sono state salvate")));
        QCOMPARE(bytes("Imposta.DAT"), seededSettings().toBytes());
        QCOMPARE(bytes("OpzStampa.DAT"), seededOptions().toBytes());
        return;
    }
    QVERIFY(dialogs_->messages.isEmpty());
    const RecImposta imposta = RecImposta::fromBytes(bytes("Imposta.DAT"));
    const RecOpzStampa opzioni = RecOpzStampa::fromBytes(bytes("OpzStampa.DAT"));
    // The value is read back from the field the box fills and compared with the text the box
    // showed.
    const qint16 saved = box == QLatin1String("decimali") ? imposta.Decimali
        : box == QLatin1String("LineVer")                 ? opzioni.RighePaginaVerticale
                                                          : opzioni.RighePagina;
    QCOMPARE(saved, qint16(shown.toInt()));
}

// saved -99999 marks a refusal. Traced from the end of the text: 258 less one digit is 25, within
// 0 to 99, and 258 untouched is saved whole. 1000 less one digit is 100, over 99. -14953 less one
// is -1495, and -1 or -3 less one is "-", all refused. -1 with both characters off and 3 typed
// gives 3.
void TstForm23::editedNumbersOfTheRecordKeepTheRule_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("stored");     // the record's number
    QTest::addColumn<int>("backspaces"); // from the end of the text
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("saved");      // -99999: refused with a message
    QTest::newRow("decimals -14953, one digit off") << "decimali" << -14953 << 1 << "" << -99999;
    QTest::newRow("decimals -1, minus left") << "decimali" << -1 << 1 << "" << -99999;
    QTest::newRow("decimals -1, all off and 3 typed") << "decimali" << -1 << 2 << "3" << 3;
    QTest::newRow("decimals 5, 1 typed") << "decimali" << 5 << 1 << "1" << 1;
    QTest::newRow("vertical lines 258, one digit off") << "LineVer" << 258 << 1 << "" << 25;
    QTest::newRow("vertical lines 258, nothing off") << "LineVer" << 258 << 0 << "" << 258;
    QTest::newRow("horizontal lines -3, minus left") << "lineor" << -3 << 1 << "" << -99999;
    QTest::newRow("horizontal lines 1000, one digit off") << "lineor" << 1000 << 1 << "" << -99999;
}

// A record's number is saved as it stands only while the box shows it
// unchanged; once edited, the text keeps the box's rule.
void TstForm23::editedNumbersOfTheRecordKeepTheRule()
{
    QFETCH(QString, box);
    QFETCH(int, stored);
    QFETCH(int, backspaces);
    QFETCH(QString, typed);
    QFETCH(int, saved);
    RecImposta r = seededSettings();
    RecOpzStampa o = seededOptions();
    if (box == QLatin1String("decimali"))
        r.Decimali = qint16(stored);
    else if (box == QLatin1String("LineVer"))
        o.RighePaginaVerticale = qint16(stored);
    else
        o.RighePagina = qint16(stored);
    writeFile("Imposta.DAT", r.toBytes());
    writeFile("OpzStampa.DAT", o.toBytes());
    start();
    Form23 *f = open();
    auto *target = f->findChild<QLineEdit *>(box);
    QVERIFY(target);
    QCOMPARE(target->text(), QString::number(stored));
    target->setFocus(Qt::OtherFocusReason);
    // end(false) puts the cursor after the last character without a selection, so each Backspace
    // takes one character from the end.
    target->end(false);
    for (int i = 0; i < backspaces; ++i)
        QTest::keyClick(target, Qt::Key_Backspace);
    QTest::keyClicks(target, typed);
    QTest::mouseClick(f->Salva, Qt::LeftButton);

    if (saved == -99999) {
        QCOMPARE(dialogs_->messages.size(), 1);
        QVERIFY(dialogs_->messages.first().text.contains(QStringLiteral("non sono state salvate")));
        QCOMPARE(bytes("Imposta.DAT"), r.toBytes());
        QCOMPARE(bytes("OpzStampa.DAT"), o.toBytes());
        // The box to correct keeps the focus.
        QVERIFY(target->hasFocus());
        return;
    }
    QVERIFY2(dialogs_->messages.isEmpty(), qPrintable(dialogs_->messages.value(0).text));
    const RecImposta imposta = RecImposta::fromBytes(bytes("Imposta.DAT"));
    const RecOpzStampa opzioni = RecOpzStampa::fromBytes(bytes("OpzStampa.DAT"));
    const qint16 written = box == QLatin1String("decimali") ? imposta.Decimali
        : box == QLatin1String("LineVer")                   ? opzioni.RighePaginaVerticale
                                                            : opzioni.RighePagina;
    QCOMPARE(written, qint16(saved));
}

QTEST_MAIN(TstForm23)
#include "tst_form23.moc"
