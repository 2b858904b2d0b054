/*
 * Tests the record-file layer with Qt Test. It covers fixed-size little-endian fields and
 * Windows-1252 text in RecordBuffer, then RecordFile's 1-based record reads and writes, case-blind
 * name lookup, refusal of pipes, folders and symbolic links, whole-file replacement via
 * tryReplace, and permission tightening. It also checks how Step turns a StepFailure into a
 * result. Most slots build their files in a fresh QTemporaryDir, so they share no disk state and
 * can run in any order. Data-driven slots read rows from their paired _data slot by column name
 * with QFETCH.
 */
#include "common/Cp1252.h"
#include "common/RecordBuffer.h"
#include "common/RecordFile.h"
#include "common/Step.h"
#include "common/StepFailure.h"

#include <QtTest>

#include <cerrno>
#include <cstring>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// Qt Test runs each private slot as a test case; a slot ending in _data supplies the rows for the
// slot of the same name without that suffix.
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
    void linksAreNotDataFiles_data();
    void linksAreNotDataFiles();
    void replaceCopiesABigTailInPieces();
    void tightenClosesTheFileToOthers_data();
    void tightenClosesTheFileToOthers();
    void replaceKeepsTheRestOfTheFile();
    void replaceFailsWithTheSystemsReason();
    void ownerOnlyFiles();
    void stepSkipsOnlyStepFailures();
};

void TstRecordFile::fieldsAreLittleEndian()
{
    RecordBuffer b(10);
    // -2 as a little-endian int16 is stored as bytes fe ff.
    b.setInt16(0, -2);
    // 10.5f is 0x41280000 in IEEE 754, so little-endian it lands at offsets 2..5 as 00 00 28 41.
    b.setSingle(2, 10.5f);
    // The text field is padded with spaces to its width of 4, giving "ab  ".
    b.setText(6, 4, QStringLiteral("ab"));
    QCOMPARE(b.bytes(), QByteArray::fromHex("feff00002841") + QByteArray("ab  "));
    QCOMPARE(b.int16(0), qint16(-2));
    QCOMPARE(b.single(2), 10.5f);
    QCOMPARE(b.text(6, 4), QStringLiteral("ab  "));
    // Offset 9 holds the space 0x20 and offset 10 lies past the 10-byte buffer, so the
    // little-endian pair reads as 0x0020.
    QCOMPARE(b.int16(9), qint16(0x20)); // the byte past the end reads as zero
}

void TstRecordFile::textIsWindows1252()
{
    // The euro sign and a-grave map to the single bytes 0x80 and 0xe0 of Windows-1252.
    QCOMPARE(Cp1252::encode(QStringLiteral("€à")), QByteArray("\x80\xe0"));
    QCOMPARE(Cp1252::decode(QByteArray("\x80\xe0")), QStringLiteral("€à"));
    // A character with no Windows-1252 byte becomes '?', keeping one byte per character.
    QCOMPARE(Cp1252::encode(QStringLiteral("a\u4e2db")), QByteArray("a?b"));
    // fixedText cuts text longer than the field width down to that width.
    QCOMPARE(RecordBuffer::fixedText(QStringLiteral("abcdef"), 3), QByteArray("abc"));
    // NUL bytes decode to NUL characters; they are kept, not trimmed.
    QCOMPARE(Cp1252::decode(QByteArray(2, '\0')), QString(2, QChar(0)));
}

void TstRecordFile::readPastEndIsZero()
{
    QTemporaryDir dir;
    RecordFile f(dir.path(), QStringLiteral("x.dat"), 4);
    // Reading record 3 of a missing file returns a zero-filled record of the record size.
    QCOMPARE(f.read(3), QByteArray(4, '\0'));
    // That read creates the file, but empty, as the size check below shows.
    QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("x.dat"))));
    QCOMPARE(f.size(), qint64(0));
    QFile raw(dir.filePath(QStringLiteral("x.dat")));
    QVERIFY(raw.open(QIODevice::WriteOnly));
    raw.write("abcdef");
    raw.close();
    // A 6-byte file with 4-byte records counts only its one complete record; the 2-byte remainder
    // is not a record.
    QCOMPARE(f.recordCount(), 1);
    // Record 2 spans bytes 4..7, so it reads "ef" plus zeros for the part past the end of the
    // file.
    QCOMPARE(f.read(2), QByteArray("ef\0\0", 4));
}

