/*
 * End-to-end tests of the rate download. A click on the usurari window's SSCommand6 fetches
 * NtassiU.dat and NRectassiU.dat from the FTP server named in the settings and puts them in place
 * of the local pair; smaller tests drive ServerTassi, StatoRete, ScaricaTassi and ArrivoTassi
 * directly. One loopback server serves the whole run. For each test, init gives a new data folder
 * with a two-period local pair, a three-period pair on the server, settings that point at that
 * server, scripted dialogs that record each message and hand out queued answers, and a freshly
 * loaded window. The MainModule and RateTable singletons, the connection hook and the download's
 * time bound are shared process state, which init and cleanup set back. Most tests check the
 * dialogs shown, that the local pair is wholly old or wholly new, and that no temporary files
 * remain.
 */
#include "ServerFtpProva.h"

#include "calculation/ContoCorrenteDati.h"
#include "calculation/GrigliaTassi.h"
#include "common/LimiteFile.h"
#include "common/ProgramSettings.h"
#include "rates/ArrivoTassi.h"
#include "rates/RateTable.h"
#include "rates/ScaricaTassi.h"
#include "rates/ServerTassi.h"
#include "rates/StatoConnessione.h"
#include "rates/StatoRete.h"
#include "rates/usurari.h"
#include "shell/MainModule.h"
#include "support/MappedLibraries.h"
#include "support/RateFiles.h"
#include "support/ScriptedDialogs.h"
#include "support/VrnIni.h"

#include <QtTest>

#include <QComboBox>
#include <QListWidget>
#include <QToolButton>

#include <memory>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Text shown when the connection hook reports the computer offline.
const QString Connessione =
    QStringLiteral("Attenzione, il collegamento ad internet non è attivo, attiva il collegamento e riprova");
// The overwrite question. It comes only when a local rate file exists and, as
// hostileServerEndsWithinTheBound shows, only after the login has succeeded, so a failed login
// gives a single message.
const QString Domanda =
    QStringLiteral("Attenzione, il set di tassi che stai scaricando già esiste, vuoi sovrascriverlo?");

} // namespace

// The rate download against a real FTP server on loopback (pyftpdlib). The
// plain server offers no TLS, so the sessions go on without it; one test
// runs a server that offers TLS with a certificate nobody trusts.
class TstScaricaTassi : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void serverAddress_data();
    void serverAddress();
    void connectionCheck_data();
    void connectionCheck();
    void sessionFetchesFiles();

    void firstDownloadAfterTheQuestion();
    void cancelLeavesTheFiles();
    void noQuestionWithoutLocalRateFile();
    void noConnection();
    void serverThatDoesNotAnswerIsAConnectionFailure_data();
    void serverThatDoesNotAnswerIsAConnectionFailure();
    void refusedLogin();
    void malformedServerSettingIsAConnectionFailure_data();
    void malformedServerSettingIsAConnectionFailure();
    void missingCountFileKeepsTheOldPair();
    void missingRateFileKeepsTheOldPair();
    void mismatchedCountKeepsTheOldPair_data();
    void mismatchedCountKeepsTheOldPair();
    void pairTheTableCannotTakeIsRefused_data();
    void pairTheTableCannotTakeIsRefused();
    void oversizedFileRefused();
    void hostileServerEndsWithinTheBound_data();
    void hostileServerEndsWithinTheBound();
    void leftoversOfAnInterruptedDownloadAreRemoved_data();
    void leftoversOfAnInterruptedDownloadAreRemoved();
    void replacementFailurePutsTheOldRateFileBack();
    void dataFileThatIsNoRegularFileIsLeftAlone_data();
    void dataFileThatIsNoRegularFileIsLeftAlone();
    void localNamesInOtherCaseAreReplaced();
    void untrustedTlsServerIsRefused();
    void reopenedWindowListsTheDownload();
    void fileSizeLimitIsADownloadFailure();

private:
    static QByteArray rateSet(const QList<QString> &keys, float base);
    void putOnServer(const char *name, const QByteArray &bytes);
    void putLocal(const char *name, const QByteArray &bytes);
    QByteArray local(const char *name) const;
    void writeSettings(const QString &server, const QString &password = QLatin1String(ServerFtpProva::Password));
    void openWindow();
    void download();
    QStringList leftovers() const;

    ServerFtpProva server_;
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<ScriptedDialogs> dialogs_;
    std::unique_ptr<usurari> win_;
};

// One record per key, turned into bytes by RateFiles::records. The k-th key, counting from 1, gets
// Medio1 base + k, Medio2 base + k + 0.5 and Soglia1 (base + k) * 1.5, so with base 9 the first
// period has 10, 10.5 and 15.
QByteArray TstScaricaTassi::rateSet(const QList<QString> &keys, float base)
{
    QList<RecTassi> periods;
    for (const QString &key : keys) {
        const float k = float(periods.size() + 1);
        RecTassi r;
        r.setPeriodo(key);
        r.Medio1 = base + k;
        r.Medio2 = base + k + 0.5f;
        r.Soglia1 = (base + k) * 1.5f;
        periods.append(r);
    }
    return RateFiles::records(periods);
}

void TstScaricaTassi::putOnServer(const char *name, const QByteArray &bytes)
{
    // Files put in the server's folder are what the test account sees after login.
    QVERIFY(RateFiles::writeFile(server_.cartella(), name, bytes));
}

void TstScaricaTassi::putLocal(const char *name, const QByteArray &bytes)
{
    QVERIFY(RateFiles::writeFile(dir_->path(), name, bytes));
}

// A file that cannot be opened reads as "<missing>", so a comparison tells an absent file from an
// empty one.
QByteArray TstScaricaTassi::local(const char *name) const
{
    QFile f(dir_->filePath(QLatin1String(name)));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Hidden files are listed too, since a download's temporary files start with a dot. With the pair
// and the settings file taken out, anything left is debris.
QStringList TstScaricaTassi::leftovers() const
{
    QStringList names = QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden);
    names.removeAll(QStringLiteral("NtassiU.dat"));
    names.removeAll(QStringLiteral("NRectassiU.dat"));
    names.removeAll(QLatin1String(ProgramSettings::FileName));
    return names;
}

// Writes the server address, account and password into the settings file of the current data
// folder, so a test can point the download at another server or password. PercorsoDati must
// already be set.
void TstScaricaTassi::writeSettings(const QString &server, const QString &password)
{
    ProgramSettings s;
    s.ServerTassi = server;
    s.UtenteServer = QLatin1String(ServerFtpProva::Utente);
    s.PasswordServer = password;
    QVERIFY(VrnIni::scrivi(s, MainModule::instance().PercorsoDati));
}

