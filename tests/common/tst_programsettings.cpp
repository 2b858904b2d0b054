/*
 * Qt Test cases for reading program settings from "VRN.ini" in a folder with ProgramSettings::read
 * and writing them with VrnIni::scrivi. Before each test, init leaves an empty folder. A test then
 * writes the file as raw bytes or through scrivi and checks what read returns. The cases cover
 * missing, damaged and oversized files, owner-only permissions after a write, how hand-written
 * values are parsed, and that written values read back unchanged.
 */
#include "common/ProgramSettings.h"

#include "support/VrnIni.h"

#include <QtTest>

class TstProgramSettings : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void missingFileGivesDefaultsAndStaysMissing();
    void writeAndReadBack();
    void ownerOnly_data();
    void ownerOnly();
    void damagedFileGivesDefaults();
    void unwritableFolder();
    void valuesAsWritten_data();
    void valuesAsWritten();
    void writtenValuesReadBack_data();
    void writtenValuesReadBack();
    void onlyTheFirstMiBIsRead();

private:
    // The folder path with a trailing slash, the form in which every test passes it to read and
    // scrivi.
    QString folder() const { return dir_.path() + QLatin1Char('/'); }
    // One temporary directory serves every test function; init empties it rather than making a new
    // one.
    QTemporaryDir dir_;
};

void TstProgramSettings::init()
{
    // removeRecursively deletes the directory itself too, so mkpath must recreate it, leaving an
    // empty folder for each test.
    QDir(dir_.path()).removeRecursively();
    QDir().mkpath(dir_.path());
}

void TstProgramSettings::missingFileGivesDefaultsAndStaysMissing()
{
    const ProgramSettings s = ProgramSettings::read(folder());
    QVERIFY(s.IndirizzoWeb.isEmpty());
    QVERIFY(s.Calcolatrice.isEmpty());
    QVERIFY(s.ServerTassi.isEmpty());
    QVERIFY(s.UtenteServer.isEmpty());
    QVERIFY(s.PasswordServer.isEmpty());
    // Reading must not create the file it did not find.
    QVERIFY(!QFileInfo::exists(dir_.filePath("VRN.ini")));
    // An empty folder string also gives defaults rather than failing.
    QVERIFY(ProgramSettings::read(QString()).IndirizzoWeb.isEmpty());
}

void TstProgramSettings::writeAndReadBack()
{
    ProgramSettings s;
    s.IndirizzoWeb = QStringLiteral("https://www.bancaditalia.it/compiti/vigilanza/contrasto-usura/");
    // Quotes around a program path must survive the round trip.
    s.Calcolatrice = QStringLiteral("\"/usr/bin/calc\" --x");
    s.ServerTassi = QStringLiteral("ftp.esempio.it");
    s.UtenteServer = QStringLiteral("utente");
    // Semicolon, equals, blank, hash, quote and a letter beyond ASCII: characters a parser could
    // take as separators, comments or quoting.
    s.PasswordServer = QStringLiteral("p;a=s s#w\"ò");
    QVERIFY(VrnIni::scrivi(s, folder()));
    const ProgramSettings r = ProgramSettings::read(folder());
    QCOMPARE(r.IndirizzoWeb, s.IndirizzoWeb);
    QCOMPARE(r.Calcolatrice, s.Calcolatrice);
    QCOMPARE(r.ServerTassi, s.ServerTassi);
    QCOMPARE(r.UtenteServer, s.UtenteServer);
    QCOMPARE(r.PasswordServer, s.PasswordServer);
}

void TstProgramSettings::ownerOnly_data()
{
    // Whether VRN.ini already exists, readable by group and others, before scrivi writes over it.
    QTest::addColumn<bool>("existedOpen");
    QTest::newRow("new file") << false;
    QTest::newRow("file readable by all") << true;
}