void TstRecordFile::writeFillsGapWithZeros()
{
    QTemporaryDir dir;
    RecordFile f(dir.path(), QStringLiteral("x.dat"), 2);
    // With 2-byte records, record 3 starts at offset 4, so the file grows to 6 bytes and bytes
    // 0..3 become zeros.
    f.write(3, QByteArray("zz"));
    QCOMPARE(f.size(), qint64(6));
    QCOMPARE(f.read(1), QByteArray(2, '\0'));
    f.write(1, QByteArray("aa"));
    QCOMPARE(f.read(1), QByteArray("aa"));
    QCOMPARE(f.read(3), QByteArray("zz"));
    // Data longer than the record size throws StepFailure instead of spilling into the next
    // record.
    QVERIFY_THROWS_EXCEPTION(StepFailure, f.write(1, QByteArray("toolong")));
}

void TstRecordFile::namesMatchWithoutCase()
{
    QTemporaryDir dir;
    RecordFile upper(dir.path(), QStringLiteral("NtassiU.DAT"), 2);
    upper.write(1, QByteArray("ok"));
    RecordFile lower(dir.path(), QStringLiteral("NtassiU.dat"), 2);
    QCOMPARE(lower.read(1), QByteArray("ok"));
    // The second object opened the existing upper-case file; no file with the other spelling was
    // created.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("NtassiU.DAT")});
}

void TstRecordFile::unwritableFolderFails()
{
    // A folder that does not exist makes reads and writes throw, since the file can be neither
    // opened nor created.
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
    // The lookup ignores case, so path() names the entry as it is spelled on disk.
    QCOMPARE(f.path(), where);
    QVERIFY(f.isSpecial());
    // ensureExists throws rather than creating a regular file beside or over the special entry.
    QVERIFY_THROWS_EXCEPTION(StepFailure, f.ensureExists());
    QVERIFY_THROWS_EXCEPTION(StepFailure, f.read(1));
    QVERIFY_THROWS_EXCEPTION(StepFailure, f.write(1, QByteArray("ab")));
    // tryReplace reports failure through EsitoFile with a fixed reason text instead of throwing.
    const EsitoFile esito = f.tryReplace(1, QByteArray("ab"));
    QVERIFY(!esito.ok());
    QCOMPARE(esito.motivo(), QStringLiteral("non è un file ordinario"));
    // A special entry counts as holding no records.
    QCOMPARE(f.recordCount(), 0);
    // Nothing was put in its place.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), QStringList{onDisk});
    QVERIFY(!QFileInfo(where).isFile());

    const RecordFile regular(dir.path(), QStringLiteral("other.dat"), 2);
    QVERIFY(!regular.isSpecial()); // missing is not special
    // ensureExists creates a missing name as a regular file, which is still not special
    // afterwards.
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
    // When a pipe and a regular file both match the name without case, the regular file is chosen.
    QCOMPARE(f.path(), dir.filePath("IMPOSTA.DAT"));
    QVERIFY(!f.isSpecial());
    QCOMPARE(f.read(1), QByteArray("ok"));
}

void TstRecordFile::linksAreNotDataFiles_data()
{
    QTest::addColumn<QString>("onDisk");     // the link's name in the folder
    QTest::addColumn<bool>("targetExists"); // false: a link that points nowhere
    QTest::addColumn<bool>("ownerOnly");
    QTest::newRow("link to a file") << "Imposta.DAT" << true << true;
    QTest::newRow("link to a file, other case") << "imposta.dat" << true << false;
    QTest::newRow("link that points nowhere") << "Imposta.DAT" << false << true;
    QTest::newRow("link that points nowhere, other case") << "IMPOSTA.dat" << false << false;
}

