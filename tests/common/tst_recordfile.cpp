#include "common/Cp1252.h"
#include "common/RecordBuffer.h"
#include "common/RecordFile.h"
#include "common/Step.h"
#include "common/StepFailure.h"

#include <QtTest>

#include <sys/stat.h>

class TstRecordFile : public QObject
{
    Q_OBJECT
private slots:
    void fieldsAreLittleEndian();
    void textIsWindows1252();
    void readPastEndIsZero();
    void writeFillsGapWithZeros();
    void namesMatchWithoutCase();
    void unwritableFolderFails();
    void onlyRegularFilesAreDataFiles_data();
    void onlyRegularFilesAreDataFiles();
    void aRegularFileWinsOverAnotherKind();
    void replaceKeepsTheRestOfTheFile();
    void replaceFailsWithTheSystemsReason();
    void ownerOnlyFiles();
    void stepSkipsOnlyStepFailures();
};

void TstRecordFile::fieldsAreLittleEndian()
{
    RecordBuffer b(10);
    b.setInt16(0, -2);
    b.setSingle(2, 10.5f);
    b.setText(6, 4, QStringLiteral("ab"));
    QCOMPARE(b.bytes(), QByteArray::fromHex("feff00002841") + QByteArray("ab  "));
    QCOMPARE(b.int16(0), qint16(-2));
    QCOMPARE(b.single(2), 10.5f);
    QCOMPARE(b.text(6, 4), QStringLiteral("ab  "));
    QCOMPARE(b.int16(9), qint16(0x20)); // the byte past the end reads as zero
}

void TstRecordFile::textIsWindows1252()
{
    QCOMPARE(Cp1252::encode(QStringLiteral("€à")), QByteArray("\x80\xe0"));
    QCOMPARE(Cp1252::decode(QByteArray("\x80\xe0")), QStringLiteral("€à"));
    QCOMPARE(Cp1252::encode(QStringLiteral("a\u4e2db")), QByteArray("a?b"));
    QCOMPARE(RecordBuffer::fixedText(QStringLiteral("abcdef"), 3), QByteArray("abc"));
    QCOMPARE(Cp1252::decode(QByteArray(2, '\0')), QString(2, QChar(0)));
}

void TstRecordFile::readPastEndIsZero()
{
    QTemporaryDir dir;
    RecordFile f(dir.path(), QStringLiteral("x.dat"), 4);
    QCOMPARE(f.read(3), QByteArray(4, '\0'));
    QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("x.dat"))));
    QCOMPARE(f.size(), qint64(0));
    QFile raw(dir.filePath(QStringLiteral("x.dat")));
    QVERIFY(raw.open(QIODevice::WriteOnly));
    raw.write("abcdef");
    raw.close();
    QCOMPARE(f.recordCount(), 1);
    QCOMPARE(f.read(2), QByteArray("ef\0\0", 4));
}

void TstRecordFile::writeFillsGapWithZeros()
{
    QTemporaryDir dir;
    RecordFile f(dir.path(), QStringLiteral("x.dat"), 2);
    f.write(3, QByteArray("zz"));
    QCOMPARE(f.size(), qint64(6));
    QCOMPARE(f.read(1), QByteArray(2, '\0'));
    f.write(1, QByteArray("aa"));
    QCOMPARE(f.read(1), QByteArray("aa"));
    QCOMPARE(f.read(3), QByteArray("zz"));
    QVERIFY_THROWS_EXCEPTION(StepFailure, f.write(1, QByteArray("toolong")));
}

void TstRecordFile::namesMatchWithoutCase()
{
    QTemporaryDir dir;
    RecordFile upper(dir.path(), QStringLiteral("NtassiU.DAT"), 2);
    upper.write(1, QByteArray("ok"));
    RecordFile lower(dir.path(), QStringLiteral("NtassiU.dat"), 2);
    QCOMPARE(lower.read(1), QByteArray("ok"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("NtassiU.DAT")});
}

void TstRecordFile::unwritableFolderFails()
{
    RecordFile f(QStringLiteral("/nonexistent/folder"), QStringLiteral("x.dat"), 2);
    QVERIFY_THROWS_EXCEPTION(StepFailure, f.read(1));
    QVERIFY_THROWS_EXCEPTION(StepFailure, f.write(1, QByteArray("ab")));
}

void TstRecordFile::onlyRegularFilesAreDataFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("onDisk"); // the name as it stands in the folder
    QTest::newRow("named pipe") << "fifo" << "NtassiU.dat";
    QTest::newRow("named pipe, other case") << "fifo" << "ntassiu.DAT";
    QTest::newRow("folder") << "folder" << "NtassiU.dat";
}

void TstRecordFile::onlyRegularFilesAreDataFiles()
{
    QFETCH(QString, kind);
    QFETCH(QString, onDisk);
    QTemporaryDir dir;
    const QString where = dir.filePath(onDisk);
    if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(where).constData(), 0600), 0);
    else
        QVERIFY(QDir(dir.path()).mkdir(onDisk));

    // Opening a pipe for reading or writing would wait for the other end for
    // ever: every operation fails at once instead.
    const RecordFile f(dir.path(), QStringLiteral("NtassiU.dat"), 2);
    QCOMPARE(f.path(), where);
    QVERIFY(f.isSpecial());
    QVERIFY_THROWS_EXCEPTION(StepFailure, f.ensureExists());
    QVERIFY_THROWS_EXCEPTION(StepFailure, f.read(1));
    QVERIFY_THROWS_EXCEPTION(StepFailure, f.write(1, QByteArray("ab")));
    QVERIFY_THROWS_EXCEPTION(StepFailure, f.replace(1, QByteArray("ab")));
    QCOMPARE(f.recordCount(), 0);
    try {
        f.replace(1, QByteArray("ab"));
    } catch (const StepFailure &e) {
        QVERIFY2(QString::fromStdString(e.what()).contains(onDisk), e.what());
    }
    // Nothing was put in its place.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), QStringList{onDisk});
    QVERIFY(!QFileInfo(where).isFile());

    const RecordFile regular(dir.path(), QStringLiteral("other.dat"), 2);
    QVERIFY(!regular.isSpecial()); // missing is not special
    regular.ensureExists();
    QVERIFY(!regular.isSpecial());
}