// A new window each time; its load reads the table from the data folder, which is how
// reopenedWindowListsTheDownload sees a finished download.
void TstScaricaTassi::openWindow()
{
    win_ = std::make_unique<usurari>();
    win_->load();
}

// The checks run right after the click, so the whole download has run by then; the test also
// requires that no busy cursor is left set.
void TstScaricaTassi::download()
{
    QTest::mouseClick(win_->SSCommand6, Qt::LeftButton);
    QVERIFY(!QApplication::overrideCursor());
}

void TstScaricaTassi::initTestCase()
{
    // One server for every test; init only empties its folder.
    QVERIFY2(server_.avvia(), "the loopback FTP server did not start");
}

// Order matters: PercorsoDati must point at the new folder before writeSettings writes into it,
// and the files must be in place before openWindow loads them.
void TstScaricaTassi::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    // Files a previous test left on the server are removed, so each test starts from the same
    // three-period pair.
    for (const QString &f : QDir(server_.cartella()).entryList(QDir::Files))
        QFile::remove(QDir(server_.cartella()).filePath(f));
    MainModule::instance().reset();
    MainModule::instance().PercorsoDati = dir_->path() + QLatin1Char('/');
    RateTable::instance().reset();
    dialogs_ = std::make_unique<ScriptedDialogs>();
    // The loopback server needs no network: the computer counts as connected.
    impostaStatoConnessione([] { return true; });
    writeSettings(server_.indirizzo());

    // The local pair holds 2010 periods with base 5 and the server pair holds 2011 periods with
    // base 9, so the contents show which pair a folder holds.
    putLocal("NtassiU.dat", rateSet({QStringLiteral("12010"), QStringLiteral("22010")}, 5));
    putLocal("NRectassiU.dat", RateFiles::count(2));
    putOnServer("NtassiU.dat", rateSet({QStringLiteral("12011"), QStringLiteral("22011"), QStringLiteral("32011")}, 9));
    putOnServer("NRectassiU.dat", RateFiles::count(3));
    openWindow();
}

// Puts the shared process state back: the connection hook is cleared and the time bound set back
// with 0, then the window, dialogs and folder go, and the singletons are reset for the next test.
void TstScaricaTassi::cleanup()
{
    impostaStatoConnessione({});
    ScaricaTassi::impostaTempoMassimo(0);
    win_.reset();
    dialogs_.reset();
    dir_.reset();
    RateTable::instance().reset();
    MainModule::instance().reset();
}

// Rows of setting, host, port and URL. A setting without a port takes 21, and an IPv6 address is
// bracketed in the URL. Blanks and tabs at the ends are dropped. An account, a path, a scheme, a
// port of 0 or 70000, a no-break space or a form feed make the setting invalid, shown by an empty
// host.
void TstScaricaTassi::serverAddress_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QByteArray>("url");
    QTest::newRow("name") << "tassi.example.org" << "tassi.example.org" << 21
                          << QByteArray("ftp://tassi.example.org:21/NtassiU.dat");
    QTest::newRow("address and port") << " 127.0.0.1:2121 " << "127.0.0.1" << 2121
                                      << QByteArray("ftp://127.0.0.1:2121/NtassiU.dat");
    QTest::newRow("ipv6 with port") << "[::1]:2121" << "::1" << 2121 << QByteArray("ftp://[::1]:2121/NtassiU.dat");
    QTest::newRow("ipv6 alone") << "fe80::1" << "fe80::1" << 21 << QByteArray("ftp://[fe80::1]:21/NtassiU.dat");
    QTest::newRow("empty") << "" << "" << 21 << QByteArray();
    QTest::newRow("account in the address") << "user:pw@host" << "" << 21 << QByteArray();
    QTest::newRow("a path") << "host/../x" << "" << 21 << QByteArray();
    QTest::newRow("a scheme") << "ftp://host" << "" << 21 << QByteArray();
    QTest::newRow("port out of range") << "host:70000" << "" << 21 << QByteArray();
    QTest::newRow("port zero") << "host:0" << "" << 21 << QByteArray();
    QTest::newRow("tabs around") << "\thost:2121\t" << "host" << 2121 << QByteArray("ftp://host:2121/NtassiU.dat");
    QTest::newRow("a no-break space after") << "host\u00a0" << "" << 21 << QByteArray();
    QTest::newRow("a form feed before") << "\fhost" << "" << 21 << QByteArray();
}

// A setting is valid exactly when a host was read; port and URL are checked only then.
void TstScaricaTassi::serverAddress()
{
    QFETCH(QString, setting);
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(QByteArray, url);
    const ServerTassi s = ServerTassi::leggi(setting);
    QCOMPARE(s.host, host);
    QCOMPARE(s.valido(), !host.isEmpty());
    if (s.valido()) {
        QCOMPARE(s.porta, port);
        QCOMPARE(s.url(QStringLiteral("ftp"), QStringLiteral("NtassiU.dat")), url);
    }
}

