#include "ServerFtpProva.h"

#include "calculation/ContoCorrenteDati.h"
#include "calculation/GrigliaTassi.h"
#include "common/ProgramSettings.h"
#include "rates/ArrivoTassi.h"
#include "rates/RateTable.h"
#include "rates/ScaricaTassi.h"
#include "rates/ServerTassi.h"
#include "rates/StatoConnessione.h"
#include "rates/usurari.h"
#include "shell/MainModule.h"
#include "support/MappedLibraries.h"
#include "support/RateFiles.h"
#include "support/ScriptedDialogs.h"

#include <QtTest>

#include <QComboBox>
#include <QListWidget>
#include <QToolButton>

#include <memory>

namespace {

const QString Connessione =
    QStringLiteral("Attenzione, il collegamento ad internet non è attivo, attiva il collegamento e riprova");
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
    void connectionTest();
    void sessionFetchesFiles();

    void firstDownloadAfterTheQuestion();
    void cancelLeavesTheFiles();
    void noQuestionWithoutLocalRateFile();
    void unreachableServer();
    void refusedLogin();
    void malformedServerSettingIsAConnectionFailure_data();
    void malformedServerSettingIsAConnectionFailure();
    void missingCountFileKeepsTheOldPair();
    void missingRateFileKeepsTheOldPair();
    void mismatchedCountKeepsTheOldPair_data();
    void mismatchedCountKeepsTheOldPair();
    void oversizedFileRefused();
    void replacementFailurePutsTheOldRateFileBack();
    void localNamesInOtherCaseAreReplaced();
    void untrustedTlsServerIsRefused();
    void reopenedWindowListsTheDownload();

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
    QVERIFY(RateFiles::writeFile(server_.cartella(), name, bytes));
}

void TstScaricaTassi::putLocal(const char *name, const QByteArray &bytes)
{
    QVERIFY(RateFiles::writeFile(dir_->path(), name, bytes));
}

QByteArray TstScaricaTassi::local(const char *name) const
{
    QFile f(dir_->filePath(QLatin1String(name)));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QStringList TstScaricaTassi::leftovers() const
{
    QStringList names = QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden);
    names.removeAll(QStringLiteral("NtassiU.dat"));
    names.removeAll(QStringLiteral("NRectassiU.dat"));
    names.removeAll(QLatin1String(ProgramSettings::FileName));
    return names;
}

void TstScaricaTassi::writeSettings(const QString &server, const QString &password)
{
    ProgramSettings s;
    s.ServerTassi = server;
    s.UtenteServer = QLatin1String(ServerFtpProva::Utente);
    s.PasswordServer = password;
    QVERIFY(s.write(MainModule::instance().PercorsoDati));
}

void TstScaricaTassi::openWindow()
{
    win_ = std::make_unique<usurari>();
    win_->load();
}

void TstScaricaTassi::download()
{
    QTest::mouseClick(win_->SSCommand6, Qt::LeftButton);
    QVERIFY(!QApplication::overrideCursor());
}

void TstScaricaTassi::initTestCase()
{
    QVERIFY2(server_.avvia(), "the loopback FTP server did not start");
}

void TstScaricaTassi::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    for (const QString &f : QDir(server_.cartella()).entryList(QDir::Files))
        QFile::remove(QDir(server_.cartella()).filePath(f));
    MainModule::instance().reset();
    MainModule::instance().PercorsoDati = dir_->path() + QLatin1Char('/');
    RateTable::instance().reset();
    dialogs_ = std::make_unique<ScriptedDialogs>();
    writeSettings(server_.indirizzo());

    putLocal("NtassiU.dat", rateSet({QStringLiteral("12010"), QStringLiteral("22010")}, 5));
    putLocal("NRectassiU.dat", RateFiles::count(2));
    putOnServer("NtassiU.dat", rateSet({QStringLiteral("12011"), QStringLiteral("22011"), QStringLiteral("32011")}, 9));
    putOnServer("NRectassiU.dat", RateFiles::count(3));
    openWindow();
}

void TstScaricaTassi::cleanup()
{
    win_.reset();
    dialogs_.reset();
    dir_.reset();
    RateTable::instance().reset();
    MainModule::instance().reset();
}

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
}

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

void TstScaricaTassi::connectionTest()
{
    QVERIFY(StatoConnessione(server_.indirizzo()));
    QVERIFY(isMapped(QStringLiteral("libcurl"))); // opened by the first session
    const int closed = ServerFtpProva::portaLibera();
    QVERIFY(closed > 0);
    QVERIFY(!StatoConnessione(QStringLiteral("127.0.0.1:%1").arg(closed), 2000));
    QVERIFY(!StatoConnessione(QString()));
    QVERIFY(!StatoConnessione(QStringLiteral("127.0.0.1:99999")));
}