// A link in a data file's place is neither written through nor created
// through: what it points to stays as it was, or stays missing.
void TstRecordFile::linksAreNotDataFiles()
{
    QFETCH(QString, onDisk);
    QFETCH(bool, targetExists);
    QFETCH(bool, ownerOnly);
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(QStringLiteral("bersaglio"));
    const QByteArray content("contenuto altrui, da non toccare");
    constexpr QFileDevice::Permissions everyone = QFileDevice::ReadOwner | QFileDevice::WriteOwner
        | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    if (targetExists) {
        QFile t(target);
        QVERIFY(t.open(QIODevice::WriteOnly));
        t.write(content);
        t.close();
        QVERIFY(t.setPermissions(everyone));
    }
    const QString where = dir.filePath(onDisk);
    QVERIFY(QFile::link(target, where));

    // The rows run with ownerOnly both on and off, so links are refused in either mode.
    const RecordFile f(dir.path(), QStringLiteral("Imposta.DAT"), 4, ownerOnly);
    QCOMPARE(f.path(), where);
    QVERIFY(f.isSpecial());
    QCOMPARE(f.recordCount(), 0);
    QCOMPARE(f.size(), qint64(0));
    QVERIFY_THROWS_EXCEPTION(StepFailure, f.ensureExists());
    QVERIFY_THROWS_EXCEPTION(StepFailure, f.read(1));
    QVERIFY_THROWS_EXCEPTION(StepFailure, f.write(1, QByteArray("abcd")));
    QVERIFY_THROWS_EXCEPTION(StepFailure, f.truncate(0));
    const EsitoFile esito = f.tryReplace(1, QByteArray("abcd"));
    QVERIFY2(!esito.ok(), "a link was replaced");
    QCOMPARE(esito.motivo(), QStringLiteral("non è un file ordinario"));
    // tighten does not throw on a link and, as checked below, leaves the target's permissions
    // alone.
    f.tighten();

    // The link is still there, alone, and what it points to is untouched.
    QVERIFY(QFileInfo(where).isSymLink());
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{onDisk});
    if (targetExists) {
        QFile t(target);
        QVERIFY(t.open(QIODevice::ReadOnly));
        QCOMPARE(t.readAll(), content);
        // The 0x7077 mask keeps Qt's owner, group and other permission flags and drops the
        // current-user flags, which only repeat the owner's for the file's owner.
        QCOMPARE(QFileInfo(target).permissions() & 0x7077, everyone);
    } else {
        QVERIFY(!QFileInfo::exists(target));
    }
    // The target's folder holds the target alone, or nothing, so nothing was created through the
    // link.
    QCOMPARE(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(),
             targetExists ? 1 : 0);
}

// A settings file that was made large (by hand, or by a damaged disk) is
// saved with little memory, whatever its size, and every byte beyond the
// record stays where it was.
void TstRecordFile::replaceCopiesABigTailInPieces()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Imposta.DAT"));
    // The file is 512 MiB, far more than the memory limit checked below.
    constexpr qint64 big = qint64(512) << 20;
    // The marks sit at the record itself, at offset 218 just past record 1, in the middle and in
    // the last 4 bytes, so each part of the tail is checked.
    const QList<QPair<qint64, QByteArray>> marks = {
        {0, QByteArray("vecchio record")}, {218, QByteArray("subito dopo")},
        {qint64(300) << 20, QByteArray("a metà")}, {big - 4, QByteArray("fine")}};
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(big)); // sparse: it takes no room on disk
        for (const auto &[at, bytes] : marks) {
            QVERIFY(f.seek(at));
            QCOMPARE(f.write(bytes), bytes.size());
        }
    }
    rusage before{};
    QCOMPARE(::getrusage(RUSAGE_SELF, &before), 0);

    const RecordFile file(dir.path(), QStringLiteral("Imposta.DAT"), 218, true);
    const QByteArray record = RecordBuffer::fixedText(QStringLiteral("nuovo record"), 218);
    QVERIFY(file.tryReplace(1, record).ok());

    rusage after{};
    QCOMPARE(::getrusage(RUSAGE_SELF, &after), 0);
    // ru_maxrss is the peak resident size; its growth across the save must stay under 64 * 1024
    // KiB, so the 512 MiB tail cannot have been held in memory at once.
    const long grownKiB = after.ru_maxrss - before.ru_maxrss;
    QVERIFY2(grownKiB < 64 * 1024, qPrintable(QStringLiteral("the save took %1 KiB more").arg(grownKiB)));

    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.size(), big);
    // Record 1 is 218 bytes at offset 0, so the old "vecchio record" text is fully overwritten,
    // padding included.
    QCOMPARE(f.read(218), record);
    // The first mark was the old record, so only the later marks are checked for survival.
    for (const auto &[at, bytes] : marks.mid(1)) {
        QVERIFY(f.seek(at));
        QCOMPARE(f.read(bytes.size()), bytes);
    }
    // Still sparse: the copy did not write the holes out.
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
    // st_blocks counts 512-byte units; less than 64 MiB allocated means the holes were not filled
    // with written zeros.
    QVERIFY2(qint64(st.st_blocks) * 512 < (qint64(64) << 20),
             qPrintable(QStringLiteral("%1 blocks on disk").arg(qint64(st.st_blocks))));
    // No temporary file is left in the folder after the replacement.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Imposta.DAT")});
}

