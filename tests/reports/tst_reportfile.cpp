#include "common/FileOrdinario.h"
#include "common/LimiteFile.h"
#include "reports/ReportFile.h"
#include "reports/ReportHeaders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// The report file: Windows-1252 text with CR LF line ends and the closing
// line "Fine"; a save never leaves a half-written file in place of a good one.
class TstReportFile : public QObject
{
    Q_OBJECT
private slots:
    void newReportBytes();
    void emptyReportHoldsOnlyTheClosingLine();
    void roundTripKeepsEveryLine();
    void reading_data();
    void reading();
    void lineThatCanBeKept_data();
    void lineThatCanBeKept();
    void saveReplacesTheWholeFile();
    void failingWriteLeavesTheOldFileWhole();
    void saveIntoAFolderThatCannotBeWritten();
    void saveIntoAMissingFolder();
    void loadOfAFileThatCannotBeOpened();
    void loadReadsAFileWithoutTheClosingLine();
    void fileSizeLimitIsASaveFailure_data();
    void fileSizeLimitIsASaveFailure();
    void loadRefusesWhatIsNotARegularFile_data();
    void loadRefusesWhatIsNotARegularFile();
    void saveRefusesWhatIsNotARegularFile_data();
    void saveRefusesWhatIsNotARegularFile();

private:
    static QByteArray read(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void write(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(bytes), bytes.size());
    }
    QTemporaryDir dir_;
};

void TstReportFile::newReportBytes()
{
    const QString dashes(150, QLatin1Char('-'));
    const QByteArray expected = dashes.toLatin1() + "\r\n"
                                + QByteArray(" Trim.    ind. medio VRN.Tot Soglia Supero     Interessi VRN In. C. Max "
                                             "Scop. VRN CMS   Ecc.ext. VRN Ecc.   Spese  VRN SP.    Oneri VRN On.")
                                + "\r\n" + dashes.toLatin1() + "\r\nFine\r\n";
    QCOMPARE(ReportFile::contenuto(ReportHeaders::TestataTrimestre()), expected);
}

void TstReportFile::emptyReportHoldsOnlyTheClosingLine()
{
    QCOMPARE(ReportFile::contenuto({}), QByteArray("Fine\r\n"));
}

void TstReportFile::roundTripKeepsEveryLine()
{
    const QStringList lines{QStringLiteral("Intestato: Niccolò Rossi"), QString(), QStringLiteral("spese 12,50 €"),
                            QStringLiteral("  "), QStringLiteral("Fine "), QStringLiteral("ultima")};
    const QByteArray bytes = ReportFile::contenuto(lines);
    // One byte a character in the code page: "ò" is F2, "€" is 80.
    QVERIFY(bytes.startsWith("Intestato: Niccol\xF2 Rossi\r\n\r\nspese 12,50 \x80\r\n"));
    const QString path = dir_.filePath(QStringLiteral("giro.RKT"));
    QVERIFY(ReportFile::salva(path, lines));
    QCOMPARE(read(path), bytes);
    // "Fine " ends the reading but is kept, so the last line is lost.
    QCOMPARE(ReportFile::carica(path).value(), lines.mid(0, 5));
    const QStringList withoutFine{QStringLiteral("è"), QStringLiteral("€ 1.000,00"), QString()};
    QVERIFY(ReportFile::salva(path, withoutFine));
    QCOMPARE(ReportFile::carica(path).value(), withoutFine);
}

void TstReportFile::reading_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("ends at Fine") << QByteArray("a\r\nFine\r\nb\r\nFine\r\n") << QStringList{"a"};
    QTest::newRow("Fine with blanks is kept and ends") << QByteArray("a\r\n  Fine \r\nb\r\n")
                                                       << QStringList{"a", "  Fine "};
    QTest::newRow("a tab is no blank") << QByteArray("\tFine\r\nb\r\n") << QStringList{"\tFine", "b"};
    QTest::newRow("fine in other case") << QByteArray("FINE\r\nfine\r\n") << QStringList{"FINE", "fine"};
    QTest::newRow("no closing line") << QByteArray("a\r\nb") << QStringList{"a", "b"};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
    QTest::newRow("blank lines kept") << QByteArray("a\r\n\r\n\r\nFine\r\n") << QStringList{"a", "", ""};
    QTest::newRow("a line feed alone ends no line") << QByteArray("a\nb\r\nc\n") << QStringList{"a\nb", "c\n"};
    QTest::newRow("a carriage return alone ends a line") << QByteArray("a\rb\r\rFine") << QStringList{"a", "b", ""};
    QTest::newRow("bytes without a letter in the code page") << QByteArray("\x81x\x9d\r\n")
                                                             << QStringList{QString(QChar(0x81)) + "x" + QChar(0x9d)};
    QTest::newRow("UTF-8 text read byte by byte") << QByteArray("\xC3\xA8\r\n") << QStringList{"Ã¨"};
    QTest::newRow("NUL bytes") << QByteArray("a\0b\r\n", 5) << QStringList{QString("a") + QChar(0) + "b"};
}

