#include "common/Cp1252.h"
#include "common/RecordBuffer.h"
#include "common/RecordFile.h"
#include "common/Step.h"
#include "common/StepFailure.h"

#include <QtTest>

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
