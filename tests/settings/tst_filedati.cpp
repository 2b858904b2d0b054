/*
 * Checks that start-up copes with a data folder where a data file's name is taken by a named pipe,
 * a folder or a symbolic link, and that it gives no message for plain files. Each test prepares
 * the fixture's temporary folder dir_, then runs Startup::run and reads the messages recorded in
 * dialogs_->messages, along with what MainModule, RateTable and FileDati hold afterwards. Every
 * odd entry must give one "ATTENZIONE" message that quotes its full path, and must be left as it
 * was. The program must go on, with ends_ still 0, as if the file had never been written.
 */
#include "app/Forms.h"
#include "app/MDIForm1.h"
#include "app/Startup.h"
#include "app/Taeg.h"
#include "rates/RateTable.h"
#include "settings/FileDati.h"
#include "shell/MainModule.h"
#include "shell/ProgramEnd.h"
#include "support/ProgramFixture.h"
#include "support/ScriptedDialogs.h"

#include <QtTest>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

// Start-up on a data folder where names of the data files are taken by
// something that is not a regular file.
class TstFileDati : public ProgramFixture
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void pipesDoNotBlockStartUp_data();
    void pipesDoNotBlockStartUp();
    void regularFilesGiveNoMessage();
    void linksAreNamedAndLeftAlone_data();
    void linksAreNamedAndLeftAlone();
    void settingsFileClosedToOthersAtStartUp();

private:
};

void TstFileDati::init()
{
    startFixture();
}

// Cancels any alarm still pending before the fixture stops. A test that left before its own
// alarm(0) would otherwise let SIGALRM, whose default action ends the process, stop a later test.
void TstFileDati::cleanup()
{
    ::alarm(0);
    stopFixture();
}

// Each row names entries to create before start-up: pipes by mkfifo, folders by mkdir. Letter case
// differs between rows, and each row expects one message per name, so the start-up must find a
// data file whatever the case of its name.
void TstFileDati::pipesDoNotBlockStartUp_data()
{
    QTest::addColumn<QStringList>("pipes");
    QTest::addColumn<QStringList>("folders");
    QTest::newRow("settings and rates") << QStringList{"imposta.dat", "NtassiU.dat"} << QStringList{};
    QTest::newRow("print options and count, other case") << QStringList{"OPZSTAMPA.DAT", "nrectassiu.DAT"}
                                                         << QStringList{};
    QTest::newRow("all four") << QStringList{"OpzStampa.DAT", "Imposta.DAT", "NtassiU.dat", "NRectassiU.dat"}
                              << QStringList{};
    QTest::newRow("a folder") << QStringList{} << QStringList{"Imposta.DAT"};
    QTest::newRow("folders for both settings files") << QStringList{}
                                                     << QStringList{"Imposta.DAT", "OpzStampa.DAT"};
}

