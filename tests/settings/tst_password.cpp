/*
 * Tests the login dialog that start-up shows before the calculation window. The fixture gives each
 * test a temporary data folder. `init` writes a settings record into it that asks for the login.
 * `start` queues a script that drives the `passWord` dialog when it opens, then runs
 * `Startup::run`. After start-up returns, each test checks the messages collected by the scripted
 * dialogs, the fixture's `ends_` count, `ProgramEnd::requested()`, and whether the `Taeg` form was
 * loaded. A test that needs a different record must rewrite `Imposta.DAT` before calling `start`,
 * because start-up reads it while running.
 */
#include "app/Forms.h"
#include "app/MDIForm1.h"
#include "app/Startup.h"
#include "app/Taeg.h"
#include "common/RecordBuffer.h"
#include "common/Twips.h"
#include "rates/RateTable.h"
#include "settings/passWord.h"
#include "shell/MainModule.h"
#include "shell/PasswordHash.h"
#include "shell/ProgramEnd.h"
#include "support/ProgramFixture.h"
#include "support/ScriptedDialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <memory>

// The login at start-up: the dialog is answered by scripts that type into it
// and press its keys and buttons, on a temporary data folder whose settings
// ask for the login.
class TstPassWord : public ProgramFixture
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void dialog();
    void notAskedWithoutTheFlag_data();
    void notAskedWithoutTheFlag();
    void rightAtTheFirstTry();
    void threeFailuresThenSuccess();
    void fourFailuresEndTheProgram();
    void nameInAnotherCase_data();
    void nameInAnotherCase();
    void blanksAtTheEndsOfTheName_data();
    void blanksAtTheEndsOfTheName();
    void wrongPasswordKeepsTheName();
    void enterInTheNameBoxChecksAtOnce();
    void enterOnCancelCancels();
    void cancelling_data();
    void cancelling();
    void neverDoneEndsTheProgram();
    void clearPasswordOfAnOldRecord();
    void unwrittenNameMatchesNothing();
    void hashOfAnOutOfRangeCostIsRefused();

private:
    using Script = std::function<void(passWord *)>;
    void writeSettings(const QString &name, const QString &password, bool hashed = true);
    void start(const Script &script);
    static void tryLogin(passWord *d, const QString &name, const QString &password);
    QStringList messageTexts() const;

};

// Every test begins with a fresh folder and a hashed record for Mario with password Segreto1, so
// tests that want other settings overwrite it afterwards.
void TstPassWord::init()
{
    startFixture();
    writeSettings(QStringLiteral("Mario"), QStringLiteral("Segreto1"));
}

void TstPassWord::cleanup()
{
    stopFixture();
}

// Fills the fixed-width fields of a settings record: the name in 30 bytes, the hash in 60 and a
// clear password in 10. Exactly one form of the password is written and the other is blank, so the
// hashed and clear checks can be reached separately.
void TstPassWord::writeSettings(const QString &name, const QString &password, bool hashed)
{
    RecImposta r;
    r.NomeUtente = RecordBuffer::fixedText(name, 30);
    // -1 is the flag value that makes start-up ask for the login; the values 0, 1 and -2 tested
    // below do not.
    r.AccessoConPassword = -1;
    if (hashed) {
        r.HashPassword = RecordBuffer::fixedText(PasswordHash::make(password), 60);
        r.PasswordUtente = QByteArray(10, ' ');
    } else {
        r.HashPassword = QByteArray(60, ' ');
        r.PasswordUtente = RecordBuffer::fixedText(password, 10);
    }
    QFile f(dir_.filePath(QStringLiteral("Imposta.DAT")));
    // Truncate replaces the whole file, so the record written in `init` does not survive when a
    // test calls this again.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(r.toBytes());
}

// The script must be queued before `Startup::run`, because the dialog is opened and answered from
// inside that call.
void TstPassWord::start(const Script &script)
{
    dialogs_->dialogScripts.enqueue([this, script](QDialog *d) {
        auto *login = qobject_cast<passWord *>(d);
        QVERIFY(login);
        // Nothing after the main window's own load has run yet.
        QVERIFY(!Forms::taeg().isLoaded());
        // Waiting until the dialog is active makes the key clicks reach its widgets rather than
        // another window.
        QVERIFY(QTest::qWaitForWindowActive(login));
        script(login);
    });
    main_ = Startup::run();
    // Exactly one dialog, the login, runs during start-up. Any extra dialog fails here.
    QCOMPARE(dialogs_->dialogsRun, QList<QString>{QStringLiteral("passWord")});
}