void TstScaricaTassi::connectionCheck_data()
{
    // Interfaces as "name" followed by "up" (up and running), "loopback",
    // "address" (holds one); routing tables in the system's own text.
    QTest::addColumn<QStringList>("interfaces");
    QTest::addColumn<bool>("tablesRead");
    QTest::addColumn<QByteArray>("routes");
    QTest::addColumn<QByteArray>("routes6");
    QTest::addColumn<bool>("connected");

    const QByteArray head = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
    const QByteArray byDefault = "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n";
    const QByteArray subnet = "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n";
    const QByteArray unreachable = "*\t00000000\t00000000\t0201\t0\t0\t0\t00000000\t0\t0\t0\n";
    const QByteArray byLoopback = "lo\t00000000\t00000000\t0001\t0\t0\t0\t00000000\t0\t0\t0\n";
    const QByteArray notInUse = "eth0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n";
    const QByteArray zero = "00000000000000000000000000000000";
    const QByteArray byDefault6 = zero + " 00 " + zero + " 00 fd000000000000000000000000000001 00000400 00000002 "
                                  "00000000 00000003     eth0\n";
    const QByteArray subnet6 = "fd000000000000000000000000000000 40 " + zero + " 00 " + zero
                               + " 00000100 00000001 00000000 00000001     eth0\n";
    const QByteArray rejected6 = zero + " 00 " + zero + " 00 " + zero + " ffffffff 00000001 00000000 00200200       lo\n";
    const QStringList lo = {QStringLiteral("lo up loopback address")};
    const QStringList eth = lo + QStringList{QStringLiteral("eth0 up address")};

    // Loopback alone never counts as connected, even with a default route. A default route counts
    // only through an interface that is listed up, is not loopback and holds an address. Either an
    // IPv4 or an IPv6 default route is enough.
    QTest::newRow("loopback alone") << lo << true << head << rejected6 << false;
    QTest::newRow("loopback alone, default route") << lo << true << head + byDefault << rejected6 << false;
    QTest::newRow("ethernet and default route") << eth << true << head + byDefault + subnet << subnet6 + rejected6
                                                << true;
    QTest::newRow("IPv6 default route alone") << eth << true << head + subnet << byDefault6 + subnet6 + rejected6
                                              << true;
    QTest::newRow("no default route") << eth << true << head + subnet << subnet6 + rejected6 << false;
    QTest::newRow("unreachable default route") << eth << true << head + unreachable + subnet << rejected6 << false;
    QTest::newRow("default route by loopback") << eth << true << head + byLoopback << rejected6 << false;
    QTest::newRow("default route not in use") << eth << true << head + notInUse << QByteArray("") << false;
    QTest::newRow("interface without address")
        << (lo + QStringList{QStringLiteral("eth0 up")}) << true << head + byDefault << rejected6 << false;
    QTest::newRow("interface down or unplugged")
        << (lo + QStringList{QStringLiteral("eth0 address")}) << true << head + byDefault << rejected6 << false;
    QTest::newRow("one of two interfaces")
        << (lo + QStringList{QStringLiteral("eth0 address"), QStringLiteral("wlan0 up address")}) << true
        << head + "wlan0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n" << rejected6 << true;
    QTest::newRow("no interface at all") << QStringList() << true << head + byDefault << byDefault6 << false;
    // When the tables cannot be read, the answer rests on the interfaces: an up, non-loopback
    // interface with an address counts as connected.
    QTest::newRow("routing tables unreadable") << eth << false << QByteArray() << QByteArray() << true;
    QTest::newRow("routing tables unreadable, loopback alone") << lo << false << QByteArray() << QByteArray()
                                                               << false;
}

// Turns each row's words into an Interfaccia. Routes are set only when the row says the tables
// were read, so unread tables stay default-constructed while read ones are at least an empty
// array.
void TstScaricaTassi::connectionCheck()
{
    QFETCH(QStringList, interfaces);
    QFETCH(bool, tablesRead);
    QFETCH(QByteArray, routes);
    QFETCH(QByteArray, routes6);
    QFETCH(bool, connected);
    StatoRete rete;
    for (const QString &text : interfaces) {
        const QStringList words = text.split(QLatin1Char(' '));
        StatoRete::Interfaccia i;
        i.nome = words.first();
        i.attiva = words.contains(QStringLiteral("up"));
        i.loopback = words.contains(QStringLiteral("loopback"));
        i.indirizzo = words.contains(QStringLiteral("address"));
        rete.interfacce.append(i);
    }
    if (tablesRead) {
        rete.percorsi = routes.isNull() ? QByteArray("") : routes;
        rete.percorsiIpv6 = routes6.isNull() ? QByteArray("") : routes6;
    }
    QCOMPARE(rete.collegato(), connected);
}

// Drives one ScaricaTassi session by hand: connetti logs in, each scarica then fetches a file into
// a local path on that session, and a failed fetch leaves its reason in ultimoErrore.
void TstScaricaTassi::sessionFetchesFiles()
{
    ScaricaTassi ftp;
    ftp.impostaServer(server_.indirizzo(), QLatin1String(ServerFtpProva::Utente),
                      QLatin1String(ServerFtpProva::Password));
    QVERIFY2(ftp.connetti(), qPrintable(ftp.ultimoErrore()));
    QVERIFY(isMapped(QStringLiteral("libcurl"))); // opened by the first session
    const QString target = dir_->filePath(QStringLiteral("copia.dat"));
    QVERIFY2(ftp.scarica(QStringLiteral("NtassiU.dat"), target), qPrintable(ftp.ultimoErrore()));
    QFile f(target);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Three records of 67 bytes each.
    QCOMPARE(f.readAll().size(), 3 * 67);
    // A second file on the same session, then one the server lacks.
    QVERIFY(ftp.scarica(QStringLiteral("NRectassiU.dat"), target));
    QVERIFY(!ftp.scarica(QStringLiteral("manca.dat"), target));
    QVERIFY(!ftp.ultimoErrore().isEmpty());
}

// With the question answered Ok, the question is the only message, so a successful download shows
// nothing more. The question's title carries the file name after a backslash, and Cancel is its
// default button.
void TstScaricaTassi::firstDownloadAfterTheQuestion()
{
    const QStringList listed = {win_->Combo3->itemText(0), win_->Combo3->itemText(1)};
    dialogs_->answers.enqueue(Dialogs::Ok);
    download();
    QCOMPARE(dialogs_->messages.size(), 1);
    const Dialogs::Message &q = dialogs_->messages.first();
    QCOMPARE(q.text, Domanda);
    QCOMPARE(q.title, QStringLiteral("AVVERTIMENTO!  \\NtassiU.dat"));
    QCOMPARE(q.buttons, Dialogs::Ok | Dialogs::Cancel);
    QCOMPARE(q.icon, Dialogs::Warning);
    QCOMPARE(q.defaultButton, Dialogs::Cancel);

    QCOMPARE(local("NtassiU.dat"), rateSet({"12011", "22011", "32011"}, 9));
    QCOMPARE(local("NRectassiU.dat"), RateFiles::count(3));
    QCOMPARE(leftovers(), QStringList());
    // The table and the lists wait for the next load.
    QCOMPARE(RateTable::instance().NumTassi, qint16(2));
    QCOMPARE(win_->Combo3->count(), 2);
    QCOMPARE(win_->Combo3->itemText(0), listed.at(0));
}

// Cancel leaves the old pair in place and no temporary files behind.
void TstScaricaTassi::cancelLeavesTheFiles()
{
    const QByteArray rates = local("NtassiU.dat");
    dialogs_->answers.enqueue(Dialogs::Cancel);
    download();
    QCOMPARE(dialogs_->messages.size(), 1);
    QCOMPARE(dialogs_->messages.first().text, Domanda);
    QCOMPARE(local("NtassiU.dat"), rates);
    QCOMPARE(local("NRectassiU.dat"), RateFiles::count(2));
    QCOMPARE(leftovers(), QStringList());
}