void TstReportFile::reading()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QCOMPARE(ReportFile::righe(bytes), lines);
    const QString path = dir_.filePath(QStringLiteral("letto.RKT"));
    write(path, bytes);
    QString error = QStringLiteral("x");
    QCOMPARE(ReportFile::carica(path, &error).value(), lines);
    QVERIFY(error.isEmpty());
}

void TstReportFile::lineThatCanBeKept_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("named"); // what the reason names; empty when the line can be kept
    QTest::addColumn<bool>("last");     // the list's last line, else one between two others
    const QString fine = QStringLiteral("una riga \"Fine\" segna la fine del file del report");
    QTest::newRow("a report row") << ReportHeaders::TestataTrimestre().at(1) << QString() << false;
    QTest::newRow("the code page's own letters") << QStringLiteral("Intestato: Niccolò, spese 5 € – «ok»")
                                                  << QString() << false;
    QTest::newRow("empty") << QString() << QString() << false;
    QTest::newRow("Fine del mese") << QStringLiteral("Fine del mese") << QString() << false;
    QTest::newRow("Fine in other case") << QStringLiteral("FINE") << QString() << false;
    QTest::newRow("a tab before Fine") << QStringLiteral("\tFine") << QString() << false;
    QTest::newRow("Fine") << QStringLiteral("Fine") << fine << false;
    QTest::newRow("Fine with blanks") << QStringLiteral("  Fine ") << fine << false;
    QTest::newRow("a line feed inside") << QStringLiteral("prima\nseconda") << QString() << false;
    QTest::newRow("pasted from several lines") << QStringLiteral("prima\r\nFine\r\nseconda")
                                               << QStringLiteral("un ritorno a capo") << false;
    QTest::newRow("L with stroke") << QStringLiteral("Intestato: Łukasz") << QStringLiteral("\"Ł\" (U+0141)")
                                   << false;
    QTest::newRow("greater or equal") << QStringLiteral("tasso ≥ soglia") << QStringLiteral("\"≥\" (U+2265)")
                                      << false;
    QTest::newRow("the first of two") << QStringLiteral("saldo → 0 ≥ 1") << QStringLiteral("\"→\" (U+2192)")
                                      << false;
    QTest::newRow("beyond the first 65536")
        << QStringLiteral("nota ") + QString::fromUtf8("\xF0\x9F\x98\x80") << QStringLiteral("\"😀\" (U+1F600)")
        << false;
    QTest::newRow("half a pair alone") << QStringLiteral("a") + QChar(char16_t(0xd83d)) + QStringLiteral("b")
                                       << QStringLiteral("il carattere U+D83D ") << false;
    // The last line has no line after it to lose, and the reading keeps it
    // as it was; what would change the line itself still stops it.
    QTest::newRow("last, blanks after Fine") << QStringLiteral("Fine   ") << QString() << true;
    QTest::newRow("last, blanks around Fine") << QStringLiteral(" Fine ") << QString() << true;
    QTest::newRow("last, pasted from several lines")
        << QStringLiteral("prima\r\nFine ") << QStringLiteral("un ritorno a capo") << true;
    QTest::newRow("last, L with stroke") << QStringLiteral("Fine Łukasz") << QStringLiteral("\"Ł\" (U+0141)")
                                         << true;
}

