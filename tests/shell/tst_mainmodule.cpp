/*
 * Exercises MainModule, a process-wide singleton, through its on-disk settings and print-option
 * records, password storage, file lookup, leap-year and window-registry helpers. Each test starts
 * from init(), which resets the singleton and points its data path at an emptied temporary folder,
 * so files written by one test never reach the next. Record tests write raw bytes to Imposta.DAT
 * and OpzStampa.DAT, call the readers and writers, then compare fields or byte offsets.
 * scegliFormatoImporti runs after reading because it derives FormatoImporti from Imposta.Decimali.
 * Password tests drive MemorizzaPassword and PasswordValida, and build foreign bcrypt hashes with
 * libxcrypt's crypt_gensalt_rn and crypt_rn.
 */
#include "common/RecordBuffer.h"
#include "common/StepFailure.h"
#include "shell/MainModule.h"

#include <QtTest>

#include <crypt.h>
#include <unistd.h>

// QtTest runs every private slot as a test; a slot named X_data supplies the rows that X runs once
// each, and init runs before every one of them.
class TstMainModule : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void firstRunCreatesEmptyFiles();
    void neverWrittenAndSavedZeros_data();
    void neverWrittenAndSavedZeros();
    void recordsThatCannotBeRead_data();
    void recordsThatCannotBeRead();
    void settingsRecordLayout();
    void printOptionsLayout();
    void shortAndLongFiles();
    void formatFromDecimals_data();
    void formatFromDecimals();
    void clearPasswordOfOldRecord();
    void hashedPassword();
    void wholePasswordCounts_data();
    void wholePasswordCounts();
    void storedHashOfAnotherForm_data();
    void storedHashOfAnotherForm();
    void costsAroundTheOwn_data();
    void costsAroundTheOwn();
    void hashesOfOtherWriters_data();
    void hashesOfOtherWriters();
    void settingsFileIsOwnerOnly();
    void fileTests();
    void leapYears_data();
    void leapYears();
    void loadedWindows();

private:
    // One temporary folder serves the whole class; init empties and recreates it before each test
    // rather than making a new one.
    QTemporaryDir dir_;
    // Every test reaches the same singleton through this accessor, which is why init must reset it
    // first.
    MainModule &mm() { return MainModule::instance(); }
};

void TstMainModule::init()
{
    // Resets the shared instance so fields set by an earlier test, such as Imposta or the window
    // list, do not leak into this one.
    mm().reset();
    QDir(dir_.path()).removeRecursively();
    QDir().mkpath(dir_.path());
    // The data path ends in a separator, and every record file the tests check lives directly in
    // this folder.
    mm().PercorsoDati = dir_.path() + QLatin1Char('/');
}

void TstMainModule::firstRunCreatesEmptyFiles()
{
    // On a first run neither file exists; reading leaves both empty on disk rather than writing
    // default records into them.
    mm().leggiOpzStampa();
    mm().leggiImposta();
    mm().scegliFormatoImporti();
    QCOMPARE(QFileInfo(dir_.filePath("OpzStampa.DAT")).size(), qint64(0));
    QCOMPARE(QFileInfo(dir_.filePath("Imposta.DAT")).size(), qint64(0));
    // Files never written stand for the settings dialog's design values.
    QCOMPARE(mm().Imposta.Decimali, qint16(2));
    QCOMPARE(mm().Imposta.AccessoConPassword, qint16(0));
    QCOMPARE(mm().Imposta.NomeUtente, QByteArray(30, '\0'));
    QCOMPARE(mm().OpzStampa.RighePaginaVerticale, qint16(70));
    QCOMPARE(mm().OpzStampa.RighePagina, qint16(45));
    QCOMPARE(mm().OpzStampa.Orientamento, QByteArray("1"));
    QCOMPARE(mm().FormatoImporti, QStringLiteral("#,###,###,##0.00"));
}