void TstRecordFile::tightenClosesTheFileToOthers_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("hardLink"); // the file has a second name elsewhere
    QTest::addColumn<int>("tightened");
    // Tightening clears the group and other bits and keeps the owner's, so 0644 becomes 0600 and
    // 0444 becomes 0400.
    QTest::newRow("readable by all") << 0644 << false << 0600;
    QTest::newRow("readable by the group") << 0640 << false << 0600;
    QTest::newRow("writable by all") << 0666 << false << 0600;
    QTest::newRow("owner only") << 0600 << false << 0600;
    QTest::newRow("read-only for all") << 0444 << false << 0400;
    // A hard link may be someone else's file: its rights stay as they are.
    QTest::newRow("readable by all, hard-linked") << 0644 << true << 0644;
    QTest::newRow("writable by all, hard-linked") << 0666 << true << 0666;
}

void TstRecordFile::tightenClosesTheFileToOthers()
{
    QFETCH(int, mode);
    QFETCH(bool, hardLink);
    QFETCH(int, tightened);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("imposta.dat"));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("dati");
    }
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(mode)), 0);
    QTemporaryDir elsewhere;
    if (hardLink) {
        QCOMPARE(::link(QFile::encodeName(path).constData(),
                        QFile::encodeName(elsewhere.filePath(QStringLiteral("altro.dat"))).constData()),
                 0);
    }
    // The name differs in case from the file on disk, so tighten acts on the file found by the
    // case-blind lookup.
    const RecordFile file(dir.path(), QStringLiteral("Imposta.DAT"), 4, true);
    file.tighten();
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
    // The mask 07777 keeps the permission, setuid, setgid and sticky bits and drops the file-type
    // bits.
    QCOMPARE(int(st.st_mode & 07777), tightened);
    // Tightening changes only permissions; the content stays readable and unchanged.
    QCOMPARE(file.read(1), QByteArray("dati"));
    // A missing file stays missing.
    RecordFile(dir.path(), QStringLiteral("manca.dat"), 4, true).tighten();
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("manca.dat"))));
}