void TstProgramSettings::ownerOnly()
{
    QFETCH(bool, existedOpen);
    const QString file = dir_.filePath("VRN.ini");
    if (existedOpen) {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[Web]\nIndirizzoWeb=http://a.it\n");
        f.close();
        QVERIFY(f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                 | QFileDevice::ReadOther));
    }
    ProgramSettings s = ProgramSettings::read(folder());
    s.PasswordServer = QStringLiteral("segreto");
    QVERIFY(VrnIni::scrivi(s, folder()));
    const QFileDevice::Permissions p = QFileInfo(file).permissions();
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    // Whether the file was new or open to all, no group or other bit may remain after the write.
    QCOMPARE(p & others, QFileDevice::Permissions());
    QVERIFY(p & QFileDevice::ReadOwner);
    QVERIFY(p & QFileDevice::WriteOwner);
    // In the "readable by all" row, s came from read, so scrivi writes the hand-written address
    // back with the new password.
    QCOMPARE(ProgramSettings::read(folder()).IndirizzoWeb, existedOpen ? QStringLiteral("http://a.it") : QString());
}

void TstProgramSettings::damagedFileGivesDefaults()
{
    QFile f(dir_.filePath("VRN.ini"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The bytes start with a NUL, so the length is given as sizeof minus the terminating zero;
    // writing it as a C string would stop at the first byte.
    static const char damaged[] = "\x00\xff\xfe[[[=\n\x01 garbage";
    f.write(damaged, sizeof damaged - 1);
    f.close();
    const ProgramSettings s = ProgramSettings::read(folder());
    QVERIFY(s.IndirizzoWeb.isEmpty());
    QVERIFY(s.Calcolatrice.isEmpty());
}

void TstProgramSettings::unwritableFolder()
{
    ProgramSettings s;
    s.PasswordServer = QStringLiteral("segreto");
    // A folder whose parent directories do not exist makes scrivi return false.
    QVERIFY(!VrnIni::scrivi(s, dir_.filePath("manca/cartella/")));
    // An empty folder also fails.
    QVERIFY(!VrnIni::scrivi(s, QString()));
}

void TstProgramSettings::valuesAsWritten_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("key"); // the setting read back
    QTest::addColumn<QString>("value");
    // The section header shared by most rows.
    const QByteArray server("[ServerTassi]\n");
    QTest::newRow("comma") << server + "Password=abc,def\n" << "Password" << "abc,def";
    QTest::newRow("semicolon") << server + "Password=ab;cd\n" << "Password" << "ab;cd";
    QTest::newRow("backslashes") << server + "Password=a\\b\\n\\\n" << "Password" << "a\\b\\n\\";
    QTest::newRow("hash and equals") << server + "Password=x#y=z\n" << "Password" << "x#y=z";
    // A ";" or "#" after a value is part of it, not a trailing comment.
    QTest::newRow("no comment after a value") << server + "Password=si ; no # no\n" << "Password" << "si ; no # no";
    QTest::newRow("blanks at both ends") << server + "  Password =  segreto \t\n" << "Password" << "segreto";
    QTest::newRow("blanks inside") << server + "Utente=Mario  Rossi\n" << "Utente" << "Mario  Rossi";
    // Quotes are removed only when they enclose the whole value, and the blanks inside them are
    // then kept.
    QTest::newRow("wholly quoted") << server + "Password=\" se;greto \"\n" << "Password" << " se;greto ";
    QTest::newRow("quote at the start only") << server + "Password=\"abc\n" << "Password" << "\"abc";
    QTest::newRow("quotes inside") << server + "Password=a\"b\"c\n" << "Password" << "a\"b\"c";
    QTest::newRow("a lone quote") << server + "Password=\"\n" << "Password" << "\"";
    QTest::newRow("empty quotes") << server + "Password=\"\"\n" << "Password" << "";
    // Only the outer pair is stripped: ""x"" gives "x".
    QTest::newRow("doubled quotes keep one pair") << server + "Password=\"\"x\"\"\n" << "Password" << "\"x\"";
    QTest::newRow("empty value") << server + "Password=\n" << "Password" << "";
    // Neither a line with an empty key nor one with no "=" sets anything.
    QTest::newRow("no key") << server + "=x\nPassword\n" << "Password" << "";
    QTest::newRow("section and key in other case") << QByteArray("[servertassi]\nPASSWORD=x\n") << "Password"
                                                    << "x";
    QTest::newRow("blanks in the section's brackets") << QByteArray(" [ ServerTassi ] \nPassword=x\n") << "Password"
                                                      << "x";
    QTest::newRow("comment lines") << server + "# Password=no\n; Password=no\n  ;Password=no\nPassword=si\n"
                                   << "Password" << "si";
    // A repeated key overrides the earlier one.
    QTest::newRow("the last of two counts") << server + "Password=a\nPassword=b\n" << "Password" << "b";
    QTest::newRow("another section's key") << QByteArray("[Web]\nPassword=x\n[ServerTassi]\nUtente=u\n")
                                           << "Password" << "";
    // A key before any section header belongs to no section and is ignored.
    QTest::newRow("a key before any section") << QByteArray("Password=x\n[ServerTassi]\n") << "Password" << "";
    QTest::newRow("CR LF line ends") << QByteArray("[ServerTassi]\r\nPassword=x\r\nUtente=y\r\n") << "Password"
                                     << "x";
    // Bare CR line ends, and no line end after the last value.
    QTest::newRow("CR line ends") << QByteArray("[ServerTassi]\rUtente=y\rPassword=x") << "Password" << "x";
    QTest::newRow("no line end at the end") << server + "Password=ultima" << "Password" << "ultima";
    QTest::newRow("UTF-8") << server + "Password=pi\xc3\xb9\xe2\x82\xac\n" << "Password"
                           << QStringLiteral("pi\u00f9\u20ac");
    QTest::newRow("UTF-8 with a byte-order mark") << QByteArray("\xef\xbb\xbf") + server + "Password=x\n"
                                                  << "Password" << "x";
    // The bytes are not valid UTF-8, so they are read as Windows-1252, giving the same text as the
    // UTF-8 row.
    QTest::newRow("Windows-1252") << server + "Password=pi\xf9\x80\n" << "Password"
                                  << QStringLiteral("pi\u00f9\u20ac");
    QTest::newRow("web address") << QByteArray("[Web]\nIndirizzoWeb = https://a.it/p?x=1;y=2,3#s \n")
                                 << "IndirizzoWeb" << "https://a.it/p?x=1;y=2,3#s";
    QTest::newRow("calculator with a quoted program")
        << QByteArray("[Programmi]\nCalcolatrice=\"/opt/la calc/calc\" --x\n") << "Calcolatrice"
        << "\"/opt/la calc/calc\" --x";
    QTest::newRow("server and port") << server + "Server=127.0.0.1:2121\n" << "Server" << "127.0.0.1:2121";
    // Unlike Password in "wholly quoted", the server is also trimmed inside its quotes.
    QTest::newRow("server quoted with blanks") << server + "Server=\" 127.0.0.1 \"\n" << "Server" << "127.0.0.1";
    QTest::newRow("server quoted with tabs") << server + "Server=\"\t127.0.0.1\t\"\n" << "Server" << "127.0.0.1";
    // Blanks are spaces and tabs only: other white space is part of a value.
    QTest::newRow("no-break spaces around the server")
        << server + "Server=\xc2\xa0" "127.0.0.1\xc2\xa0\n" << "Server" << QStringLiteral("\u00a0" "127.0.0.1\u00a0");
    // The form feed inside the quotes is kept, as only spaces and tabs count as blanks.
    QTest::newRow("form feed after the address") << QByteArray("[Web]\nIndirizzoWeb=\"https://a.it/\f\"\n")
                                                 << "IndirizzoWeb" << "https://a.it/\f";
    // One byte-order mark is allowed; a second one is text of the first line,
    // which then names no section.
    QTest::newRow("two byte-order marks") << QByteArray("\xef\xbb\xbf\xef\xbb\xbf") + server + "Password=x\n"
                                          << "Password" << "";
}

// "VRN.ini" is written by hand: a value is the text after the first "=" as
// it stands, whatever characters it holds.
void TstProgramSettings::valuesAsWritten()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFile f(dir_.filePath("VRN.ini"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(file);
    f.close();
    const ProgramSettings s = ProgramSettings::read(folder());
    // Maps the key names used by the data rows to the fields; Server, Utente and Password are all
    // read from [ServerTassi].
    const QHash<QString, QString> read = {{"IndirizzoWeb", s.IndirizzoWeb},
                                          {"Calcolatrice", s.Calcolatrice},
                                          {"Server", s.ServerTassi},
                                          {"Utente", s.UtenteServer},
                                          {"Password", s.PasswordServer}};
    // Catches a mistyped key in a row, which value() would otherwise turn into an empty string
    // matching an expected empty value.
    QVERIFY(read.contains(key));
    QCOMPARE(read.value(key), value);
}

void TstProgramSettings::writtenValuesReadBack_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("plain") << "segreto";
    QTest::newRow("every odd character") << "a,b;c\\d#e=f\"g'h[i]j";
    // Blanks at the ends and enclosing quotes must come back, so scrivi has to write them in a
    // form read restores rather than trims or unquotes.
    QTest::newRow("blanks at both ends") << "  segreto\t";
    QTest::newRow("quoted") << "\"segreto\"";
    QTest::newRow("a quote at each end and blanks") << "\" x \"";
    QTest::newRow("letters beyond ASCII") << QStringLiteral("pi\u00f9 \u20ac \u4e2d");
    QTest::newRow("empty") << "";
}

void TstProgramSettings::writtenValuesReadBack()
{
    QFETCH(QString, value);
    ProgramSettings s;
    s.PasswordServer = value;
    s.UtenteServer = value;
    QVERIFY(VrnIni::scrivi(s, folder()));
    const ProgramSettings r = ProgramSettings::read(folder());
    QCOMPARE(r.PasswordServer, value);
    QCOMPARE(r.UtenteServer, value);
    // A value with a line break cannot be written as one line: scrivi must fail and leave the
    // earlier file readable as before.
    s.PasswordServer = QStringLiteral("due\nrighe");
    QVERIFY(!VrnIni::scrivi(s, folder()));
    QCOMPARE(ProgramSettings::read(folder()).PasswordServer, value);
}

// A file far larger than any written by hand is not read whole: only the
// lines that end within its first MiB count.
void TstProgramSettings::onlyTheFirstMiBIsRead()
{
    // "prima" is the password that must win, since the later one lies past the limit.
    QByteArray file("[ServerTassi]\nPassword=prima\n");
    const QByteArray comment = "# " + QByteArray(1000, 'c') + "\n";
    // Comment lines of 1003 bytes fill the file to just under LetturaMassima - 50.
    while (file.size() + comment.size() < ProgramSettings::LetturaMassima - 50)
        file += comment;
    // The last filler line tops the file up to exactly LetturaMassima - 50 bytes; the 2 is its "#"
    // and "\n".
    file += '#' + QByteArray(ProgramSettings::LetturaMassima - 50 - file.size() - 2, 'x') + '\n';
    QCOMPARE(file.size(), ProgramSettings::LetturaMassima - 50);
    // A line that crosses the limit is not read cut short.
    file += "Server=" + QByteArray(100, 's') + "\n";
    // The 108-byte Server line starts 50 bytes before the limit and ends after it, so it must be
    // dropped, not read cut short.
    QVERIFY(file.size() > ProgramSettings::LetturaMassima);
    // Lies wholly past the limit, so UtenteServer stays empty.
    file += "Utente=dopo\n";
    file += comment.repeated(2000);
    // If read, this would override "prima", because the last of two keys counts.
    file += "Password=ultima\n";
    QFile f(dir_.filePath("VRN.ini"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The file is about 3 MB, so the write is checked to be whole.
    QCOMPARE(f.write(file), file.size());
    f.close();

    const ProgramSettings s = ProgramSettings::read(folder());
    QCOMPARE(s.PasswordServer, QStringLiteral("prima"));
    QCOMPARE(s.ServerTassi, QString());
    QCOMPARE(s.UtenteServer, QString());
}

// The tests need no GUI, so a core application suffices.
QTEST_GUILESS_MAIN(TstProgramSettings)
#include "tst_programsettings.moc"