// One call is one attempt. Selecting everything and pressing Backspace empties each box first, so
// the typed text replaces what an earlier attempt left. An empty string leaves the box empty.
void TstPassWord::tryLogin(passWord *d, const QString &name, const QString &password)
{
    d->txtUserName->setFocus(Qt::OtherFocusReason);
    d->txtUserName->selectAll();
    QTest::keyClick(d->txtUserName, Qt::Key_Backspace);
    QTest::keyClicks(d->txtUserName, name);
    d->txtPassword->setFocus(Qt::OtherFocusReason);
    d->txtPassword->selectAll();
    QTest::keyClick(d->txtPassword, Qt::Key_Backspace);
    QTest::keyClicks(d->txtPassword, password);
    // Clicking OK rather than pressing a key makes the dialog check the name and password once.
    QTest::mouseClick(d->cmdOK, Qt::LeftButton);
}

// Returns the message texts in the order they were shown, so tests can compare the whole sequence.
QStringList TstPassWord::messageTexts() const
{
    QStringList texts;
    for (const Dialogs::Message &m : dialogs_->messages)
        texts << m.text;
    return texts;
}

// Checks the look and setup of the dialog, then logs in correctly so start-up goes on and nothing
// ends.
void TstPassWord::dialog()
{
    start([](passWord *d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Pelvaro 2003 - PassWord"));
        QVERIFY(d->isWindow());
        QVERIFY(d->parentWidget() == nullptr); // not a child of the main window
        QCOMPARE(d->windowModality(), Qt::ApplicationModal);
        QVERIFY(!(d->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint
                                      | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        // The size is given in twips and converted, and minimum equal to maximum means the dialog
        // cannot be resized.
        QCOMPARE(d->size(), QSize(Twips::toPixels(3750), Twips::toPixels(1545)));
        QCOMPARE(d->minimumSize(), d->maximumSize());
        // Centred on the screen.
        const QPoint off = d->frameGeometry().center() - d->screen()->availableGeometry().center();
        // A tolerance of two pixels allows for rounding when halving odd sizes; on failure, the
        // offset is printed as x,y.
        QVERIFY2(off.manhattanLength() <= 2, qPrintable(QStringLiteral("%1,%2").arg(off.x()).arg(off.y())));
        QCOMPARE(d->lblLabels_0->text(), QStringLiteral("&Nome utente:"));
        QCOMPARE(d->lblLabels_0->buddy(), d->txtUserName);
        QCOMPARE(d->lblLabels_1->text(), QStringLiteral("&Password:"));
        QCOMPARE(d->lblLabels_1->buddy(), d->txtPassword);
        QCOMPARE(d->cmdOK->text(), QStringLiteral("OK"));
        QVERIFY(d->cmdOK->isDefault());
        QCOMPARE(d->cmdCancel->text(), QStringLiteral("Annulla"));
        // The attempt counter starts at zero before anything is typed.
        QCOMPARE(d->Tentativi, 0);
        QVERIFY(d->txtUserName->text().isEmpty());
        QTest::keyClicks(d->txtPassword, QStringLiteral("abc"));
        // The password box echoes one asterisk for each typed character: three letters show as
        // three stars.
        QCOMPARE(d->txtPassword->displayText(), QStringLiteral("***"));
        // The tab order of the table.
        QCOMPARE(d->txtUserName->nextInFocusChain()->nextInFocusChain(), d->txtPassword);
        tryLogin(d, QStringLiteral("Mario"), QStringLiteral("Segreto1"));
    });
    QCOMPARE(ends_, 0);
}

void TstPassWord::notAskedWithoutTheFlag_data()
{
    QTest::addColumn<int>("flag");
    QTest::newRow("0") << 0;
    QTest::newRow("1") << 1;
    QTest::newRow("-2") << -2;
}

// Rewrites only the login flag in the record from `init`, as a 16-bit little-endian value at
// offset 142. For example, -2 becomes 0xFFFE and is written as the bytes FE then FF. With no flag
// value other than -1, no dialog runs and `Taeg` loads.
void TstPassWord::notAskedWithoutTheFlag()
{
    QFETCH(int, flag);
    QFile f(dir_.filePath(QStringLiteral("Imposta.DAT")));
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.seek(142));
    const qint16 v = qint16(flag);
    f.write(QByteArray(1, char(v & 0xff)) + QByteArray(1, char((v >> 8) & 0xff)));
    f.close();
    main_ = Startup::run();
    QVERIFY(dialogs_->dialogsRun.isEmpty());
    QVERIFY(Forms::taeg().isLoaded());
}

// A correct first try closes the dialog as accepted, shows no message, and lets the main window
// appear.
void TstPassWord::rightAtTheFirstTry()
{
    QPointer<passWord> shown;
    start([&shown](passWord *d) {
        shown = d;
        tryLogin(d, QStringLiteral("Mario"), QStringLiteral("Segreto1"));
        QVERIFY(d->isHidden());
        QCOMPARE(d->result(), int(QDialog::Accepted));
    });
    QVERIFY(dialogs_->messages.isEmpty());
    QCOMPARE(ends_, 0);
    QVERIFY(!ProgramEnd::requested());
    QVERIFY(Forms::taeg().isLoaded());
    QVERIFY(main_->isVisible());
}

// Three failures keep the dialog open with the counter at 3. A following success does not raise
// the counter, and start-up goes on.
void TstPassWord::threeFailuresThenSuccess()
{
    start([](passWord *d) {
        // The three failures are a wrong name, a password in the wrong case, and an empty
        // password, each with its own message.
        tryLogin(d, QStringLiteral("Luigi"), QStringLiteral("Segreto1"));
        tryLogin(d, QStringLiteral("Mario"), QStringLiteral("segreto1"));
        tryLogin(d, QStringLiteral("Mario"), QString());
        QCOMPARE(d->Tentativi, 3);
        QVERIFY(d->isVisible());
        tryLogin(d, QStringLiteral("Mario"), QStringLiteral("Segreto1"));
        QCOMPARE(d->Tentativi, 3);
    });
    QCOMPARE(messageTexts(), QStringList({"Nome utente non valido. Riprovare", "Password non valida. Riprovare",
                                          "Password non valida. Riprovare"}));
    // Every per-try message uses the title "Accesso", an OK button and no icon.
    for (const Dialogs::Message &m : dialogs_->messages) {
        QCOMPARE(m.title, QStringLiteral("Accesso"));
        QCOMPARE(m.buttons, Dialogs::Ok);
        QCOMPARE(m.icon, Dialogs::NoIcon);
    }
    QCOMPARE(ends_, 0);
    QVERIFY(Forms::taeg().isLoaded());
}

// The fourth failure hides the dialog, adds a final error message after the four per-try ones,
// ends the program once, and leaves `Taeg` unloaded.
void TstPassWord::fourFailuresEndTheProgram()
{
    start([](passWord *d) {
        tryLogin(d, QStringLiteral("Mario"), QStringLiteral("no"));
        // A lower-case name counts as a failed try like a wrong password does.
        tryLogin(d, QStringLiteral("mario"), QStringLiteral("Segreto1"));
        tryLogin(d, QStringLiteral("Mario"), QStringLiteral("no"));
        QVERIFY(d->isVisible());
        tryLogin(d, QStringLiteral("Mario"), QStringLiteral("ancora no"));
        QCOMPARE(d->Tentativi, 4);
        QVERIFY(d->isHidden());
    });
    QCOMPARE(messageTexts(),
             QStringList({"Password non valida. Riprovare", "Nome utente non valido. Riprovare",
                          "Password non valida. Riprovare", "Password non valida. Riprovare",
                          "Tentativo di aprire il programma fallito!!!"}));
    const Dialogs::Message &last = dialogs_->messages.last();
    QCOMPARE(last.title, QStringLiteral("Errore"));
    QCOMPARE(last.buttons, Dialogs::Ok);
    QCOMPARE(last.icon, Dialogs::NoIcon);
    QCOMPARE(ends_, 1);
    QVERIFY(ProgramEnd::requested());
    // The calculation window is never loaded.
    QVERIFY(!Forms::taeg().isLoaded());
}

void TstPassWord::nameInAnotherCase_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("other case") << "mario";
    QTest::newRow("all capitals") << "MARIO";
    QTest::newRow("a blank inside") << "Ma rio";
}