void TstMainModule::neverWrittenAndSavedZeros_data()
{
    // The marker "<missing>" tells the test body to write no file at all, which differs from the
    // "empty" row's zero-length file.
    QTest::addColumn<QByteArray>("impostaFile"); // "<missing>": no file
    QTest::addColumn<QByteArray>("opzioniFile");
    QTest::addColumn<int>("decimali");
    QTest::addColumn<int>("verticale");
    QTest::addColumn<int>("orizzontale");
    QTest::addColumn<QString>("formato");
    const QByteArray missing("<missing>");
    QTest::newRow("missing") << missing << missing << 2 << 70 << 45 << "#,###,###,##0.00";
    QTest::newRow("empty") << QByteArray() << QByteArray() << 2 << 70 << 45 << "#,###,###,##0.00";
    // A record that holds 0 because the user saved 0 keeps it.
    RecImposta zero;
    // The all-default record here differs from the default only in its first reserved field; every
    // number stays 0, so reading it must give Decimali 0.
    zero.Riserva1 = RecordBuffer::fixedText(QStringLiteral("0"), 60);
    RecOpzStampa zeroLines;
    zeroLines.Orientamento = "2";
    QTest::newRow("0 saved") << zero.toBytes() << zeroLines.toBytes() << 0 << 0 << 0 << "#,###,###,##0";
    // 218 and 55 are the full sizes of the settings and print-option records, as
    // settingsRecordLayout and printOptionsLayout check.
    QTest::newRow("all zero bytes") << QByteArray(218, '\0') << QByteArray(55, '\0') << 0 << 0 << 0
                                    << "#,###,###,##0";
    // A file shorter than its record is read as if padded with zero bytes, so even 3 bytes mean
    // "saved" and give zeros, not design values.
    QTest::newRow("short, zeros") << QByteArray(3, '\0') << QByteArray(1, '\0') << 0 << 0 << 0 << "#,###,###,##0";
}