void TstRecordFile::aRegularFileWinsOverAnotherKind()
{
    QTemporaryDir dir;
    QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath("imposta.dat")).constData(), 0600), 0);
    QFile regular(dir.filePath("IMPOSTA.DAT"));
    QVERIFY(regular.open(QIODevice::WriteOnly));
    regular.write("ok");
    regular.close();
    const RecordFile f(dir.path(), QStringLiteral("Imposta.DAT"), 2);
    QCOMPARE(f.path(), dir.filePath("IMPOSTA.DAT"));
    QVERIFY(!f.isSpecial());
    QCOMPARE(f.read(1), QByteArray("ok"));
}

void TstRecordFile::replaceKeepsTheRestOfTheFile()
{
    QTemporaryDir dir;
    QFile raw(dir.filePath("X.DAT"));
    QVERIFY(raw.open(QIODevice::WriteOnly));
    raw.write("aabbcc+");
    raw.close();
    QVERIFY(raw.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));

    const RecordFile f(dir.path(), QStringLiteral("x.dat"), 2);
    f.replace(2, QByteArray("BB"));
    QVERIFY(raw.open(QIODevice::ReadOnly));
    QCOMPARE(raw.readAll(), QByteArray("aaBBcc+"));
    raw.close();
    // The same file, under its own name and with its own permissions; no
    // temporary file left behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("X.DAT")});
    QCOMPARE(QFileInfo(raw.fileName()).permissions() & 0x7077,
             QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);

    f.replace(5, QByteArray("zz"));
    QCOMPARE(f.size(), qint64(10));
    QCOMPARE(f.read(4), QByteArray("+\0", 2));
    QCOMPARE(f.read(5), QByteArray("zz"));

    const RecordFile fresh(dir.path(), QStringLiteral("Nuovo.DAT"), 2);
    fresh.replace(1, QByteArray("nn"));
    QCOMPARE(fresh.read(1), QByteArray("nn"));
    QVERIFY_THROWS_EXCEPTION(StepFailure, fresh.replace(1, QByteArray("toolong")));
}

void TstRecordFile::replaceFailsWithTheSystemsReason()
{
    QTemporaryDir dir;
    const QString gone = dir.filePath("sparita");
    const RecordFile f(gone, QStringLiteral("x.dat"), 2);
    try {
        f.replace(1, QByteArray("ab"));
        QFAIL("written into a missing folder");
    } catch (const StepFailure &e) {
        QVERIFY2(!QString::fromStdString(e.what()).isEmpty(), e.what());
    }
    QVERIFY(!QFileInfo::exists(gone));
}

void TstRecordFile::ownerOnlyFiles()
{
    QTemporaryDir dir;
    constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    constexpr QFileDevice::Permissions everyone = ownerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    const auto permissions = [&dir](const char *name) {
        return QFileInfo(dir.filePath(QLatin1String(name))).permissions() & 0x7077;
    };

    // Created owner-only by a read.
    const RecordFile created(dir.path(), QStringLiteral("a.dat"), 2, true);
    QCOMPARE(created.read(1), QByteArray(2, '\0'));
    QCOMPARE(permissions("a.dat"), ownerOnly);

    // An existing file readable by everyone is tightened when written, by
    // either kind of write; reading it leaves it as it is.
    for (const char *name : {"b.dat", "c.dat"}) {
        QFile raw(dir.filePath(QLatin1String(name)));
        QVERIFY(raw.open(QIODevice::WriteOnly));
        raw.write("xy");
        raw.close();
        QVERIFY(raw.setPermissions(everyone));
    }
    const RecordFile inPlace(dir.path(), QStringLiteral("b.dat"), 2, true);
    inPlace.read(1);
    QCOMPARE(permissions("b.dat"), everyone);
    inPlace.write(1, QByteArray("zz"));
    QCOMPARE(permissions("b.dat"), ownerOnly);
    const RecordFile replaced(dir.path(), QStringLiteral("c.dat"), 2, true);
    replaced.replace(1, QByteArray("zz"));
    QCOMPARE(permissions("c.dat"), ownerOnly);
    QCOMPARE(replaced.read(1), QByteArray("zz"));
}

void TstRecordFile::stepSkipsOnlyStepFailures()
{
    int reached = 0;
    QVERIFY(!Step::run([&] {
        throw StepFailure("x");
        reached = 1;
    }));
    QCOMPARE(reached, 0);
    QVERIFY(Step::run([&] { reached = 2; }));
    QCOMPARE(reached, 2);
    QVERIFY(Step::test([] () -> bool { throw StepFailure("x"); }));
    QVERIFY(!Step::test([] { return false; }));
    QVERIFY_THROWS_EXCEPTION(std::logic_error, Step::run([] { throw std::logic_error("bug"); }));
}

QTEST_APPLESS_MAIN(TstRecordFile)
#include "tst_recordfile.moc"