// The name is compared case-sensitively, and blanks inside it matter. A refused name empties and
// focuses the name box but keeps the password, and the counter goes to 1.
void TstPassWord::nameInAnotherCase()
{
    QFETCH(QString, name);
    start([&name](passWord *d) {
        // The right password: only the name is refused, and the password is
        // not looked at.
        tryLogin(d, name, QStringLiteral("Segreto1"));
        QCOMPARE(d->txtUserName->text(), QString());
        QVERIFY(d->txtUserName->hasFocus());
        QCOMPARE(d->txtPassword->text(), QStringLiteral("Segreto1"));
        QCOMPARE(d->Tentativi, 1);
        QVERIFY(d->isVisible());
        tryLogin(d, QStringLiteral("Mario"), QStringLiteral("Segreto1"));
    });
    QCOMPARE(messageTexts(), QStringList{"Nome utente non valido. Riprovare"});
    QVERIFY(Forms::taeg().isLoaded());
}

void TstPassWord::blanksAtTheEndsOfTheName_data()
{
    QTest::addColumn<QString>("stored"); // as the settings dialog saved it, as typed
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("saved with a blank before, typed so") << " Mario" << " Mario" << true;
    QTest::newRow("saved with a blank before, typed without") << " Mario" << "Mario" << true;
    QTest::newRow("saved with blanks around, typed so") << "  Mario " << "  Mario " << true;
    QTest::newRow("saved plain, typed with a blank before") << "Mario" << " Mario" << true;
    QTest::newRow("saved plain, typed with a blank after") << "Mario" << "Mario " << true;
    QTest::newRow("blanks inside count") << "Mario Rossi" << "Mario  Rossi" << false;
}