// Without a local rate file there is nothing to overwrite, so the download runs with no question
// and no message.
void TstScaricaTassi::noQuestionWithoutLocalRateFile()
{
    QVERIFY(QFile::remove(dir_->filePath(QStringLiteral("NtassiU.dat"))));
    download();
    QCOMPARE(dialogs_->messages.size(), 0);
    QCOMPARE(local("NtassiU.dat"), rateSet({"12011", "22011", "32011"}, 9));
    QCOMPARE(local("NRectassiU.dat"), RateFiles::count(3));
}

// With the hook reporting no connection, the download shows only the offline message and changes
// nothing.
void TstScaricaTassi::noConnection()
{
    impostaStatoConnessione([] { return false; });
    const QByteArray rates = local("NtassiU.dat");
    download();
    QCOMPARE(dialogs_->messages.size(), 1);
    QCOMPARE(dialogs_->messages.first().text, Connessione);
    QCOMPARE(dialogs_->messages.first().title, QStringLiteral("Stato della connessione Internet"));
    QCOMPARE(dialogs_->messages.first().buttons, Dialogs::Ok);
    QCOMPARE(dialogs_->messages.first().icon, Dialogs::NoIcon);
    QCOMPARE(local("NtassiU.dat"), rates);
    QCOMPARE(local("NRectassiU.dat"), RateFiles::count(2));
    QCOMPARE(leftovers(), QStringList());
}

// Two servers that cannot be reached: a port nothing listened on at the moment of asking, and a
// name under .invalid, which DNS keeps from ever resolving. The reason is a word the libcurl
// message is expected to contain.
void TstScaricaTassi::serverThatDoesNotAnswerIsAConnectionFailure_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("reason");
    QTest::newRow("nothing listens on the port")
        << QStringLiteral("127.0.0.1:%1").arg(ServerFtpProva::portaLibera()) << QStringLiteral("connect");
    QTest::newRow("misnamed server") << QStringLiteral("tassi.invalid") << QStringLiteral("tassi.invalid");
}

void TstScaricaTassi::serverThatDoesNotAnswerIsAConnectionFailure()
{
    // A connected computer whose rate server does not answer: the user
    // learns why, not that the computer is offline.
    QFETCH(QString, setting);
    QFETCH(QString, reason);
    writeSettings(setting);
    const QByteArray rates = local("NtassiU.dat");
    download();
    QCOMPARE(dialogs_->messages.size(), 1);
    const Dialogs::Message &m = dialogs_->messages.first();
    // Login-stage failures carry the "connessione - " prefix and the program's own title, unlike
    // the offline message.
    QVERIFY2(m.text.startsWith(QStringLiteral("connessione - ")), qPrintable(m.text));
    QVERIFY2(m.text.contains(reason, Qt::CaseInsensitive), qPrintable(m.text));
    QCOMPARE(m.title, Dialogs::programTitle());
    QCOMPARE(m.buttons, Dialogs::Ok);
    QCOMPARE(m.icon, Dialogs::NoIcon);
    QCOMPARE(local("NtassiU.dat"), rates);
    QCOMPARE(local("NRectassiU.dat"), RateFiles::count(2));
}

// A wrong password: the server refuses with FTP reply 530, and the message must quote the reply
// but never the password.
void TstScaricaTassi::refusedLogin()
{
    const QString wrong = QStringLiteral("non-la-password");
    writeSettings(server_.indirizzo(), wrong);
    const QByteArray rates = local("NtassiU.dat");
    download();
    QCOMPARE(dialogs_->messages.size(), 1);
    const Dialogs::Message &m = dialogs_->messages.first();
    // libcurl's own text of the refusal
    QVERIFY2(m.text.startsWith(QStringLiteral("connessione - ")), qPrintable(m.text));
    QVERIFY2(m.text.contains(QStringLiteral("530")), qPrintable(m.text));
    QVERIFY(!m.text.contains(wrong));
    QCOMPARE(m.title, Dialogs::programTitle());
    QCOMPARE(m.icon, Dialogs::NoIcon);
    QCOMPARE(local("NtassiU.dat"), rates);
    QCOMPARE(local("NRectassiU.dat"), RateFiles::count(2));
}

// An empty or blank-only setting names no server and gets its own text; any other setting that
// does not parse gets the invalid-address text.
void TstScaricaTassi::malformedServerSettingIsAConnectionFailure_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("reason");
    const QString nessuno = QStringLiteral("il file VRN.ini non indica il server dei tassi");
    const QString nonValido = QStringLiteral("indirizzo del server non valido");
    QTest::newRow("empty") << QString() << nessuno;
    QTest::newRow("blanks only") << QStringLiteral(" \t ") << nessuno;
    // VRN.ini drops only blanks and tabs at a value's ends: other white
    // space is part of the value, which names no valid server.
    QTest::newRow("a no-break space") << QStringLiteral("\u00a0") << nonValido;
    QTest::newRow("a form feed between blanks") << QStringLiteral(" \f ") << nonValido;
    QTest::newRow("a name and a no-break space") << QStringLiteral("127.0.0.1\u00a0") << nonValido;
    QTest::newRow("account in the address") << QStringLiteral("user:pw@127.0.0.1") << nonValido;
    QTest::newRow("port out of range") << QStringLiteral("127.0.0.1:70000") << nonValido;
}

void TstScaricaTassi::malformedServerSettingIsAConnectionFailure()
{
    // A setting that names no server says nothing about the computer's
    // connection: the login is what fails, and the user is told so.
    QFETCH(QString, setting);
    QFETCH(QString, reason);
    writeSettings(setting);
    const QByteArray rates = local("NtassiU.dat");
    download();
    QCOMPARE(dialogs_->messages.size(), 1);
    const Dialogs::Message &m = dialogs_->messages.first();
    // The whole message is the prefix and the reason, nothing more.
    QCOMPARE(m.text, QStringLiteral("connessione - ") + reason);
    QCOMPARE(m.title, Dialogs::programTitle());
    QCOMPARE(m.buttons, Dialogs::Ok);
    QCOMPARE(m.icon, Dialogs::NoIcon);
    QCOMPARE(local("NtassiU.dat"), rates);
    QCOMPARE(local("NRectassiU.dat"), RateFiles::count(2));
}