void TstMainModule::neverWrittenAndSavedZeros()
{
    QFETCH(QByteArray, impostaFile);
    QFETCH(QByteArray, opzioniFile);
    QFETCH(int, decimali);
    QFETCH(int, verticale);
    QFETCH(int, orizzontale);
    QFETCH(QString, formato);
    // Writes each file of the row, or skips it for the missing marker, before any read runs.
    for (const auto &[name, bytes] : {std::pair{"Imposta.DAT", impostaFile}, std::pair{"OpzStampa.DAT", opzioniFile}}) {
        if (bytes == "<missing>")
            continue;
        QFile f(dir_.filePath(QLatin1String(name)));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    mm().leggiOpzStampa();
    mm().leggiImposta();
    mm().scegliFormatoImporti();
    // With Decimali 0 the format drops its decimal part, so the "saved" rows expect
    // "#,###,###,##0".
    QCOMPARE(mm().Imposta.Decimali, qint16(decimali));
    QCOMPARE(mm().OpzStampa.RighePaginaVerticale, qint16(verticale));
    QCOMPARE(mm().OpzStampa.RighePagina, qint16(orizzontale));
    QCOMPARE(mm().FormatoImporti, formato);
    // Reading writes nothing.
    QCOMPARE(QFileInfo(dir_.filePath("Imposta.DAT")).size(),
             impostaFile == "<missing>" ? qint64(0) : qint64(impostaFile.size()));
}

void TstMainModule::recordsThatCannotBeRead_data()
{
    QTest::addColumn<QString>("cause");
    QTest::newRow("folders in the files' place") << "folder";
    QTest::newRow("files without read access") << "no access";
}

// A record that cannot be read gives, at program start, what a file never
// written gives (the settings dialog's design values), not zeros; a later
// read that fails keeps what an earlier one gave.
void TstMainModule::recordsThatCannotBeRead()
{
    QFETCH(QString, cause);
    // geteuid 0 means the superuser, for whom read permission bits do not block reading.
    if (cause == QLatin1String("no access") && ::geteuid() == 0)
        QSKIP("the superuser reads a file without read access");
    const QStringList names{QStringLiteral("Imposta.DAT"), QStringLiteral("OpzStampa.DAT")};
    const auto makeUnreadable = [&] {
        for (const QString &name : names) {
            // The "folder" cause puts a directory where each file should be, so opening it as a
            // record fails.
            if (cause == QLatin1String("folder")) {
                QFile::remove(dir_.filePath(name));
                QVERIFY(QDir(dir_.path()).mkdir(name));
            } else {
                QFile f(dir_.filePath(name));
                QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
                // The 300 non-zero bytes are longer than either record, so a read that wrongly
                // succeeded would show in the fields instead of the design values.
                f.write(QByteArray(300, '\x07'));
                f.close();
                // Leaves only the owner's write bit, so the file can still be rewritten later but
                // not opened for reading.
                QVERIFY(f.setPermissions(QFileDevice::WriteOwner));
            }
        }
    };
    makeUnreadable();
    // Each reader throws StepFailure, yet scegliFormatoImporti must still run and use the design
    // value Decimali 2.
    QVERIFY_THROWS_EXCEPTION(StepFailure, mm().leggiOpzStampa());
    QVERIFY_THROWS_EXCEPTION(StepFailure, mm().leggiImposta());
    mm().scegliFormatoImporti();
    QCOMPARE(mm().Imposta.Decimali, qint16(2));
    QCOMPARE(mm().OpzStampa.Orientamento, QByteArray("1"));
    QCOMPARE(mm().OpzStampa.RighePaginaVerticale, qint16(70));
    QCOMPARE(mm().OpzStampa.RighePagina, qint16(45));
    QCOMPARE(mm().FormatoImporti, QStringLiteral("#,###,###,##0.00"));
    // Comparing whole serialized records with maiScritto checks every field, not only the few
    // asserted above.
    QCOMPARE(mm().Imposta.toBytes(), RecImposta::maiScritto().toBytes());
    QCOMPARE(mm().OpzStampa.toBytes(), RecOpzStampa::maiScritto().toBytes());

    // Zeros saved and read, then the files become unreadable: the zeros stay.
    for (const QString &name : names) {
        // Cleans up either cause: a directory needs recursive removal, a file a plain remove,
        // before the zero records are written.
        QFileInfo info(dir_.filePath(name));
        if (info.isDir())
            QVERIFY(QDir(info.filePath()).removeRecursively());
        else
            QVERIFY(QFile::remove(info.filePath()));
    }
    RecImposta zero;
    RecOpzStampa zeroLines;
    zeroLines.Orientamento = "2";
    const std::pair<QString, QByteArray> saved[] = {{names.at(0), zero.toBytes()}, {names.at(1), zeroLines.toBytes()}};
    for (const auto &[name, bytes] : saved) {
        QFile f(dir_.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    mm().leggiOpzStampa();
    mm().leggiImposta();
    QCOMPARE(mm().Imposta.Decimali, qint16(0));
    QCOMPARE(mm().OpzStampa.RighePagina, qint16(0));
    // After a successful read of zeros, making the files unreadable again must leave the in-memory
    // zeros untouched rather than falling back to design values.
    makeUnreadable();
    QVERIFY_THROWS_EXCEPTION(StepFailure, mm().leggiOpzStampa());
    QVERIFY_THROWS_EXCEPTION(StepFailure, mm().leggiImposta());
    QCOMPARE(mm().Imposta.toBytes(), zero.toBytes());
    QCOMPARE(mm().OpzStampa.toBytes(), zeroLines.toBytes());
}

void TstMainModule::settingsRecordLayout()
{
    RecImposta &r = mm().Imposta;
    // fixedText pads the text with spaces to 60 bytes, which the check at offset 0 expects as "0"
    // followed by 59 spaces.
    r.Riserva1 = RecordBuffer::fixedText(QStringLiteral("0"), 60);
    r.Riserva2 = QByteArray(15, 'B');
    r.Valuta = QByteArray(25, 'V');
    r.Decimali = 2;
    // The Italian text is longer than 30 characters; fixedText cuts it to 30 bytes and stores "ù"
    // as the single Latin-1 byte 0xf9, as the check at offset 102 shows.
    r.NomeUtente = RecordBuffer::fixedText(QStringLiteral("un nome lungo più di trenta caratteri"), 30);
    r.AccessoConPassword = -1;
    r.Riserva4 = QByteArray("44444");
    r.Riserva5 = QByteArray("55555");
    r.Riserva6 = QByteArray("6666");
    // Storing the password hashes it into HashPassword and blanks the old clear-text field, which
    // lands as 10 spaces at offset 132.
    mm().MemorizzaPassword(QStringLiteral("segreto"));
    QVERIFY(mm().salvaImposta().ok());

    QFile f(dir_.filePath("Imposta.DAT"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // 218 bytes: 60+15+25 text, 2 for Decimali, 30 name, 10 old password, 2 flag, 60 hash and 14
    // reserved bytes after it.
    QCOMPARE(bytes.size(), 218);
    QCOMPARE(bytes.mid(0, 60), QByteArray("0") + QByteArray(59, ' '));
    QCOMPARE(bytes.mid(60, 15), QByteArray(15, 'B'));
    QCOMPARE(bytes.mid(75, 25), QByteArray(25, 'V'));
    // Numbers are stored as 16-bit little-endian, so 2 becomes bytes 02 00 and -1 at offset 142
    // becomes ff ff.
    QCOMPARE(bytes.mid(100, 2), QByteArray("\x02\x00", 2));
    QCOMPARE(bytes.mid(102, 30), QByteArray("un nome lungo pi\xf9 di trenta ca"));
    QCOMPARE(bytes.mid(132, 10), QByteArray(10, ' '));
    QCOMPARE(bytes.mid(142, 2), QByteArray("\xff\xff"));
    // The hash is bcrypt variant 2b with cost 12, the cost the program writes itself.
    QVERIFY(bytes.mid(144, 4) == "$2b$" && bytes.mid(148, 3) == "12$");
    QVERIFY(!bytes.contains("segreto"));
    QCOMPARE(bytes.mid(204), QByteArray("44444555556666"));

    // Clears the record before reading so the comparison proves every byte came back from disk,
    // including the hash that must still validate.
    mm().Imposta = RecImposta();
    mm().leggiImposta();
    QCOMPARE(mm().Imposta.toBytes(), bytes);
    QVERIFY(mm().PasswordValida(QStringLiteral("segreto")));
}

void TstMainModule::printOptionsLayout()
{
    RecOpzStampa &o = mm().OpzStampa;
    o.Orientamento = "1";
    o.RighePaginaVerticale = 60;
    // 258 is 0x0102, chosen so both bytes of the little-endian field are non-zero and their order
    // shows on disk.
    o.RighePagina = 258;
    o.Riserva3 = QByteArray("\x01\x02\x03\x04");
    QVERIFY(mm().salvaOpzStampa().ok());
    QFile f(dir_.filePath("OpzStampa.DAT"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QCOMPARE(bytes.size(), 55);
    // Byte 0 is the orientation character "1", then 60 as 3c 00 and 258 as 02 01.
    QCOMPARE(bytes.mid(0, 5), QByteArray("1\x3c\x00\x02\x01", 5));
    QCOMPARE(bytes.mid(39, 4), QByteArray("\x01\x02\x03\x04"));
    mm().OpzStampa = RecOpzStampa();
    mm().leggiOpzStampa();
    QCOMPARE(mm().OpzStampa.toBytes(), bytes);
}

void TstMainModule::shortAndLongFiles()
{
    // The file is created with a lowercase name; the reader still finds it, since record files are
    // matched without regard to case.
    QFile f(dir_.filePath("imposta.dat")); // another case names the same file
    QVERIFY(f.open(QIODevice::WriteOnly));
    QByteArray longer(300, 'x');
    // Bytes 100 and 101 hold Decimali little-endian, so 3, 0 reads as 3 while the other 'x' bytes
    // fill the rest.
    longer[100] = 3;
    longer[101] = 0;
    f.write(longer);
    f.close();
    mm().leggiImposta();
    QCOMPARE(mm().Imposta.Decimali, qint16(3));
    QVERIFY(mm().salvaImposta().ok());
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Saving writes only the 218 record bytes over the start of the 300-byte file, and the values
    // read back are unchanged, so the whole file stays identical.
    QCOMPARE(f.readAll(), longer); // only the first 218 bytes rewritten, unchanged
    f.close();

    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QByteArray("\0\0\0", 3));
    f.close();
    // Setting 9 first shows the next read overwrites it; the 3-byte file pads with zeros, giving
    // Decimali 0 and a hash of 60 zero bytes.
    mm().Imposta.Decimali = 9;
    mm().leggiImposta();
    QCOMPARE(mm().Imposta.Decimali, qint16(0));
    QCOMPARE(mm().Imposta.HashPassword, QByteArray(60, '\0'));
}

void TstMainModule::formatFromDecimals_data()
{
    QTest::addColumn<int>("decimali");
    QTest::addColumn<QString>("pattern");
    QTest::newRow("0") << 0 << "#,###,###,##0";
    QTest::newRow("1") << 1 << "#,###,###,##0.0";
    QTest::newRow("2") << 2 << "#,###,###,##0.00";
    QTest::newRow("3") << 3 << "#,###,###,##0.000";
    QTest::newRow("4") << 4 << "#,###,###,##0.0000";
    // Values outside 0 to 4 leave FormatoImporti alone; after reset it is empty, so the "keeps"
    // rows expect an empty pattern.
    QTest::newRow("5 keeps") << 5 << "";
    QTest::newRow("-1 keeps") << -1 << "";
    QTest::newRow("32767 keeps") << 32767 << "";
}

void TstMainModule::formatFromDecimals()
{
    QFETCH(int, decimali);
    QFETCH(QString, pattern);
    mm().Imposta.Decimali = qint16(decimali);
    mm().scegliFormatoImporti();
    QCOMPARE(mm().FormatoImporti, pattern);
}

void TstMainModule::clearPasswordOfOldRecord()
{
    // An old record: a clear password padded with spaces to 10 bytes, and a hash field of spaces
    // and NULs that holds no hash.
    mm().Imposta.PasswordUtente = QByteArray("Pippo     ");
    mm().Imposta.HashPassword = QByteArray(30, ' ') + QByteArray(30, '\0');
    // The padding is ignored but the typed text must match exactly otherwise: case counts, a
    // leading space counts, and an empty password is refused.
    QVERIFY(mm().PasswordValida(QStringLiteral("Pippo")));
    QVERIFY(!mm().PasswordValida(QStringLiteral("pippo")));
    QVERIFY(!mm().PasswordValida(QStringLiteral(" Pippo")));
    QVERIFY(!mm().PasswordValida(QString()));

    // The next save stores the same password hashed, and no readable copy.
    mm().MemorizzaPassword(QStringLiteral("Pippo"));
    QVERIFY(mm().salvaImposta().ok());
    QFile f(dir_.filePath("Imposta.DAT"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(!f.readAll().contains("Pippo"));
    QVERIFY(mm().PasswordValida(QStringLiteral("Pippo")));
}

void TstMainModule::hashedPassword()
{
    // Leading, trailing and inner spaces are kept as part of the password, so the trimmed "A b" is
    // refused.
    mm().MemorizzaPassword(QStringLiteral(" A b "));
    const QByteArray first = mm().Imposta.HashPassword;
    QCOMPARE(first.size(), 60);
    QCOMPARE(mm().Imposta.PasswordUtente, QByteArray(10, ' '));
    QVERIFY(mm().PasswordValida(QStringLiteral(" A b ")));
    QVERIFY(!mm().PasswordValida(QStringLiteral("A b")));
    // A stored hash wins over a clear password left in the old field.
    mm().Imposta.PasswordUtente = QByteArray("other     ");
    // With a hash stored, the clear field is not consulted at all, so its "other" is refused.
    QVERIFY(!mm().PasswordValida(QStringLiteral("other")));
    // A fresh salt each time.
    mm().MemorizzaPassword(QStringLiteral(" A b "));
    // A new salt makes the 60-byte hash differ even for the same password.
    QVERIFY(mm().Imposta.HashPassword != first);
}

void TstMainModule::wholePasswordCounts_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    const QString a72(72, QLatin1Char('a'));
    // Each é is two bytes in UTF-8, so 40 of them make 80 bytes, past bcrypt's 72-byte key limit.
    const QString e40 = QString(40, QChar(0x00e9)); // 80 bytes in UTF-8
    QTest::newRow("72 characters, the same") << a72 << a72 << true;
    // bcrypt alone reads at most 72 key bytes, so rows at or past that length check that bytes
    // beyond 72, and the length itself, still change the result.
    QTest::newRow("72 characters, the last differs") << a72 << a72.left(71) + QLatin1Char('b') << false;
    QTest::newRow("73 characters, typed without the last") << a72 + QLatin1Char('x') << a72 << false;
    QTest::newRow("72 characters, typed with one more") << a72 << a72 + QLatin1Char('x') << false;
    QTest::newRow("71 characters, typed with one more") << a72.left(71) << a72 << false;
    QTest::newRow("80 characters, the same") << a72 + QStringLiteral("12345678") << a72 + QStringLiteral("12345678")
                                             << true;
    QTest::newRow("80 characters, the 76th differs")
        << a72 + QStringLiteral("12345678") << a72 + QStringLiteral("123X5678") << false;
    QTest::newRow("accented, the last differs") << e40 << e40.left(39) + QLatin1Char('e') << false;
    // A NUL would end a C string; the stored password must keep "cd" after it, so typing only "ab"
    // is refused.
    QTest::newRow("a NUL inside, typed up to it") << QStringLiteral("ab") + QChar(0) + QStringLiteral("cd")
                                                  << QStringLiteral("ab") << false;
    QTest::newRow("a NUL inside, the same") << QStringLiteral("ab") + QChar(0) + QStringLiteral("cd")
                                            << QStringLiteral("ab") + QChar(0) + QStringLiteral("cd") << true;
}

void TstMainModule::wholePasswordCounts()
{
    // Every character of the password counts, however long it is.
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    mm().MemorizzaPassword(stored);
    QCOMPARE(mm().PasswordValida(typed), accepted);
}

void TstMainModule::storedHashOfAnotherForm_data()
{
    QTest::addColumn<int>("at");
    QTest::addColumn<QByteArray>("replacement");
    // Cost 31 would keep the check busy for hours (16 already takes seconds):
    // such a hash is refused without being computed, or this test would not
    // end.
    QTest::newRow("cost 31") << 4 << QByteArray("31");
    QTest::newRow("cost 16") << 4 << QByteArray("16");
    QTest::newRow("cost 99") << 4 << QByteArray("99");
    QTest::newRow("cost 04") << 4 << QByteArray("04");
    QTest::newRow("cost not a number") << 4 << QByteArray("1x");
    // Offset 0 replaces the scheme prefix itself, with another bcrypt variant or a different crypt
    // scheme.
    QTest::newRow("other variant 2x") << 0 << QByteArray("$2x$");
    QTest::newRow("other scheme") << 0 << QByteArray("$6$r");
    QTest::newRow("character outside the alphabet") << 40 << QByteArray("*");
    // The space replaces the hash's last character, so the stored value has one significant
    // character fewer than a full 60-byte hash.
    QTest::newRow("one character short") << 59 << QByteArray(" ");
}

void TstMainModule::storedHashOfAnotherForm()
{
    QFETCH(int, at);
    QFETCH(QByteArray, replacement);
    mm().MemorizzaPassword(QStringLiteral("segreto"));
    QVERIFY(mm().PasswordValida(QStringLiteral("segreto")));
    mm().Imposta.HashPassword.replace(at, replacement.size(), replacement);
    QVERIFY(!mm().PasswordValida(QStringLiteral("segreto")));
}

void TstMainModule::costsAroundTheOwn_data()
{
    QTest::addColumn<int>("cost");
    QTest::newRow("10") << 10;
    QTest::newRow("11") << 11;
}

void TstMainModule::costsAroundTheOwn()
{
    // A hash of a nearby cost, as a later version might write, still works.
    QFETCH(int, cost);
    // crypt_gensalt_rn builds a bcrypt setting string with the given cost; a null random buffer
    // lets libxcrypt supply its own randomness.
    char setting[CRYPT_GENSALT_OUTPUT_SIZE];
    QVERIFY(crypt_gensalt_rn("$2b$", static_cast<unsigned long>(cost), nullptr, 0, setting, int(sizeof setting)));
    crypt_data data{};
    // crypt_rn returns a pointer into data, or null or a string starting with '*' on failure,
    // hence the check on the first character.
    const char *hash = crypt_rn("segreto", setting, &data, int(sizeof data));
    QVERIFY(hash && hash[0] == '$');
    // The foreign hash is stored padded to 60 bytes exactly as the program's own would be.
    mm().Imposta.HashPassword = RecordBuffer::fixedText(QString::fromLatin1(hash), 60);
    QVERIFY(mm().PasswordValida(QStringLiteral("segreto")));
    QVERIFY(!mm().PasswordValida(QStringLiteral("Segreto")));
}

void TstMainModule::hashesOfOtherWriters_data()
{
    QTest::addColumn<QByteArray>("prefix");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("other"); // a password that must be refused
    const QString long80 = QString(72, QLatin1Char('a')) + QStringLiteral("12345678");
    const QString e40 = QString(40, QChar(0x00e9)); // 80 bytes in UTF-8
    for (const char *prefix : {"$2b$", "$2a$", "$2y$"}) {
        const QByteArray p(prefix);
        // Each row pairs a password that must match with one that must fail, under each bcrypt
        // prefix other programs write.
        QTest::addRow("%s, short", prefix) << p << QStringLiteral("segreto") << QStringLiteral("Segreto");
        // At exactly 72 bytes plain bcrypt sees the whole password, so dropping the last character
        // must fail.
        QTest::addRow("%s, 72 bytes", prefix) << p << long80.left(72) << long80.left(71);
        // Past 72 bytes plain bcrypt ignores the tail, so the refused password differs in its
        // first character, a byte bcrypt does read.
        QTest::addRow("%s, 80 bytes", prefix) << p << long80 << QStringLiteral("b") + long80.mid(1);
        QTest::addRow("%s, 80 bytes accented", prefix) << p << e40 << QStringLiteral("e") + e40.mid(1);
    }
}

// A hash made elsewhere, or by the program before long passwords went in
// as their digest: bcrypt of the password's bytes as crypt(3) reads them.
void TstMainModule::hashesOfOtherWriters()
{
    QFETCH(QByteArray, prefix);
    QFETCH(QString, password);
    QFETCH(QString, other);
    char setting[CRYPT_GENSALT_OUTPUT_SIZE];
    QVERIFY(crypt_gensalt_rn(prefix.constData(), 10, nullptr, 0, setting, int(sizeof setting)));
    crypt_data data{};
    // The hash is bcrypt of the UTF-8 bytes directly, with no digest in between, as other writers
    // would make it.
    const char *hash = crypt_rn(password.toUtf8().constData(), setting, &data, int(sizeof data));
    QVERIFY(hash && QByteArray(hash).startsWith(prefix));
    mm().Imposta.HashPassword = RecordBuffer::fixedText(QString::fromLatin1(hash), 60);
    QVERIFY(mm().PasswordValida(password));
    QVERIFY(!mm().PasswordValida(other));
}

void TstMainModule::settingsFileIsOwnerOnly()
{
    constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const auto permissions = [this](const char *name) {
        // 0x7077 keeps the owner, group and other bits and drops Qt's user bits, which only mirror
        // the current user's access.
        return QFileInfo(dir_.filePath(QLatin1String(name))).permissions() & 0x7077;
    };
    // Created at the first run...
    mm().leggiImposta();
    QCOMPARE(permissions("Imposta.DAT"), ownerOnly);
    // ... and an older one, readable by everyone, tightened when written.
    QVERIFY(QFile::setPermissions(dir_.filePath("Imposta.DAT"), ownerOnly | QFileDevice::ReadOther));
    mm().MemorizzaPassword(QStringLiteral("segreto"));
    QVERIFY(mm().salvaImposta().ok());
    QCOMPARE(permissions("Imposta.DAT"), ownerOnly);
    // ... or when read at start; but not a file with another name as well
    // (a hard link), which may be someone else's.
    QVERIFY(QFile::setPermissions(dir_.filePath("Imposta.DAT"), ownerOnly | QFileDevice::ReadOther));
    mm().leggiImposta();
    QCOMPARE(permissions("Imposta.DAT"), ownerOnly);
    QVERIFY(QFile::setPermissions(dir_.filePath("Imposta.DAT"), ownerOnly | QFileDevice::ReadOther));
    // A hard link raises the file's link count to 2, which is what must stop the reader from
    // tightening permissions.
    QCOMPARE(::link(QFile::encodeName(dir_.filePath("Imposta.DAT")).constData(),
                    QFile::encodeName(dir_.filePath("altro-nome")).constData()),
             0);
    mm().leggiImposta();
    QCOMPARE(permissions("Imposta.DAT"), ownerOnly | QFileDevice::ReadOther);
    // Both names share one inode, so both still show the world-readable bit after the read.
    QCOMPARE(permissions("altro-nome"), ownerOnly | QFileDevice::ReadOther);
}

void TstMainModule::fileTests()
{
    QFile plain(dir_.filePath("report.RKT"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    QFile hidden(dir_.filePath(".nascosto"));
    QVERIFY(hidden.open(QIODevice::WriteOnly));
    hidden.close();
    QDir(dir_.path()).mkdir(QStringLiteral("cartella"));

    QVERIFY(MainModule::EsisteFile(dir_.filePath("report.RKT")));
    QVERIFY(MainModule::VerificaFile(dir_.filePath("report.RKT")));
    // A directory and a hidden dot file do not count as existing files, even when named exactly.
    QVERIFY(!MainModule::EsisteFile(dir_.filePath("cartella")));
    QVERIFY(!MainModule::EsisteFile(dir_.filePath(".nascosto")));
    // "*" and "?" match any run of characters and any single character in the last path part.
    QVERIFY(MainModule::EsisteFile(dir_.filePath("*.RKT")));
    QVERIFY(MainModule::EsisteFile(dir_.filePath("rep?rt.RKT")));
    QVERIFY(!MainModule::EsisteFile(dir_.filePath("*.txt")));
    // A folder that does not exist gives false rather than an error.
    QVERIFY(!MainModule::EsisteFile(QStringLiteral("/no/such/drive/x.dat")));
    QVERIFY(!MainModule::VerificaFile(QString()));

    // A name without wildcards matches without regard to case too, as the
    // record files find theirs: "ntassiu.dat" is the rate file "NtassiU.dat".
    QVERIFY(MainModule::EsisteFile(dir_.filePath("REPORT.rkt")));
    QVERIFY(MainModule::VerificaFile(dir_.filePath("Report.Rkt")));
    QVERIFY(!MainModule::EsisteFile(dir_.filePath("CARTELLA")));
    QVERIFY(!MainModule::EsisteFile(dir_.filePath(".NASCOSTO")));
    // A prefix of the name does not match: without a wildcard the whole name must match.
    QVERIFY(!MainModule::EsisteFile(dir_.filePath("report.RK")));

    // Only "*" and "?" are wildcards: brackets and braces are part of the name.
    QFile bracketed(dir_.filePath("report[1].RKT"));
    QVERIFY(bracketed.open(QIODevice::WriteOnly));
    bracketed.close();
    QVERIFY(MainModule::VerificaFile(dir_.filePath("report[1].RKT")));
    QVERIFY(MainModule::EsisteFile(dir_.filePath("report[1]*")));
    QVERIFY(MainModule::EsisteFile(dir_.filePath("REPORT[?].rkt")));
    QVERIFY(!MainModule::EsisteFile(dir_.filePath("report[2]*")));
    // Had brackets been a character class, "report[ab].RKT" would not be asked and "report[2]*"
    // might match; both are refused because the brackets must appear literally.
    QVERIFY(!MainModule::EsisteFile(dir_.filePath("report[ab].RKT")));
    QFile braced(dir_.filePath("conto{a,b}.RKT"));
    QVERIFY(braced.open(QIODevice::WriteOnly));
    braced.close();
    QVERIFY(MainModule::EsisteFile(dir_.filePath("conto{a,b}*")));
    // Braces are not alternatives, so "contoa*" does not match "conto{a,b}.RKT".
    QVERIFY(!MainModule::EsisteFile(dir_.filePath("contoa*")));
    QFile accented(dir_.filePath(QStringLiteral("perché 💶.RKT")));
    QVERIFY(accented.open(QIODevice::WriteOnly));
    accented.close();
    // Case folding also reaches non-ASCII letters, É against é, alongside a wildcard and a
    // four-byte UTF-8 character.
    QVERIFY(MainModule::EsisteFile(dir_.filePath(QStringLiteral("PERCHÉ 💶*"))));
}

void TstMainModule::leapYears_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<bool>("leap");
    // Century years are leap only when divisible by 400: 1900 and 2100 are not, 2000 and 2400 are.
    QTest::newRow("1900") << 1900 << false;
    QTest::newRow("2000") << 2000 << true;
    QTest::newRow("2023") << 2023 << false;
    QTest::newRow("2024") << 2024 << true;
    QTest::newRow("2100") << 2100 << false;
    QTest::newRow("2400") << 2400 << true;
}

void TstMainModule::leapYears()
{
    QFETCH(int, year);
    QFETCH(bool, leap);
    QCOMPARE(MainModule::Bisestile(year), leap);
    // The text overload also takes the year with a leading space and must agree with the number
    // overload.
    QCOMPARE(MainModule::Bisestile(QLatin1Char(' ') + QString::number(year)), leap);
}

void TstMainModule::loadedWindows()
{
    // a is heap-allocated so it can be destroyed while still registered.
    auto *a = new QObject;
    QObject b;
    QVERIFY(!mm().FormCaricato(a));
    mm().registraFinestra(a);
    QVERIFY(mm().FormCaricato(a));
    // Registration is per object: another object is not loaded because a is.
    QVERIFY(!mm().FormCaricato(&b));
    mm().rimuoviFinestra(a);
    QVERIFY(!mm().FormCaricato(a));
    mm().registraFinestra(a);
    // Deleting a while registered must drop it, so the registry holds no entry that could answer
    // for a later object.
    delete a; // a destroyed window is no longer loaded
    QObject c;
    QVERIFY(!mm().FormCaricato(&c));
    // A null pointer is never a loaded window.
    QVERIFY(!mm().FormCaricato(nullptr));
}

// Runs the tests under a core application without a GUI, which is enough for plain QObject windows
// and file checks.
QTEST_GUILESS_MAIN(TstMainModule)
#include "tst_mainmodule.moc"