// The name is compared without the blanks at either end, the stored one and
// the typed one alike.
void TstPassWord::blanksAtTheEndsOfTheName()
{
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    writeSettings(stored, QStringLiteral("Segreto1"));
    start([&](passWord *d) {
        tryLogin(d, typed, QStringLiteral("Segreto1"));
        QCOMPARE(d->isHidden(), accepted);
        if (!accepted)
            QTest::keyClick(d->txtPassword, Qt::Key_Escape);
    });
    QCOMPARE(messageTexts().isEmpty(), accepted);
    QCOMPARE(ends_, accepted ? 0 : 1);
    QCOMPARE(Forms::taeg().isLoaded(), accepted);
}

// After a wrong password, the name is kept and the whole password is selected in the focused box.
// Typing replaces it, and Return there acts as OK through the default button.
void TstPassWord::wrongPasswordKeepsTheName()
{
    start([](passWord *d) {
        tryLogin(d, QStringLiteral("Mario"), QStringLiteral("Sbagliata"));
        QCOMPARE(d->txtUserName->text(), QStringLiteral("Mario"));
        QVERIFY(d->txtPassword->hasFocus());
        QCOMPARE(d->txtPassword->text(), QStringLiteral("Sbagliata"));
        QCOMPARE(d->txtPassword->selectedText(), QStringLiteral("Sbagliata"));
        // Typing replaces the whole password.
        QTest::keyClicks(d->txtPassword, QStringLiteral("Segreto1"));
        QCOMPARE(d->txtPassword->text(), QStringLiteral("Segreto1"));
        QTest::keyClick(d->txtPassword, Qt::Key_Return);
        QVERIFY(d->isHidden());
    });
    QCOMPARE(messageTexts(), QStringList{"Password non valida. Riprovare"});
    QCOMPARE(ends_, 0);
}

// Return in the name box checks the login at once, even with the password box empty, and counts as
// an attempt. The keypad Enter key does the same.
void TstPassWord::enterInTheNameBoxChecksAtOnce()
{
    start([](passWord *d) {
        d->txtUserName->setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(d->txtUserName, QStringLiteral("Mario"));
        QTest::keyClick(d->txtUserName, Qt::Key_Return); // the password box is still empty
        QCOMPARE(d->Tentativi, 1);
        QTest::keyClicks(d->txtPassword, QStringLiteral("Segreto1"));
        d->txtUserName->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(d->txtUserName, Qt::Key_Enter);
        QVERIFY(d->isHidden());
    });
    QCOMPARE(messageTexts(), QStringList{"Password non valida. Riprovare"});
    QVERIFY(Forms::taeg().isLoaded());
}