// The server lacks the count file. A direct session first captures libcurl's own text for that, so
// the expected message does not depend on libcurl's wording.
void TstScaricaTassi::missingCountFileKeepsTheOldPair()
{
    QVERIFY(QFile::remove(QDir(server_.cartella()).filePath(QStringLiteral("NRectassiU.dat"))));
    // libcurl's text for a file the server lacks
    QString missing;
    {
        ScaricaTassi ftp;
        ftp.impostaServer(server_.indirizzo(), QLatin1String(ServerFtpProva::Utente),
                          QLatin1String(ServerFtpProva::Password));
        QVERIFY(!ftp.scarica(QStringLiteral("NRectassiU.dat"), dir_->filePath(QStringLiteral("prova"))));
        missing = ftp.ultimoErrore();
        QVERIFY(!missing.isEmpty());
        QFile::remove(dir_->filePath(QStringLiteral("prova")));
    }
    const QByteArray rates = local("NtassiU.dat");
    dialogs_->answers.enqueue(Dialogs::Ok);
    download();
    // Two messages: the question, then the failure, which carries the "Tassi Usura - " prefix
    // because it follows the question.
    QCOMPARE(dialogs_->messages.size(), 2);
    const Dialogs::Message &m = dialogs_->messages.last();
    QCOMPARE(m.text, QStringLiteral("Tassi Usura - ") + missing);
    QCOMPARE(m.title, Dialogs::programTitle());
    QCOMPARE(local("NtassiU.dat"), rates);
    QCOMPARE(local("NRectassiU.dat"), RateFiles::count(2));
    QCOMPARE(leftovers(), QStringList());

    // Without the question, the text stands alone.
    QVERIFY(QFile::remove(dir_->filePath(QStringLiteral("NtassiU.dat"))));
    download();
    QCOMPARE(dialogs_->messages.size(), 3);
    QCOMPARE(dialogs_->messages.last().text, missing);
    // The rate file fetched from the server is not kept without its count, so the local rate file
    // stays absent.
    QCOMPARE(local("NtassiU.dat"), QByteArray("<missing>"));
    QCOMPARE(local("NRectassiU.dat"), RateFiles::count(2));
}

// Without the rate file on the server, the failure message has neither prefix, and the old pair
// stays.
void TstScaricaTassi::missingRateFileKeepsTheOldPair()
{
    QVERIFY(QFile::remove(QDir(server_.cartella()).filePath(QStringLiteral("NtassiU.dat"))));
    const QByteArray rates = local("NtassiU.dat");
    dialogs_->answers.enqueue(Dialogs::Ok);
    download();
    QCOMPARE(dialogs_->messages.size(), 2);
    const QString text = dialogs_->messages.last().text;
    QVERIFY(!text.isEmpty());
    QVERIFY(!text.startsWith(QStringLiteral("Tassi Usura - ")));
    QVERIFY(!text.startsWith(QStringLiteral("connessione - ")));
    QCOMPARE(local("NtassiU.dat"), rates);
    QCOMPARE(local("NRectassiU.dat"), RateFiles::count(2));
    QCOMPARE(leftovers(), QStringList());
}

// Count files that disagree with the three records on the server: too many, too few, negative, cut
// to one byte, and empty.
void TstScaricaTassi::mismatchedCountKeepsTheOldPair_data()
{
    QTest::addColumn<QByteArray>("count");
    QTest::newRow("count above the records") << RateFiles::count(4);
    QTest::newRow("count below the records") << RateFiles::count(2);
    QTest::newRow("negative count") << RateFiles::count(-3);
    QTest::newRow("count file cut short") << QByteArray(1, '\x03');
    QTest::newRow("empty count file") << QByteArray();
}

// Each such pair is refused with the "Tassi Usura - " prefix after the question, and the old pair
// stays whole.
void TstScaricaTassi::mismatchedCountKeepsTheOldPair()
{
    QFETCH(QByteArray, count);
    putOnServer("NRectassiU.dat", count);
    const QByteArray rates = local("NtassiU.dat");
    dialogs_->answers.enqueue(Dialogs::Ok);
    download();
    QCOMPARE(dialogs_->messages.size(), 2);
    QVERIFY2(dialogs_->messages.last().text.startsWith(QStringLiteral("Tassi Usura - ")),
             qPrintable(dialogs_->messages.last().text));
    QCOMPARE(local("NtassiU.dat"), rates);
    QCOMPARE(local("NRectassiU.dat"), RateFiles::count(2));
    QCOMPARE(leftovers(), QStringList());
}

// Pairs of 0, 1, 200, 201 and 5000 periods with matching counts; an empty refusal means the pair
// is taken. The table holds 200, so 200 is taken and 201 refused.
void TstScaricaTassi::pairTheTableCannotTakeIsRefused_data()
{
    QTest::addColumn<int>("periods");
    QTest::addColumn<QString>("refusal");
    const QString nessuno = QStringLiteral("il set di tassi ricevuto non contiene alcun periodo");
    const QString troppi = QStringLiteral("il set di tassi ricevuto contiene %1 periodi, più dei 200 che la tabella "
                                          "dei tassi può contenere");
    QTest::newRow("no period") << 0 << nessuno;
    QTest::newRow("one period") << 1 << QString();
    QTest::newRow("a full table") << 200 << QString();
    QTest::newRow("one more than the table") << 201 << troppi.arg(201);
    QTest::newRow("far more than the table") << 5000 << troppi.arg(5000);
}

void TstScaricaTassi::pairTheTableCannotTakeIsRefused()
{
    // A pair is taken whole or not at all: the table keeps at most 200
    // periods, and an empty set would leave the user without rates.
    QFETCH(int, periods);
    QFETCH(QString, refusal);
    QList<QString> keys;
    // Keys cycle through quarters 1 to 4 with a year counting up from 1000: i = 0 gives "11000", i
    // = 5 gives "21001".
    for (int i = 0; i < periods; ++i)
        keys << QString::number(1 + i % 4) + QString::number(1000 + i / 4);
    const QByteArray sent = rateSet(keys, 2);
    putOnServer("NtassiU.dat", sent);
    // The count always matches the records, so only the number of periods decides.
    putOnServer("NRectassiU.dat", RateFiles::count(periods));
    const QByteArray rates = local("NtassiU.dat");

    // Each case runs first with the question answered Ok, then without it, after the local rate
    // file is removed. An accepted pair returns after the first pass, since a second pass would
    // start from the new pair.
    for (const bool question : {true, false}) {
        if (question)
            dialogs_->answers.enqueue(Dialogs::Ok);
        else
            QVERIFY(QFile::remove(dir_->filePath(QStringLiteral("NtassiU.dat"))));
        // Only this pass's messages are counted.
        dialogs_->messages.clear();
        download();
        if (refusal.isEmpty()) {
            QCOMPARE(dialogs_->messages.size(), question ? 1 : 0);
            QCOMPARE(local("NtassiU.dat"), sent);
            QCOMPARE(local("NRectassiU.dat"), RateFiles::count(periods));
            QCOMPARE(leftovers(), QStringList());
            return;
        }
        QCOMPARE(dialogs_->messages.size(), question ? 2 : 1);
        const Dialogs::Message &m = dialogs_->messages.last();
        QCOMPARE(m.text, (question ? QStringLiteral("Tassi Usura - ") : QString()) + refusal);
        QCOMPARE(m.title, Dialogs::programTitle());
        QCOMPARE(m.buttons, Dialogs::Ok);
        QCOMPARE(m.icon, Dialogs::NoIcon);
        // Without the question, the local rate file was removed beforehand and stays absent; the
        // count file keeps its 2 in both passes.
        QCOMPARE(local("NtassiU.dat"), question ? rates : QByteArray("<missing>"));
        QCOMPARE(local("NRectassiU.dat"), RateFiles::count(2));
        QCOMPARE(leftovers(), QStringList());
    }
}

