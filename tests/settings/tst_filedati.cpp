#include "app/Forms.h"
#include "app/MDIForm1.h"
#include "app/Startup.h"
#include "app/Taeg.h"
#include "rates/RateTable.h"
#include "settings/FileDati.h"
#include "shell/MainModule.h"
#include "shell/ProgramEnd.h"
#include "support/ProgramFixture.h"
#include "support/ScriptedDialogs.h"

#include <QtTest>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

// Start-up on a data folder where names of the data files are taken by
// something that is not a regular file.
class TstFileDati : public ProgramFixture
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void pipesDoNotBlockStartUp_data();
    void pipesDoNotBlockStartUp();
    void regularFilesGiveNoMessage();

private:
};

void TstFileDati::init()
{
    startFixture();
}

void TstFileDati::cleanup()
{
    ::alarm(0);
    stopFixture();
}

void TstFileDati::pipesDoNotBlockStartUp_data()
{
    QTest::addColumn<QStringList>("pipes");
    QTest::addColumn<QStringList>("folders");
    QTest::newRow("settings and rates") << QStringList{"imposta.dat", "NtassiU.dat"} << QStringList{};
    QTest::newRow("print options and count, other case") << QStringList{"OPZSTAMPA.DAT", "nrectassiu.DAT"}
                                                         << QStringList{};
    QTest::newRow("all four") << QStringList{"OpzStampa.DAT", "Imposta.DAT", "NtassiU.dat", "NRectassiU.dat"}
                              << QStringList{};
    QTest::newRow("a folder") << QStringList{} << QStringList{"Imposta.DAT"};
}

void TstFileDati::pipesDoNotBlockStartUp()
{
    QFETCH(QStringList, pipes);
    QFETCH(QStringList, folders);
    for (const QString &name : pipes)
        QCOMPARE(::mkfifo(QFile::encodeName(dir_.filePath(name)).constData(), 0600), 0);
    for (const QString &name : folders)
        QVERIFY(QDir(dir_.path()).mkdir(name));

    // Opening a pipe would wait for a writer for ever: a start-up that
    // still does is stopped here rather than by the test's time limit.
    ::alarm(120);
    main_ = Startup::run();
    ::alarm(0);

    const QStringList named = pipes + folders;
    QCOMPARE(dialogs_->messages.size(), named.size());
    for (qsizetype i = 0; i < named.size(); ++i) {
        const Dialogs::Message &m = dialogs_->messages.at(i);
        QCOMPARE(m.title, QStringLiteral("ATTENZIONE"));
        bool found = false;
        for (const QString &name : named)
            found = found || m.text.contains(QLatin1Char('"') + dir_.filePath(name) + QLatin1Char('"'));
        QVERIFY2(found, qPrintable(m.text));
        QVERIFY(m.text.contains(QStringLiteral("non è un file ordinario")));
    }
    // The program goes on as with files that cannot be read.
    QCOMPARE(ends_, 0);
    QVERIFY(Forms::taeg().isLoaded());
    const MainModule &mm = MainModule::instance();
    QCOMPARE(mm.Imposta.AccessoConPassword, qint16(0));
    QCOMPARE(mm.FormatoImporti, QStringLiteral("#,###,###,##0"));
    QCOMPARE(RateTable::instance().NumTassi, 0);
    for (const QString &name : named)
        QVERIFY(!QFileInfo(dir_.filePath(name)).isFile()); // left as they are
    QCOMPARE(FileDati::nonOrdinari(mm.PercorsoDati).size(), named.size());
}

void TstFileDati::regularFilesGiveNoMessage()
{
    main_ = Startup::run();
    QVERIFY(dialogs_->messages.isEmpty());
    QVERIFY(FileDati::nonOrdinari(MainModule::instance().PercorsoDati).isEmpty());
    QCOMPARE(FileDati::nomi().size(), 4);
}

QTEST_MAIN(TstFileDati)
#include "tst_filedati.moc"