// With Cancel focused, Return cancels rather than triggering the default OK. No message is shown,
// and the program ends.
void TstPassWord::enterOnCancelCancels()
{
    start([](passWord *d) {
        QTest::keyClicks(d->txtUserName, QStringLiteral("Mario"));
        QTest::keyClicks(d->txtPassword, QStringLiteral("Segreto1"));
        d->cmdCancel->setFocus(Qt::TabFocusReason);
        QVERIFY(d->cmdCancel->hasFocus());
        QTest::keyClick(d->cmdCancel, Qt::Key_Return);
        QVERIFY(d->isHidden());
    });
    QVERIFY(dialogs_->messages.isEmpty());
    QCOMPARE(ends_, 1);
    QVERIFY(!Forms::taeg().isLoaded());
}

void TstPassWord::cancelling_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Esc") << "Esc";
    QTest::newRow("Annulla") << "Annulla";
    QTest::newRow("closed by the system") << "close";
}

// Esc, the Annulla button and a system close all end the program the same way, with no message and
// with `Taeg` not loaded.
void TstPassWord::cancelling()
{
    QFETCH(QString, how);
    start([&how](passWord *d) {
        QTest::keyClicks(d->txtUserName, QStringLiteral("Mario"));
        QTest::keyClicks(d->txtPassword, QStringLiteral("Segreto1"));
        if (how == QLatin1String("Esc"))
            QTest::keyClick(d->txtPassword, Qt::Key_Escape);
        else if (how == QLatin1String("Annulla"))
            QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
        else
            d->close();
        QVERIFY(d->isHidden());
    });
    QVERIFY(dialogs_->messages.isEmpty());
    QCOMPARE(ends_, 1);
    QVERIFY(ProgramEnd::requested());
    QVERIFY(!Forms::taeg().isLoaded());
}

void TstPassWord::neverDoneEndsTheProgram()
{
    // However the dialog comes back without a login, start-up ends.
    start([](passWord *) {});
    QCOMPARE(ends_, 1);
    QVERIFY(!Forms::taeg().isLoaded());
}

// A record with no hash falls back to the clear password, which is compared case-sensitively. The
// name, stored with blanks around it, still matches "Mario" typed plain.
void TstPassWord::clearPasswordOfAnOldRecord()
{
    writeSettings(QStringLiteral("  Mario  "), QStringLiteral("Vecchia"), false);
    start([](passWord *d) {
        tryLogin(d, QStringLiteral("Mario"), QStringLiteral("vecchia"));
        tryLogin(d, QStringLiteral("Mario"), QStringLiteral("Vecchia"));
        QVERIFY(d->isHidden());
    });
    QCOMPARE(messageTexts(), QStringList{"Password non valida. Riprovare"});
    QCOMPARE(ends_, 0);
    QVERIFY(Forms::taeg().isLoaded());
}

// A record that sets only the login flag: no typed name matches it, so four empty tries give the
// name message first and the final error last.
void TstPassWord::unwrittenNameMatchesNothing()
{
    QFile f(dir_.filePath(QStringLiteral("Imposta.DAT")));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    RecImposta r;
    r.AccessoConPassword = -1;
    f.write(r.toBytes());
    f.close();
    start([](passWord *d) {
        for (int i = 0; i < 4; ++i)
            tryLogin(d, QString(), QString());
    });
    QCOMPARE(messageTexts().first(), QStringLiteral("Nome utente non valido. Riprovare"));
    QCOMPARE(messageTexts().last(), QStringLiteral("Tentativo di aprire il programma fallito!!!"));
    QCOMPARE(ends_, 1);
}

// Overwrites two characters of the stored hash at offset 148 with "31", which the comment above
// says is the cost. The check rejects it as a wrong password without trying it, and the dialog
// stays open until Esc ends the program.
void TstPassWord::hashOfAnOutOfRangeCostIsRefused()
{
    // A damaged record whose hash asks for cost 31: checking it would take
    // hours; it is refused at once as a wrong password.
    QFile f(dir_.filePath(QStringLiteral("Imposta.DAT")));
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.seek(148));
    f.write("31");
    f.close();
    start([](passWord *d) {
        tryLogin(d, QStringLiteral("Mario"), QStringLiteral("Segreto1"));
        QVERIFY(d->isVisible());
        QTest::keyClick(d->txtPassword, Qt::Key_Escape);
    });
    QCOMPARE(messageTexts(), QStringList{"Password non valida. Riprovare"});
    QCOMPARE(ends_, 1);
}

// `QTEST_MAIN` creates the application and runs every private slot. The moc include is needed
// because this `Q_OBJECT` class is declared in a .cpp file.
QTEST_MAIN(TstPassWord)
#include "tst_password.moc"
