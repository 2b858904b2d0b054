#include "common/ProgramSettings.h"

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

private:
    QString folder() const { return dir_.path() + QLatin1Char('/'); }
    QTemporaryDir dir_;
};

void TstProgramSettings::init()
{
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
    QVERIFY(!QFileInfo::exists(dir_.filePath("VRN.ini")));
    QVERIFY(ProgramSettings::read(QString()).IndirizzoWeb.isEmpty());
}

void TstProgramSettings::writeAndReadBack()
{
    ProgramSettings s;
    s.IndirizzoWeb = QStringLiteral("https://www.bancaditalia.it/compiti/vigilanza/contrasto-usura/");
    s.Calcolatrice = QStringLiteral("\"/usr/bin/calc\" --x");
    s.ServerTassi = QStringLiteral("ftp.esempio.it");
    s.UtenteServer = QStringLiteral("utente");
    s.PasswordServer = QStringLiteral("p;a=s s#w\"ò");
    QVERIFY(s.write(folder()));
    const ProgramSettings r = ProgramSettings::read(folder());
    QCOMPARE(r.IndirizzoWeb, s.IndirizzoWeb);
    QCOMPARE(r.Calcolatrice, s.Calcolatrice);
    QCOMPARE(r.ServerTassi, s.ServerTassi);
    QCOMPARE(r.UtenteServer, s.UtenteServer);
    QCOMPARE(r.PasswordServer, s.PasswordServer);
}

void TstProgramSettings::ownerOnly_data()
{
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
    QVERIFY(s.write(folder()));
    const QFileDevice::Permissions p = QFileInfo(file).permissions();
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    QCOMPARE(p & others, QFileDevice::Permissions());
    QVERIFY(p & QFileDevice::ReadOwner);
    QVERIFY(p & QFileDevice::WriteOwner);
    QCOMPARE(ProgramSettings::read(folder()).IndirizzoWeb, existedOpen ? QStringLiteral("http://a.it") : QString());
}

void TstProgramSettings::damagedFileGivesDefaults()
{
    QFile f(dir_.filePath("VRN.ini"));
    QVERIFY(f.open(QIODevice::WriteOnly));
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
    QVERIFY(!s.write(dir_.filePath("manca/cartella/")));
    QVERIFY(!s.write(QString()));
}

QTEST_GUILESS_MAIN(TstProgramSettings)
#include "tst_programsettings.moc"
