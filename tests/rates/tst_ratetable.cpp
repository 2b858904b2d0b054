/*
 * Unit tests of the RateTable singleton and its RecTassi records, run against a pair of files in a
 * temporary folder: NtassiU.dat holds fixed 67-byte records and NRectassiU.dat holds the count of
 * records to read. Each test starts from a reset table and an emptied folder (init). It builds the
 * files through the RateFiles helpers or through the table's own writes, then checks both
 * TabTassi/NumTassi in memory and the bytes on disk. Reads go through LeggiTassi, lookups through
 * CercaPeriodo, and changes through aggiungiPeriodo and riscriviPeriodo, which must leave memory
 * and files as they were when they fail.
 */
#include "rates/RateTable.h"
#include "support/RateFiles.h"

#include <QtTest>

class TstRateTable : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void firstStartCreatesEmptyFiles();
    void recordLayout();
    void countCutsTheRead_data();
    void countCutsTheRead();
    void search();
    void appendAndRewrite();
    void fullTableRefused();
    void failedWriteChangesNothing();
    void unopenableRateFileKeepsTable();

private:
    // The table's methods are given the folder in this form, ending in a slash.
    QString folder() const { return dir_.path() + QLatin1Char('/'); }
    void writeFiles(int count, int records);
    QByteArray fileBytes(const char *name) const;
    static RecTassi period(const QString &key, float base);

    QTemporaryDir dir_;
    // The table is one process-wide instance, so its state carries from test to test unless init
    // resets it.
    RateTable &t() { return RateTable::instance(); }
};

// Resets the singleton and empties the folder before each test; removeRecursively deletes the
// folder itself too, so it is made again.
void TstRateTable::init()
{
    t().reset();
    QDir(dir_.path()).removeRecursively();
    QDir().mkpath(dir_.path());
}

// Every field is the base plus a fixed fraction, so a record can be told by its base: base 1 gives
// Medio1 1.1 and Soglia1 2.1.
RecTassi TstRateTable::period(const QString &key, float base)
{
    RecTassi r;
    r.setPeriodo(key);
    r.Medio7 = base + 0.7f;
    r.Medio8 = base + 0.8f;
    r.Medio1 = base + 0.1f;
    r.Medio6 = base + 0.6f;
    r.Soglia1 = base + 1.1f;
    r.Soglia6 = base + 1.6f;
    return r;
}

// Writes `records` records and a count file holding `count`, which may differ from the number of
// records. Record k has base k and a key built from (k-1)%4+1, "201" and k, so k=1 gives "12011"
// and k=2 gives "22012". Its reserved bytes are set to "RSVD" so a test can see whether a rewrite
// keeps them.
void TstRateTable::writeFiles(int count, int records)
{
    QList<RecTassi> periods;
    for (int k = 1; k <= records; ++k) {
        RecTassi r = period(QStringLiteral("%1201%2").arg((k - 1) % 4 + 1).arg(k), float(k));
        r.Riserva1 = "R";
        r.Riserva2 = "SVD";
        periods.append(r);
    }
    QVERIFY(RateFiles::write(dir_.path(), periods, count));
}

QByteArray TstRateTable::fileBytes(const char *name) const
{
    return RateFiles::read(dir_.path(), name);
}

// With no files in the folder, a read yields an empty table and creates both files with zero
// length.
void TstRateTable::firstStartCreatesEmptyFiles()
{
    t().LeggiTassi(folder());
    QCOMPARE(t().NumTassi, qint16(0));
    QCOMPARE(QFileInfo(dir_.filePath("NtassiU.dat")).size(), qint64(0));
    QCOMPARE(QFileInfo(dir_.filePath("NRectassiU.dat")).size(), qint64(0));
}

// Pins the 67-byte record: NumRec as two bytes, low byte first, at 0; the five period characters
// at 2; 4-byte fields from 7 to 62 (Medio5 at 7 + 6*4 = 31, Soglia6 at 7 + 13*4 = 59); four
// reserved bytes at 63 left zero. A round trip through fromBytes must give back the same bytes.
void TstRateTable::recordLayout()
{
    RecTassi r;
    r.NumRec = 2;
    r.setPeriodo(QStringLiteral("12011"));
    r.Medio7 = 1.0f;
    r.Medio5 = 2.0f;
    r.Soglia6 = -2.0f;
    const QByteArray b = r.toBytes();
    QCOMPARE(b.size(), 67);
    QCOMPARE(b.mid(0, 7), QByteArray("\x02\x00" "12011", 7));
    QCOMPARE(b.mid(7, 4), QByteArray::fromHex("0000803f"));   // Medio7 at 7
    QCOMPARE(b.mid(31, 4), QByteArray::fromHex("00000040"));  // Medio5 at 31
    QCOMPARE(b.mid(59, 4), QByteArray::fromHex("000000c0"));  // Soglia6 at 59
    QCOMPARE(b.mid(63, 4), QByteArray(4, '\0'));
    QCOMPARE(RecTassi::fromBytes(b).toBytes(), b);
}