// records = DimensioneMassima / 67 + 1 makes the file records * 67 bytes, at least one byte over
// DimensioneMassima. The count matches, so size alone is the reason for the refusal.
void TstScaricaTassi::oversizedFileRefused()
{
    const int records = int(ScaricaTassi::DimensioneMassima / 67) + 1;
    QByteArray big = rateSet({QStringLiteral("12011")}, 1).repeated(records);
    putOnServer("NtassiU.dat", big);
    putOnServer("NRectassiU.dat", RateFiles::count(records));
    const QByteArray rates = local("NtassiU.dat");
    dialogs_->answers.enqueue(Dialogs::Ok);
    download();
    QCOMPARE(dialogs_->messages.size(), 2);
    QVERIFY(!dialogs_->messages.last().text.isEmpty());
    QCOMPARE(local("NtassiU.dat"), rates);
    QCOMPARE(local("NRectassiU.dat"), RateFiles::count(2));
    QCOMPARE(leftovers(), QStringList());
}

void TstScaricaTassi::hostileServerEndsWithinTheBound_data()
{
    // What the server does, and where the download stops: at the login
    // ("connessione - "), at the rate file, or nowhere (the pair arrives).
    QTest::addColumn<QString>("behaviour");
    QTest::addColumn<QString>("stop");
    QTest::newRow("no greeting") << "saluto" << "login";
    QTest::newRow("TLS handshake never answered") << "AUTH" << "login";
    QTest::newRow("account name never answered") << "USER" << "login";
    QTest::newRow("password never answered") << "PASS" << "login";
    QTest::newRow("folder never answered") << "PWD" << "login";
    QTest::newRow("data connection never answered") << "EPSV" << "rates";
    QTest::newRow("transfer never started") << "RETR" << "rates";
    QTest::newRow("file trickled a byte at a time") << "lento" << "rates";
    QTest::newRow("goodbye never answered") << "QUIT" << "";
}

void TstScaricaTassi::hostileServerEndsWithinTheBound()
{
    // Whatever the server does, the download ends within its bound (lowered
    // here from two minutes) with the usual message, and the pair stays
    // whole: the old one, or the new one when both files arrived.
    QFETCH(QString, behaviour);
    QFETCH(QString, stop);
    // 4000 ms; the check below allows 2000 ms beyond it.
    constexpr int bound = 4000;
    ScaricaTassi::impostaTempoMassimo(bound);
    // A server of its own, stopped by its destructor when the test ends, while the shared server
    // keeps running.
    ServerFtpProva hostile;
    QVERIFY2(hostile.avviaOstile(behaviour), "the hostile loopback FTP server did not start");
    const QByteArray sent = rateSet({QStringLiteral("12011"), QStringLiteral("22011")}, 9);
    QVERIFY(RateFiles::writeFile(hostile.cartella(), "NtassiU.dat", sent));
    QVERIFY(RateFiles::writeFile(hostile.cartella(), "NRectassiU.dat", RateFiles::count(2)));
    writeSettings(hostile.indirizzo());
    const QByteArray rates = local("NtassiU.dat");
    // The question comes only after the login succeeds, so an answer is queued only for the later
    // stops.
    if (stop != QLatin1String("login"))
        dialogs_->answers.enqueue(Dialogs::Ok);

    QElapsedTimer clock;
    clock.start();
    download();
    const qint64 elapsed = clock.elapsed();
    QVERIFY2(elapsed < bound + 2000, qPrintable(QStringLiteral("%1 ms").arg(elapsed)));

    // An unanswered QUIT does not spoil a finished download: the pair is replaced and the question
    // is the only message.
    if (stop.isEmpty()) {
        QCOMPARE(dialogs_->messages.size(), 1);
        QCOMPARE(local("NtassiU.dat"), sent);
        QCOMPARE(local("NRectassiU.dat"), RateFiles::count(2));
    } else {
        QCOMPARE(dialogs_->messages.size(), stop == QLatin1String("login") ? 1 : 2);
        const Dialogs::Message &m = dialogs_->messages.last();
        // A stop at the rate file carries neither prefix.
        if (stop == QLatin1String("login"))
            QVERIFY2(m.text.startsWith(QStringLiteral("connessione - ")), qPrintable(m.text));
        else
            QVERIFY2(!m.text.startsWith(QStringLiteral("connessione - "))
                         && !m.text.startsWith(QStringLiteral("Tassi Usura - ")),
                     qPrintable(m.text));
        // libcurl's own words for the time that ran out
        QVERIFY2(m.text.contains(QStringLiteral("time"), Qt::CaseInsensitive), qPrintable(m.text));
        QCOMPARE(m.title, Dialogs::programTitle());
        QCOMPARE(m.icon, Dialogs::NoIcon);
        QCOMPARE(local("NtassiU.dat"), rates);
        QCOMPARE(local("NRectassiU.dat"), RateFiles::count(2));
    }
    QCOMPARE(leftovers(), QStringList());
}

void TstScaricaTassi::leftoversOfAnInterruptedDownloadAreRemoved_data()
{
    // A download cut short (the program ended during a transfer) leaves its
    // hidden temporary files behind; the next download clears them, and
    // nothing else.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("removed");
    QTest::newRow("rate file on its way") << ".NtassiU.dat.arrivo.a1B2c3" << "file" << true;
    QTest::newRow("count file on its way") << ".NRectassiU.dat.arrivo.Zz9y8X" << "file" << true;
    QTest::newRow("copy of the old rate file") << ".NtassiU.dat.copia.q1w2e3" << "file" << true;
    QTest::newRow("not hidden") << "NtassiU.dat.arrivo.a1B2c3" << "file" << false;
    QTest::newRow("another file's name") << ".Imposta.DAT.arrivo.a1B2c3" << "file" << false;
    QTest::newRow("a folder") << ".NtassiU.dat.arrivo.k4L5m6" << "folder" << false;
    QTest::newRow("a link") << ".NtassiU.dat.arrivo.n7P8q9" << "link" << false;
}