// A line can be kept in a report file when it comes back from the file as
// it was, and the lines after it too; else the reason names what stops it.
void TstReportFile::lineThatCanBeKept()
{
    QFETCH(QString, line);
    QFETCH(QString, named);
    QFETCH(bool, last);
    const QString reason = ReportFile::rigaNonSalvabile(line, last);
    QStringList lines{QStringLiteral("prima"), line};
    if (!last)
        lines << QStringLiteral("dopo");
    if (named.isEmpty()) {
        QVERIFY2(reason.isEmpty(), qPrintable(reason));
        QCOMPARE(ReportFile::righe(ReportFile::contenuto(lines)), lines);
    } else {
        QVERIFY2(reason.contains(named), qPrintable(reason));
        QVERIFY(ReportFile::righe(ReportFile::contenuto(lines)) != lines);
    }
}

void TstReportFile::saveReplacesTheWholeFile()
{
    const QString path = dir_.filePath(QStringLiteral("corto.RKT"));
    write(path, QByteArray(5000, 'x'));
    QVERIFY(ReportFile::salva(path, {QStringLiteral("uno")}));
    QCOMPARE(read(path), QByteArray("uno\r\nFine\r\n"));
    QCOMPARE(QDir(dir_.path()).entryList(QDir::Files).filter(QStringLiteral("corto")).size(), 1);
}

// The file system refuses the write half way (here through the limit on the
// size of files the process may write): the old report stays, and no
// temporary file is left beside it.
void TstReportFile::failingWriteLeavesTheOldFileWhole()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("vecchio.RKT"));
    const QByteArray old("vecchio report\r\nFine\r\n");
    write(path, old);

    QStringList lines;
    for (int i = 0; i < 200; ++i)
        lines << QStringLiteral("riga %1 del nuovo report, abbastanza lunga da superare il limite").arg(i);

    rlimit saved{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 1000;
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    QString error;
    const bool ok = ReportFile::salva(path, lines, &error);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    QVERIFY(!ok);
    QVERIFY(!error.isEmpty());
    QCOMPARE(read(path), old);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"vecchio.RKT"});
}

void TstReportFile::saveIntoAFolderThatCannotBeWritten()
{
    if (::geteuid() == 0)
        QSKIP("the superuser writes into any folder; failingWriteLeavesTheOldFileWhole covers the failure");
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("vecchio.RKT"));
    const QByteArray old("vecchio\r\nFine\r\n");
    write(path, old);
    QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
    QString error;
    const bool ok = ReportFile::salva(path, {QStringLiteral("nuovo")}, &error);
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!ok);
    QVERIFY(!error.isEmpty());
    QCOMPARE(read(path), old);
}

void TstReportFile::saveIntoAMissingFolder()
{
    QString error;
    QVERIFY(!ReportFile::salva(dir_.filePath(QStringLiteral("manca/prova.RKT")), {QStringLiteral("x")}, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFileInfo::exists(dir_.filePath(QStringLiteral("manca"))));
}

void TstReportFile::loadOfAFileThatCannotBeOpened()
{
    QString error;
    QVERIFY(!ReportFile::carica(dir_.filePath(QStringLiteral("nessuno.RKT")), &error));
    QVERIFY(!error.isEmpty());
    error.clear();
    QVERIFY(!ReportFile::carica(dir_.path(), &error)); // a folder
    QVERIFY(!error.isEmpty());
}

void TstReportFile::loadReadsAFileWithoutTheClosingLine()
{
    const QString path = dir_.filePath(QStringLiteral("senza.RKT"));
    QByteArray bytes;
    for (int i = 0; i < 1000; ++i)
        bytes += "riga " + QByteArray::number(i) + "\r\n";
    write(path, bytes);
    const QStringList lines = ReportFile::carica(path).value();
    QCOMPARE(lines.size(), 1000);
    QCOMPARE(lines.last(), QStringLiteral("riga 999"));
}

void TstReportFile::fileSizeLimitIsASaveFailure_data()
{
    QTest::addColumn<int>("limit");
    QTest::newRow("nothing may be written") << 0;
    QTest::newRow("stopped part way") << 512;
}

// With the signal of the file-size limit ignored as the program ignores it
// from its start, a report beyond the limit is a save that fails, with the
// system's reason also when part of it was written, and the old report
// stays.
void TstReportFile::fileSizeLimitIsASaveFailure()
{
    QFETCH(int, limit);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("limite.RKT"));
    const QByteArray old("report di prima\r\nFine\r\n");
    write(path, old);
    const QStringList lines(100, QStringLiteral("una riga del report che supera il limite dei file"));

    ignoraLimiteDimensioneFile();
    rlimit saved{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = rlim_t(limit);
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    QString error;
    const bool ok = ReportFile::salva(path, lines, &error);
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &saved), 0);

    QVERIFY(!ok);
    QCOMPARE(error, FileOrdinario::motivo(EFBIG));
    QCOMPARE(read(path), old);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("limite.RKT")});
}