// The count file decides how many records are read: a negative count reads none, a count above the
// records reads only what is there, and nothing past the table's 200 slots is read even when both
// count and records exceed it.
void TstRateTable::countCutsTheRead_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("expected");
    QTest::newRow("count below records") << 3 << 5 << 3;
    QTest::newRow("zero count") << 0 << 4 << 0;
    QTest::newRow("negative count") << -5 << 4 << 0;
    QTest::newRow("count above records") << 9 << 4 << 4;
    QTest::newRow("count above the table") << 300 << 250 << 200;
}

void TstRateTable::countCutsTheRead()
{
    QFETCH(int, count);
    QFETCH(int, records);
    QFETCH(int, expected);
    writeFiles(count, records);
    t().LeggiTassi(folder());
    QCOMPARE(int(t().NumTassi), expected);
    // Records land in 1-based slots with NumRec equal to the slot; slot 1 holds record 1, whose
    // Medio1 is 1 + 0.1.
    if (expected > 0) {
        QCOMPARE(t().TabTassi[std::size_t(expected)].NumRec, qint16(expected));
        QCOMPARE(t().TabTassi[1].Medio1, 1.1f);
    }
    if (expected < records && expected < 200) // the record after the count is not read
        QCOMPARE(t().TabTassi[std::size_t(expected + 1)].NumRec, qint16(0));
}

// CercaPeriodo returns the 1-based slot of the first matching key, or 0, so the duplicate "12011"
// in slot 3 is never returned. A query with trailing blanks does not match "1". Only the first
// NumTassi slots are searched, so with NumTassi 0 nothing is found although slot 1 still holds
// "12011".
void TstRateTable::search()
{
    t().TabTassi[1] = period(QStringLiteral("12011"), 1);
    t().TabTassi[2] = period(QStringLiteral("1"), 2);
    t().TabTassi[3] = period(QStringLiteral("12011"), 3);
    t().NumTassi = 3;
    QCOMPARE(t().CercaPeriodo(QStringLiteral("12011")), 1);
    QCOMPARE(t().CercaPeriodo(QStringLiteral("1")), 2);
    QCOMPARE(t().CercaPeriodo(QStringLiteral("1    ")), 0);
    QCOMPARE(t().CercaPeriodo(QStringLiteral("22011")), 0);
    // Only blanks are trimmed: a tab or a no-break space belongs to the key.
    t().TabTassi[4].Periodo = QByteArray("2201\t");
    t().TabTassi[5].Periodo = QByteArray("\xa0" "3201");
    t().NumTassi = 5;
    QCOMPARE(t().CercaPeriodo(QStringLiteral("2201")), 0);
    QCOMPARE(t().CercaPeriodo(QStringLiteral("2201\t")), 4);
    QCOMPARE(t().CercaPeriodo(QStringLiteral("3201")), 0);
    QCOMPARE(t().CercaPeriodo(QStringLiteral("\u00a03201")), 5);
    t().NumTassi = 0;
    QCOMPARE(t().CercaPeriodo(QStringLiteral("12011")), 0);
}

// Appending writes one record after the existing ones. The first 201 bytes (3 * 67) stay as they
// were, the file grows to 268, and the count file is rewritten to 4, low byte first. A new
// record's reserved bytes start as zeros.
void TstRateTable::appendAndRewrite()
{
    writeFiles(3, 3);
    t().LeggiTassi(folder());
    const QByteArray before = fileBytes("NtassiU.dat");

    QCOMPARE(t().aggiungiPeriodo(folder(), period(QStringLiteral("42012"), 9)), RateTable::Esito::Ok);
    QCOMPARE(t().NumTassi, qint16(4));
    QCOMPARE(t().TabTassi[4].NumRec, qint16(4));
    const QByteArray after = fileBytes("NtassiU.dat");
    QCOMPARE(after.size(), 268);
    QCOMPARE(after.left(201), before);
    QCOMPARE(after.mid(201 + 63, 4), QByteArray(4, '\0'));
    QCOMPARE(fileBytes("NRectassiU.dat"), QByteArray("\x04\x00", 2));

    // Rewriting slot 2 touches only its bytes 67 to 133. The reserved bytes written by writeFiles
    // survive, and the record in memory takes the new value.
    RecTassi changed = t().TabTassi[2];
    changed.Medio4 = 42.0f;
    QCOMPARE(t().riscriviPeriodo(folder(), 2, changed), RateTable::Esito::Ok);
    const QByteArray rewritten = fileBytes("NtassiU.dat");
    QCOMPARE(rewritten.left(67), after.left(67));
    QCOMPARE(rewritten.mid(134), after.mid(134));
    QVERIFY(rewritten.mid(67, 67) != after.mid(67, 67));
    QCOMPARE(rewritten.mid(67 + 63, 4), QByteArray("RSVD")); // reserved bytes kept
    QCOMPARE(t().TabTassi[2].Medio4, 42.0f);

    // A fresh read from disk sees the appended period, so the files alone carry the whole change.
    t().reset();
    t().LeggiTassi(folder());
    QCOMPARE(t().NumTassi, qint16(4));
    QCOMPARE(t().CercaPeriodo(QStringLiteral("42012")), 4);
}