// Puts one entry in the data folder before a download that succeeds. Only hidden regular files
// named after the rate or count file and followed by .arrivo. or .copia. are removed. A visible
// name, another file's name, a folder or a link stays, and a link's target keeps its content.
void TstScaricaTassi::leftoversOfAnInterruptedDownloadAreRemoved()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(bool, removed);
    const QDir d(dir_->path());
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    const QString target = elsewhere.filePath(QStringLiteral("target"));
    if (kind == QLatin1String("folder")) {
        QVERIFY(d.mkdir(name));
    } else if (kind == QLatin1String("link")) {
        QVERIFY(RateFiles::writeFile(elsewhere.path(), "target", QByteArray("kept")));
        QVERIFY(QFile::link(target, d.filePath(name)));
    } else {
        QVERIFY(RateFiles::writeFile(d.path(), qPrintable(name), QByteArray(40, 'x')));
    }

    dialogs_->answers.enqueue(Dialogs::Ok);
    download();
    QCOMPARE(dialogs_->messages.size(), 1);
    QCOMPARE(local("NtassiU.dat"), rateSet({"12011", "22011", "32011"}, 9));
    // QFileInfo::exists follows a link, so isSymLink is asked too, to see the link itself.
    QCOMPARE(QFileInfo(d.filePath(name)).exists() || QFileInfo(d.filePath(name)).isSymLink(), !removed);
    if (kind == QLatin1String("link")) {
        QFile f(target);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("kept"));
    }
}

// Drives ArrivoTassi by hand: it names hidden temporary files for the new pair, coppiaValida
// accepts them, and sostituisci must fail because the count file cannot be replaced once the new
// rate file is in.
void TstScaricaTassi::replacementFailurePutsTheOldRateFileBack()
{
    const QByteArray rates = local("NtassiU.dat");
    // A folder with something in it where the count file goes: the new
    // count cannot take its place once the new rate file is in.
    const QDir d(dir_->path());
    QVERIFY(QFile::remove(d.filePath(QStringLiteral("NRectassiU.dat"))));
    QVERIFY(d.mkdir(QStringLiteral("NRectassiU.dat")));
    putLocal("NRectassiU.dat/x", QByteArray("x"));
    {
        ArrivoTassi arrivo(MainModule::instance().PercorsoDati);
        QVERIFY(!arrivo.fileTassi().isEmpty());
        QFile nuovo(arrivo.fileTassi());
        QVERIFY(nuovo.open(QIODevice::WriteOnly));
        nuovo.write(rateSet({QStringLiteral("12011")}, 1));
        nuovo.close();
        QFile conteggio(arrivo.fileConteggio());
        QVERIFY(conteggio.open(QIODevice::WriteOnly));
        conteggio.write(RateFiles::count(1));
        conteggio.close();
        // The new pair is valid, so the failure comes from the replacement alone.
        QVERIFY(arrivo.coppiaValida());
        QVERIFY(!arrivo.sostituisci());
        QVERIFY(!arrivo.errore().isEmpty());
    }
    // The old rate file is back in place, and once arrivo is gone no temporary file or stray copy
    // remains. The listing holds files only, so the NRectassiU.dat folder is not in it.
    QCOMPARE(local("NtassiU.dat"), rates);
    QStringList names = d.entryList(QDir::Files | QDir::Hidden);
    names.sort();
    QCOMPARE(names, QStringList({QStringLiteral("NtassiU.dat"), QLatin1String(ProgramSettings::FileName)}));
}

// Eight rows: each of the two names as a link to a file, a dangling link, a folder and a named
// pipe.
void TstScaricaTassi::dataFileThatIsNoRegularFileIsLeftAlone_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    for (const char *name : {"NtassiU.dat", "NRectassiU.dat"}) {
        for (const char *kind : {"link to a file", "link that points nowhere", "folder", "named pipe"})
            QTest::addRow("%s, %s", name, kind) << QString::fromLatin1(name) << QString::fromLatin1(kind);
    }
}

// Only regular files are data files: where a link, a folder or a pipe bears
// the name of either rate file, the download is refused with a message that
// names it, and neither that thing (nor what a link points to) nor the other
// file of the pair changes.
void TstScaricaTassi::dataFileThatIsNoRegularFileIsLeftAlone()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    const QDir d(dir_->path());
    const QString where = d.filePath(name);
    const QString other = name == QLatin1String("NtassiU.dat") ? QStringLiteral("NRectassiU.dat")
                                                               : QStringLiteral("NtassiU.dat");
    const QByteArray otherBytes = local(qPrintable(other));
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    const QString target = elsewhere.filePath(QStringLiteral("bersaglio"));
    // The current local content of that file, given to a link's target so the link reads like the
    // real file.
    const QByteArray targetBytes = local(qPrintable(name));
    constexpr QFileDevice::Permissions targetPermissions =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;

    // The regular file is removed and the other kind of entry put in its place.
    QVERIFY(QFile::remove(where));
    if (kind == QLatin1String("link to a file")) {
        QVERIFY(RateFiles::writeFile(elsewhere.path(), "bersaglio", targetBytes));
        QVERIFY(QFile::setPermissions(target, targetPermissions));
        QVERIFY(QFile::link(target, where));
    } else if (kind == QLatin1String("link that points nowhere")) {
        QVERIFY(QFile::link(target, where));
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(d.mkdir(name));
    } else {
        QCOMPARE(::mkfifo(QFile::encodeName(where).constData(), 0600), 0);
    }

    // The question comes when a file answers to the rate file's name.
    const bool question = name != QLatin1String("NtassiU.dat") || kind == QLatin1String("link to a file");
    // For NRectassiU.dat the rate file is still regular, and a link to a file answers to the name
    // as well. A dangling link, a folder or a pipe named NtassiU.dat does not, so no question
    // comes.
    if (question)
        dialogs_->answers.enqueue(Dialogs::Ok);
    download();
    QCOMPARE(dialogs_->messages.size(), question ? 2 : 1);
    const Dialogs::Message &m = dialogs_->messages.last();
    QCOMPARE(m.text, (question ? QStringLiteral("Tassi Usura - ") : QString())
                         + QStringLiteral("\"%1\" non è un file ordinario (è una cartella, un collegamento "
                                          "simbolico, una pipe o un dispositivo) e non può essere usato come file "
                                          "di dati")
                               .arg(QDir::toNativeSeparators(where)));
    QCOMPARE(m.title, Dialogs::programTitle());
    QCOMPARE(m.buttons, Dialogs::Ok);
    QCOMPARE(m.icon, Dialogs::NoIcon);

    // lstat does not follow links, so the entry at the name itself is examined.
    struct stat st {};
    QCOMPARE(::lstat(QFile::encodeName(where).constData(), &st), 0);
    if (kind.startsWith(QLatin1String("link"))) {
        QVERIFY(S_ISLNK(st.st_mode));
        QCOMPARE(QFile::symLinkTarget(where), target);
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(S_ISDIR(st.st_mode));
        QVERIFY(QDir(where).isEmpty());
    } else {
        QVERIFY(S_ISFIFO(st.st_mode));
    }
    // The link's target keeps its bytes and its permission bits.
    if (kind == QLatin1String("link to a file")) {
        QCOMPARE(RateFiles::read(elsewhere.path(), "bersaglio"), targetBytes);
        QCOMPARE(QFileInfo(target).permissions() & 0x7077, targetPermissions);
    }
    // Nothing appeared beside the target, and a dangling link's target was not created.
    QCOMPARE(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             kind == QLatin1String("link to a file") ? QStringList{QStringLiteral("bersaglio")} : QStringList());
    QCOMPARE(local(qPrintable(other)), otherBytes);
    QCOMPARE(leftovers(), QStringList());
}