namespace {

// Makes `path` what a row names: a named pipe, a link to one, a folder, or a
// link to a device. The path of the thing itself, for the checks after.
QString makeSpecial(const QString &kind, const QString &path)
{
    const QByteArray p = QFile::encodeName(path);
    if (kind == QLatin1String("named pipe")) {
        if (::mkfifo(p.constData(), 0600) != 0)
            return {};
    } else if (kind == QLatin1String("link to a named pipe")) {
        const QString pipe = path + QStringLiteral(".pipe");
        if (::mkfifo(QFile::encodeName(pipe).constData(), 0600) != 0 || !QFile::link(pipe, path))
            return {};
        return pipe;
    } else if (kind == QLatin1String("folder")) {
        if (!QDir().mkdir(path))
            return {};
    } else if (kind == QLatin1String("link to a device")) {
        if (!QFile::link(QStringLiteral("/dev/null"), path))
            return {};
        return QStringLiteral("/dev/null");
    }
    return path;
}

// A writer that turns up at a named pipe after a while, so that an open that
// waited for one goes on (and the test fails) instead of hanging for ever.
class LateWriter
{
public:
    explicit LateWriter(const QString &pipe) : pipe_(QFile::encodeName(pipe))
    {
        thread_ = std::thread([this] {
            for (int i = 0; i < 100 && !stop_; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                if (i < 40)
                    continue;
                // Without a reader this open fails at once instead of waiting.
                const int fd = ::open(pipe_.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    [[maybe_unused]] const auto n = ::write(fd, "x\r\n", 3);
                    ::close(fd);
                    return;
                }
            }
        });
    }
    ~LateWriter()
    {
        stop_ = true;
        thread_.join();
    }

private:
    QByteArray pipe_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

} // namespace

void TstReportFile::loadRefusesWhatIsNotARegularFile_data()
{
    QTest::addColumn<QString>("kind");
    for (const char *kind : {"named pipe", "link to a named pipe", "folder", "link to a device"})
        QTest::newRow(kind) << QString(kind);
}

// Only a regular file is a report: anything else is a file that cannot be
// opened, and the open does not wait for a writer.
void TstReportFile::loadRefusesWhatIsNotARegularFile()
{
    QFETCH(QString, kind);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("strano.RKT"));
    const QString thing = makeSpecial(kind, path);
    QVERIFY(!thing.isEmpty());
    std::optional<QStringList> lines;
    QString error;
    {
        LateWriter writer(thing);
        lines = ReportFile::carica(path, &error);
    }
    QVERIFY2(!lines, qPrintable(lines ? lines->join(QLatin1Char('|')) : QString()));
    QVERIFY2(error.contains(QStringLiteral("non è un file ordinario")), qPrintable(error));
}

void TstReportFile::saveRefusesWhatIsNotARegularFile_data()
{
    QTest::addColumn<QString>("kind");
    for (const char *kind : {"named pipe", "link to a named pipe", "folder"})
        QTest::newRow(kind) << QString(kind);
}

// A save onto a name that is not a regular file is refused: the pipe or
// folder stays as it was, nothing is written into it or left beside it.
void TstReportFile::saveRefusesWhatIsNotARegularFile()
{
    QFETCH(QString, kind);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("strano.RKT"));
    const QString thing = makeSpecial(kind, path);
    QVERIFY(!thing.isEmpty());
    const QStringList before = QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
    QString error;
    {
        LateWriter writer(thing); // never needed: nothing opens the pipe
        QVERIFY(!ReportFile::salva(path, {QStringLiteral("riga")}, &error));
    }
    QVERIFY2(error.contains(QStringLiteral("non è un file ordinario")), qPrintable(error));
    struct stat st{};
    QCOMPARE(::lstat(QFile::encodeName(thing).constData(), &st), 0);
    QCOMPARE(S_ISFIFO(st.st_mode) || S_ISDIR(st.st_mode), true);
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System), before);
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir(path).isEmpty());
}

QTEST_APPLESS_MAIN(TstReportFile)
#include "tst_reportfile.moc"