// With 200 periods a further one is refused with TabellaPiena and neither file is written: the
// count file keeps the 200 it was written with. The outcome has a message to show.
void TstRateTable::fullTableRefused()
{
    writeFiles(200, 200);
    t().LeggiTassi(folder());
    const QByteArray rates = fileBytes("NtassiU.dat");
    QCOMPARE(t().aggiungiPeriodo(folder(), period(QStringLiteral("12099"), 1)), RateTable::Esito::TabellaPiena);
    QCOMPARE(t().NumTassi, qint16(200));
    QCOMPARE(fileBytes("NtassiU.dat"), rates);
    QCOMPARE(fileBytes("NRectassiU.dat"), QByteArray("\xc8\x00", 2));
    QVERIFY(!RateTable::messaggio(RateTable::Esito::TabellaPiena).isEmpty());
}

// A folder in place of the count file makes the append fail; NumTassi and the rate file keep their
// old state, so memory and disk still agree.
void TstRateTable::failedWriteChangesNothing()
{
    writeFiles(2, 2);
    t().LeggiTassi(folder());
    const QByteArray counts = fileBytes("NRectassiU.dat");
    // A folder in place of the count file: the count cannot be written.
    QFile::remove(dir_.filePath("NRectassiU.dat"));
    QDir(dir_.path()).mkdir(QStringLiteral("NRectassiU.dat"));
    const QByteArray rates = fileBytes("NtassiU.dat");
    QCOMPARE(t().aggiungiPeriodo(folder(), period(QStringLiteral("32011"), 5)), RateTable::Esito::ScritturaFallita);
    QCOMPARE(t().NumTassi, qint16(2));
    QCOMPARE(fileBytes("NtassiU.dat"), rates);
    // Nothing was written in the count's place; with the count put back,
    // the files read as the two periods the table holds.
    QVERIFY(QFileInfo(dir_.filePath("NRectassiU.dat")).isDir());
    QVERIFY(QDir(dir_.path()).rmdir(QStringLiteral("NRectassiU.dat")));
    QVERIFY(RateFiles::writeFile(dir_.path(), "NRectassiU.dat", counts));
    // A copy of the records in memory, compared byte by byte with what the restored files read
    // back.
    const auto held = t().TabTassi;
    t().reset();
    t().LeggiTassi(folder());
    QCOMPARE(t().NumTassi, qint16(2));
    for (int k = 1; k <= 2; ++k)
        QCOMPARE(t().TabTassi[k].toBytes(), held[k].toBytes());

    // A folder that does not exist makes both append and rewrite fail, and the failed rewrite does
    // not reach the record in memory: Medio1 stays 1.1.
    QCOMPARE(t().aggiungiPeriodo(QStringLiteral("/no/such/folder/"), period(QStringLiteral("32011"), 5)),
             RateTable::Esito::ScritturaFallita);
    QCOMPARE(t().NumTassi, qint16(2));
    RecTassi changed = t().TabTassi[1];
    changed.Medio1 = 99.0f;
    QCOMPARE(t().riscriviPeriodo(QStringLiteral("/no/such/folder/"), 1, changed), RateTable::Esito::ScritturaFallita);
    QCOMPARE(t().TabTassi[1].Medio1, 1.1f);
}

// When the rate file cannot be opened, a read keeps the table already loaded rather than emptying
// it or following the count of 5.
void TstRateTable::unopenableRateFileKeepsTable()
{
    writeFiles(2, 2);
    t().LeggiTassi(folder());
    QCOMPARE(t().NumTassi, qint16(2));
    const QString second = t().TabTassi[2].periodo();
    // A folder where the rate file should be: it cannot be opened.
    QFile::remove(dir_.filePath("NtassiU.dat"));
    QDir(dir_.path()).mkdir(QStringLiteral("NtassiU.dat"));
    QFile counts(dir_.filePath("NRectassiU.dat"));
    QVERIFY(counts.open(QIODevice::WriteOnly));
    counts.write("\x05\x00", 2);
    counts.close();
    t().LeggiTassi(folder());
    QCOMPARE(t().NumTassi, qint16(2));
    QCOMPARE(t().CercaPeriodo(second), 2);
}

QTEST_GUILESS_MAIN(TstRateTable)
#include "tst_ratetable.moc"