void TstScaricaTassi::localNamesInOtherCaseAreReplaced()
{
    // The program finds its files without regard to case; the download
    // replaces those very files instead of adding a second pair.
    const QDir d(dir_->path());
    QVERIFY(QFile::rename(d.filePath(QStringLiteral("NtassiU.dat")), d.filePath(QStringLiteral("NTASSIU.DAT"))));
    QVERIFY(QFile::rename(d.filePath(QStringLiteral("NRectassiU.dat")), d.filePath(QStringLiteral("nrectassiu.dat"))));
    dialogs_->answers.enqueue(Dialogs::Ok);
    download();
    QCOMPARE(dialogs_->messages.size(), 1);
    QStringList names = d.entryList(QDir::Files | QDir::Hidden);
    names.sort();
    // Still one pair, under the names it had in other case, now holding the new contents.
    QCOMPARE(names, QStringList({QStringLiteral("NTASSIU.DAT"), QLatin1String(ProgramSettings::FileName),
                                 QStringLiteral("nrectassiu.dat")}));
    QCOMPARE(local("NTASSIU.DAT"), rateSet({"12011", "22011", "32011"}, 9));
    QCOMPARE(local("nrectassiu.dat"), RateFiles::count(3));
}

void TstScaricaTassi::untrustedTlsServerIsRefused()
{
    // A server that offers TLS gets it; with a certificate nobody trusts the
    // session stops at the handshake rather than going on in the clear.
    ServerFtpProva tls;
    QVERIFY2(tls.avvia(ServerFtpProva::Tls::Offerta), "the loopback FTP server with TLS did not start");
    QFile f(QDir(tls.cartella()).filePath(QStringLiteral("NtassiU.dat")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(rateSet({QStringLiteral("12011")}, 1));
    f.close();
    writeSettings(tls.indirizzo());
    const QByteArray rates = local("NtassiU.dat");
    download();
    QCOMPARE(dialogs_->messages.size(), 1);
    const QString text = dialogs_->messages.first().text;
    QVERIFY2(text.startsWith(QStringLiteral("connessione - ")), qPrintable(text));
    // The failure comes at the login stage and libcurl's text names the certificate; the old pair
    // stays.
    QVERIFY2(text.contains(QStringLiteral("certificate"), Qt::CaseInsensitive), qPrintable(text));
    QCOMPARE(local("NtassiU.dat"), rates);
    QCOMPARE(local("NRectassiU.dat"), RateFiles::count(2));
}

// The open window keeps its old lists after the download. A new window loads the three downloaded
// periods and lists them as quarters of 2011, from the keys "12011", "22011" and "32011".
void TstScaricaTassi::reopenedWindowListsTheDownload()
{
    dialogs_->answers.enqueue(Dialogs::Ok);
    download();
    QCOMPARE(dialogs_->messages.size(), 1);
    QCOMPARE(win_->Combo3->count(), 2);

    openWindow();
    QCOMPARE(RateTable::instance().NumTassi, qint16(3));
    QStringList periods;
    for (int i = 0; i < win_->Combo3->count(); ++i)
        periods << win_->Combo3->itemText(i);
    QCOMPARE(periods, QStringList({"2011 1° trim. ", "2011 2° trim. ", "2011 3° trim. "}));
    QCOMPARE(win_->List1->count(), 12);

    // The calculation window's lookup now finds the downloaded quarters.
    ContoCorrenteDati d;
    d.categoria = CategoriaConto::ContoCorrente;
    // With base 9 the values follow rateSet: 10 and 12 match Medio1 of the first and third
    // quarters, and 11,5 matches Medio2 of the second, written with a decimal comma. No fourth
    // quarter was downloaded, so its entry reads 0.
    GrigliaTassi::cerca(d, GrigliaTassi::chiaviTrimestre(QDate(2011, 5, 1)), RateTable::instance());
    QCOMPARE(d.TS[0][0], QStringLiteral("10"));
    QCOMPARE(d.TS[0][2], QStringLiteral("12"));
    QCOMPARE(d.TS[1][1], QStringLiteral("11,5"));
    QCOMPARE(d.TS[0][3], QStringLiteral("0"));
}

// A downloaded file beyond the process's limit on file sizes (ulimit -f) is
// a download that fails with its message; the old pair stays, and the
// program goes on, as it ignores the signal of the limit from its start.
void TstScaricaTassi::fileSizeLimitIsADownloadFailure()
{
    const QByteArray rates = local("NtassiU.dat");
    dialogs_->answers.enqueue(Dialogs::Ok);
    // A write past RLIMIT_FSIZE raises SIGXFSZ, whose default action ends the process; with the
    // signal ignored, the write fails instead and the test process survives.
    ignoraLimiteDimensioneFile();
    rlimit saved{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 100; // less than the three periods on the server (201 bytes)
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    download();
    // The old limit is put back right after the download, so the checks and later tests can write
    // freely.
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &saved), 0);

    QCOMPARE(dialogs_->messages.size(), 2);
    QCOMPARE(dialogs_->messages.first().text, Domanda);
    QVERIFY(!dialogs_->messages.last().text.isEmpty());
    QCOMPARE(local("NtassiU.dat"), rates);
    QCOMPARE(local("NRectassiU.dat"), RateFiles::count(2));
    QCOMPARE(leftovers(), QStringList());
}

QTEST_MAIN(TstScaricaTassi)
#include "tst_scaricatassi.moc"