void TstScaricaTassi::sessionFetchesFiles()
{
    ScaricaTassi ftp;
    ftp.impostaServer(server_.indirizzo(), QLatin1String(ServerFtpProva::Utente),
                      QLatin1String(ServerFtpProva::Password));
    QVERIFY2(ftp.connetti(), qPrintable(ftp.ultimoErrore()));
    const QString target = dir_->filePath(QStringLiteral("copia.dat"));
    QVERIFY2(ftp.scarica(QStringLiteral("NtassiU.dat"), target), qPrintable(ftp.ultimoErrore()));
    QFile f(target);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll().size(), 3 * 67);
    // A second file on the same session, then one the server lacks.
    QVERIFY(ftp.scarica(QStringLiteral("NRectassiU.dat"), target));
    QVERIFY(!ftp.scarica(QStringLiteral("manca.dat"), target));
    QVERIFY(!ftp.ultimoErrore().isEmpty());
}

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

void TstScaricaTassi::noQuestionWithoutLocalRateFile()
{
    QVERIFY(QFile::remove(dir_->filePath(QStringLiteral("NtassiU.dat"))));
    download();
    QCOMPARE(dialogs_->messages.size(), 0);
    QCOMPARE(local("NtassiU.dat"), rateSet({"12011", "22011", "32011"}, 9));
    QCOMPARE(local("NRectassiU.dat"), RateFiles::count(3));
}

void TstScaricaTassi::unreachableServer()
{
    writeSettings(QStringLiteral("127.0.0.1:%1").arg(ServerFtpProva::portaLibera()));
    const QByteArray rates = local("NtassiU.dat");
    download();
    QCOMPARE(dialogs_->messages.size(), 1);
    QCOMPARE(dialogs_->messages.first().text, Connessione);
    QCOMPARE(dialogs_->messages.first().title, QStringLiteral("Stato della connessione Internet"));
    QCOMPARE(dialogs_->messages.first().buttons, Dialogs::Ok);
    QCOMPARE(dialogs_->messages.first().icon, Dialogs::NoIcon);
    QCOMPARE(local("NtassiU.dat"), rates);
}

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

void TstScaricaTassi::malformedServerSettingIsAConnectionFailure_data()
{
    QTest::addColumn<QString>("setting");
    QTest::newRow("empty") << QString();
    QTest::newRow("account in the address") << QStringLiteral("user:pw@127.0.0.1");
    QTest::newRow("port out of range") << QStringLiteral("127.0.0.1:70000");
}

void TstScaricaTassi::malformedServerSettingIsAConnectionFailure()
{
    // A setting that names no server says nothing about the computer's
    // connection: the login is what fails, and the user is told so.
    QFETCH(QString, setting);
    writeSettings(setting);
    const QByteArray rates = local("NtassiU.dat");
    download();
    QCOMPARE(dialogs_->messages.size(), 1);
    const Dialogs::Message &m = dialogs_->messages.first();
    QVERIFY2(m.text.startsWith(QStringLiteral("connessione - ")), qPrintable(m.text));
    QVERIFY(m.text.size() > QStringLiteral("connessione - ").size());
    QCOMPARE(m.title, Dialogs::programTitle());
    QCOMPARE(m.buttons, Dialogs::Ok);
    QCOMPARE(m.icon, Dialogs::NoIcon);
    QCOMPARE(local("NtassiU.dat"), rates);
    QCOMPARE(local("NRectassiU.dat"), RateFiles::count(2));
}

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
    QCOMPARE(local("NtassiU.dat"), QByteArray("<missing>"));
    QCOMPARE(local("NRectassiU.dat"), RateFiles::count(2));
}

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

void TstScaricaTassi::mismatchedCountKeepsTheOldPair_data()
{
    QTest::addColumn<QByteArray>("count");
    QTest::newRow("count above the records") << RateFiles::count(4);
    QTest::newRow("count below the records") << RateFiles::count(2);
    QTest::newRow("negative count") << RateFiles::count(-3);
    QTest::newRow("count file cut short") << QByteArray(1, '\x03');
    QTest::newRow("empty count file") << QByteArray();
}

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
        QVERIFY(arrivo.coppiaValida());
        QVERIFY(!arrivo.sostituisci());
        QVERIFY(!arrivo.errore().isEmpty());
    }
    QCOMPARE(local("NtassiU.dat"), rates);
    QStringList names = d.entryList(QDir::Files | QDir::Hidden);
    names.sort();
    QCOMPARE(names, QStringList({QStringLiteral("NtassiU.dat"), QLatin1String(ProgramSettings::FileName)}));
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
    QVERIFY2(text.contains(QStringLiteral("certificate"), Qt::CaseInsensitive), qPrintable(text));
    QCOMPARE(local("NtassiU.dat"), rates);
    QCOMPARE(local("NRectassiU.dat"), RateFiles::count(2));
}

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
    double soglia = 0;
    GrigliaTassi::cerca(d, GrigliaTassi::chiaviTrimestre(QDate(2011, 5, 1)), RateTable::instance(), soglia);
    QCOMPARE(d.TS[0][0], QStringLiteral("10"));
    QCOMPARE(d.TS[0][2], QStringLiteral("12"));
    QCOMPARE(d.TS[1][1], QStringLiteral("11,5"));
    QCOMPARE(d.TS[0][3], QStringLiteral("0"));
}

QTEST_MAIN(TstScaricaTassi)
#include "tst_scaricatassi.moc"