void TstFileDati::pipesDoNotBlockStartUp()
{
    QFETCH(QStringList, pipes);
    QFETCH(QStringList, folders);
    // mkfifo with mode 0600 puts a named pipe under the data file's name, and opening it for
    // reading would wait for a writer.
    for (const QString &name : pipes)
        QCOMPARE(::mkfifo(QFile::encodeName(dir_.filePath(name)).constData(), 0600), 0);
    for (const QString &name : folders)
        QVERIFY(QDir(dir_.path()).mkdir(name));

    // Opening a pipe would wait for a writer for ever: a start-up that
    // still does is stopped here rather than by the test's time limit.
    ::alarm(120);
    main_ = Startup::run();
    ::alarm(0);

    const QStringList named = pipes + folders;
    QCOMPARE(dialogs_->messages.size(), named.size());
    for (qsizetype i = 0; i < named.size(); ++i) {
        const Dialogs::Message &m = dialogs_->messages.at(i);
        QCOMPARE(m.title, QStringLiteral("ATTENZIONE"));
        bool found = false;
        // The path must stand between double quotes, so only a message naming the whole path
        // matches; messages may come in any order.
        for (const QString &name : named)
            found = found || m.text.contains(QLatin1Char('"') + dir_.filePath(name) + QLatin1Char('"'));
        QVERIFY2(found, qPrintable(m.text));
        QVERIFY(m.text.contains(QStringLiteral("non è un file ordinario")));
    }
    // The program goes on as with files that cannot be read.
    QCOMPARE(ends_, 0);
    QVERIFY(Forms::taeg().isLoaded());
    const MainModule &mm = MainModule::instance();
    // 0 leaves the login off, since only -1 asks for it, so no password dialog runs at start.
    QCOMPARE(mm.Imposta.AccessoConPassword, qint16(0));
    // A record that cannot be read gives what one never written gives: the
    // settings dialog's design values, not zeros.
    QCOMPARE(mm.Imposta.Decimali, qint16(2));
    // Two decimals give an amount format with two places after the point.
    QCOMPARE(mm.FormatoImporti, QStringLiteral("#,###,###,##0.00"));
    QCOMPARE(mm.OpzStampa.Orientamento, QByteArray("1"));
    QCOMPARE(mm.OpzStampa.RighePaginaVerticale, qint16(70));
    QCOMPARE(mm.OpzStampa.RighePagina, qint16(45));
    QCOMPARE(RateTable::instance().NumTassi, 0);
    for (const QString &name : named)
        QVERIFY(!QFileInfo(dir_.filePath(name)).isFile()); // left as they are
    // nonOrdinari reports the odd entries of the folder it is given, and here its count must match
    // the entries made.
    QCOMPARE(FileDati::nonOrdinari(mm.PercorsoDati).size(), named.size());
}

// In the fixture's own folder start-up gives no message and nonOrdinari finds nothing. nomi() has
// four entries, as many as the names used by the rows of pipesDoNotBlockStartUp.
void TstFileDati::regularFilesGiveNoMessage()
{
    main_ = Startup::run();
    QVERIFY(dialogs_->messages.isEmpty());
    QVERIFY(FileDati::nonOrdinari(MainModule::instance().PercorsoDati).isEmpty());
    QCOMPARE(FileDati::nomi().size(), 4);
}

// Each link in the data folder points to a name in a second temporary folder. When targetsExist is
// false no target is made, so the links point nowhere.
void TstFileDati::linksAreNamedAndLeftAlone_data()
{
    QTest::addColumn<QStringList>("links");   // names in the data folder
    QTest::addColumn<QStringList>("targets"); // what each points to, outside it
    QTest::addColumn<bool>("targetsExist");
    QTest::newRow("settings linked to a file") << QStringList{"Imposta.DAT"} << QStringList{"altrui.dat"} << true;
    QTest::newRow("print options and rates linked to files")
        << QStringList{"opzstampa.dat", "NtassiU.dat"} << QStringList{"a.dat", "b.dat"} << true;
    QTest::newRow("links that point nowhere") << QStringList{"Imposta.DAT", "NRectassiU.dat"}
                                              << QStringList{"nuovo1.dat", "nuovo2.dat"} << false;
}