void TstRecordFile::replaceKeepsTheRestOfTheFile()
{
    QTemporaryDir dir;
    QFile raw(dir.filePath("X.DAT"));
    QVERIFY(raw.open(QIODevice::WriteOnly));
    raw.write("aabbcc+");
    raw.close();
    // The group-read bit is set so the check below can show that replacement keeps the file's own
    // permissions.
    QVERIFY(raw.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));

    const RecordFile f(dir.path(), QStringLiteral("x.dat"), 2);
    // Record 2 spans bytes 2..3; the bytes before it and the trailing partial "+" are left as they
    // were.
    QVERIFY(f.tryReplace(2, QByteArray("BB")).ok());
    QVERIFY(raw.open(QIODevice::ReadOnly));
    QCOMPARE(raw.readAll(), QByteArray("aaBBcc+"));
    raw.close();
    // The same file, under its own name and with its own permissions; no
    // temporary file left behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("X.DAT")});
    QCOMPARE(QFileInfo(raw.fileName()).permissions() & 0x7077,
             QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);

    // Record 5 starts at offset 8, so the 7-byte file grows to 10 bytes with a zero at offset 7.
    QVERIFY(f.tryReplace(5, QByteArray("zz")).ok());
    QCOMPARE(f.size(), qint64(10));
    // Record 4 spans bytes 6..7: the old "+" followed by the zero gap filler.
    QCOMPARE(f.read(4), QByteArray("+\0", 2));
    QCOMPARE(f.read(5), QByteArray("zz"));

    // tryReplace also creates a file that does not exist yet.
    const RecordFile fresh(dir.path(), QStringLiteral("Nuovo.DAT"), 2);
    QVERIFY(fresh.tryReplace(1, QByteArray("nn")).ok());
    QCOMPARE(fresh.read(1), QByteArray("nn"));
    // An oversized record makes tryReplace fail without throwing, and the stored record stays
    // intact.
    QVERIFY(!fresh.tryReplace(1, QByteArray("toolong")).ok());
    QCOMPARE(fresh.read(1), QByteArray("nn"));
}

void TstRecordFile::replaceFailsWithTheSystemsReason()
{
    QTemporaryDir dir;
    const QString gone = dir.filePath("sparita");
    const RecordFile f(gone, QStringLiteral("x.dat"), 2);
    const EsitoFile esito = f.tryReplace(1, QByteArray("ab"));
    QVERIFY2(!esito.ok(), "written into a missing folder");
    // The failure reason is the system's text for ENOENT, since the folder is missing.
    QCOMPARE(esito.motivo(), QString::fromLocal8Bit(std::strerror(ENOENT)));
    // A failed replacement does not create the missing folder.
    QVERIFY(!QFileInfo::exists(gone));
}

void TstRecordFile::ownerOnlyFiles()
{
    QTemporaryDir dir;
    constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    constexpr QFileDevice::Permissions everyone = ownerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    const auto permissions = [&dir](const char *name) {
        // The mask keeps the owner, group and other flags and drops Qt's current-user flags, which
        // repeat the owner's.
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
    // A read on an existing file leaves its permissions unchanged.
    QCOMPARE(permissions("b.dat"), everyone);
    // Writing in place clears the group and other read bits of the existing file.
    inPlace.write(1, QByteArray("zz"));
    QCOMPARE(permissions("b.dat"), ownerOnly);
    const RecordFile replaced(dir.path(), QStringLiteral("c.dat"), 2, true);
    // tryReplace tightens the same way as an in-place write, and the new record remains readable.
    QVERIFY(replaced.tryReplace(1, QByteArray("zz")).ok());
    QCOMPARE(permissions("c.dat"), ownerOnly);
    QCOMPARE(replaced.read(1), QByteArray("zz"));
}

void TstRecordFile::stepSkipsOnlyStepFailures()
{
    int reached = 0;
    // Step::run catches StepFailure, stops the body at the throw and returns false.
    QVERIFY(!Step::run([&] {
        throw StepFailure("x");
        reached = 1;
    }));
    QCOMPARE(reached, 0);
    // A body that completes makes run return true.
    QVERIFY(Step::run([&] { reached = 2; }));
    QCOMPARE(reached, 2);
    // Step::test treats a StepFailure as a true result; otherwise it returns the lambda's own
    // value.
    QVERIFY(Step::test([] () -> bool { throw StepFailure("x"); }));
    QVERIFY(!Step::test([] { return false; }));
    // Exceptions other than StepFailure pass through run to the caller.
    QVERIFY_THROWS_EXCEPTION(std::logic_error, Step::run([] { throw std::logic_error("bug"); }));
}

// QTEST_APPLESS_MAIN runs the slots without creating a Qt application object.
QTEST_APPLESS_MAIN(TstRecordFile)
#include "tst_recordfile.moc"