// A link in a data file's place is named like a pipe or a folder; nothing
// is read, written or created through it, neither at start-up nor by a save.
void TstFileDati::linksAreNamedAndLeftAlone()
{
    // The targets lie in elsewhere, outside the data folder, so anything read, written or created
    // through a link shows there. Each existing target gets 300 bytes of 'k' and fixed permissions
    // to compare at the end.
    QFETCH(QStringList, links);
    QFETCH(QStringList, targets);
    QFETCH(bool, targetsExist);
    QTemporaryDir elsewhere;
    const QByteArray content(300, 'k');
    for (qsizetype i = 0; i < links.size(); ++i) {
        const QString target = elsewhere.filePath(targets.at(i));
        if (targetsExist) {
            QFile t(target);
            QVERIFY(t.open(QIODevice::WriteOnly));
            t.write(content);
            t.close();
            QVERIFY(t.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                     | QFileDevice::ReadOther));
        }
        QVERIFY(QFile::link(target, dir_.filePath(links.at(i))));
    }

    main_ = Startup::run();
    // One message per link, each quoting a link's path, saying it is not a regular file and that
    // it is a symbolic link.
    QCOMPARE(dialogs_->messages.size(), links.size());
    for (qsizetype i = 0; i < links.size(); ++i) {
        const QString text = dialogs_->messages.at(i).text;
        bool named = false;
        for (const QString &name : links)
            named = named || text.contains(QLatin1Char('"') + dir_.filePath(name) + QLatin1Char('"'));
        QVERIFY2(named, qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("non è un file ordinario")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("collegamento simbolico")), qPrintable(text));
    }
    QCOMPARE(ends_, 0);
    QVERIFY(Forms::taeg().isLoaded());

    // A save does not go through them either.
    MainModule &mm = MainModule::instance();
    // New values, so that a save going through a link would change the target's bytes.
    mm.Imposta.Decimali = 3;
    mm.OpzStampa.RighePagina = 60;
    // contains is case-sensitive, so each flag matches only the spelling its row uses:
    // "opzstampa.dat" in the second row, "Imposta.DAT" in the first and third.
    const bool settingsLinked = links.contains(QStringLiteral("Imposta.DAT"));
    const bool optionsLinked = links.contains(QStringLiteral("opzstampa.dat"));
    // A save is tried only for a linked file, and it must report failure through ok().
    if (settingsLinked)
        QVERIFY(!mm.salvaImposta().ok());
    if (optionsLinked)
        QVERIFY(!mm.salvaOpzStampa().ok());

    for (qsizetype i = 0; i < links.size(); ++i) {
        QVERIFY(QFileInfo(dir_.filePath(links.at(i))).isSymLink());
        const QString target = elsewhere.filePath(targets.at(i));
        if (targetsExist) {
            QFile t(target);
            QVERIFY(t.open(QIODevice::ReadOnly));
            QCOMPARE(t.readAll(), content);
            // The mask keeps the owner, group and other bits of Qt's permission flags and drops
            // the bits Qt gives for the current user, so the check does not depend on who runs the
            // test.
            QCOMPARE(QFileInfo(target).permissions() & 0x7077,
                     QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                         | QFileDevice::ReadOther);
        } else {
            QVERIFY2(!QFileInfo::exists(target), qPrintable(target));
        }
    }
    // The other folder holds only the targets made here, hidden files included, and nothing at all
    // when they were not made.
    QCOMPARE(QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden).size(),
             targetsExist ? targets.size() : 0);
    QCOMPARE(FileDati::nonOrdinari(mm.PercorsoDati).size(), links.size());
}

void TstFileDati::settingsFileClosedToOthersAtStartUp()
{
    constexpr QFileDevice::Permissions everyone = QFileDevice::ReadOwner | QFileDevice::WriteOwner
        | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    for (const char *name : {"Imposta.DAT", "OpzStampa.DAT"}) {
        QFile f(dir_.filePath(QLatin1String(name)));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(20, '\0'));
        f.close();
        QVERIFY(f.setPermissions(everyone));
    }
    main_ = Startup::run();
    QVERIFY(dialogs_->messages.isEmpty());
    // The settings hold the password's hash: closed to others at once, not
    // at the first save. The print options stay as they were.
    QCOMPARE(QFileInfo(dir_.filePath("Imposta.DAT")).permissions() & 0x7077,
             QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QCOMPARE(QFileInfo(dir_.filePath("OpzStampa.DAT")).permissions() & 0x7077, everyone);
    // The size is still 20, so start-up changed the permissions without rewriting the content.
    QCOMPARE(QFileInfo(dir_.filePath("Imposta.DAT")).size(), qint64(20));
}

QTEST_MAIN(TstFileDati)
#include "tst_filedati.moc"
