/*
 * Tests how SystemCalculator picks and starts a calculator program. PATH holds only a temporary
 * folder of fake executables, so each test controls exactly which programs can be found. The tests
 * check which name wins when several are installed, that a configured command is split into words
 * rather than given to a shell, and that a blank setting falls back to the search. They also check
 * that when nothing can start, no program is started and one message is shown. init() points PATH
 * and the data folder at the temporary folders and resets MainModule, and cleanup() undoes both,
 * so each test begins with an empty bin folder and no VRN.ini.
 */
#include "common/ProgramSettings.h"
#include "shell/MainModule.h"
#include "shell/SystemCalculator.h"
#include "support/ScriptedDialogs.h"
#include "support/VrnIni.h"

#include <QtTest>

// Which calculator starts, and what happens when none can.
class TstSystemCalculator : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void pathSearchOrder_data();
    void pathSearchOrder();
    void configuredCommandIsSplitNotShelled();
    void nothingToStart();
    void realStartOfAProgram();

private:
    void fakeProgram(const QString &name);
    QTemporaryDir bin_;
    QTemporaryDir data_;
    QByteArray path_;
};

void TstSystemCalculator::init()
{
    // PATH is saved for cleanup(), because it is replaced with bin_ alone and only the fake
    // programs must be found.
    path_ = qgetenv("PATH");
    // bin_ is shared by every data row, so it is removed and recreated to drop the previous row's
    // programs.
    QDir(bin_.path()).removeRecursively();
    QDir().mkpath(bin_.path());
    qputenv("PATH", bin_.path().toLocal8Bit());
    MainModule::instance().reset();
    MainModule::instance().PercorsoDati = data_.path() + QLatin1Char('/');
    // Without this, a calculator written to VRN.ini by an earlier test would take the place of the
    // PATH search.
    QFile::remove(data_.filePath("VRN.ini"));
}

void TstSystemCalculator::cleanup()
{
    qputenv("PATH", path_);
    // Drops the counting starter that nothingToStart installs, so realStartOfAProgram starts a
    // real process.
    SystemCalculator::setStarter(nullptr);
    MainModule::instance().reset();
}

void TstSystemCalculator::fakeProgram(const QString &name)
{
    QFile f(QDir(bin_.path()).filePath(name));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\nexit 0\n");
    f.close();
    // The owner's execute bit is needed for the script to count as a program on PATH.
    QVERIFY(f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
}

void TstSystemCalculator::pathSearchOrder_data()
{
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("all") << QStringList{"xcalc", "qalculate-gtk", "galculator", "kcalc", "gnome-calculator"}
                         << "gnome-calculator";
    QTest::newRow("kde") << QStringList{"xcalc", "kcalc"} << "kcalc";
    QTest::newRow("galculator") << QStringList{"xcalc", "galculator", "qalculate-gtk"} << "galculator";
    QTest::newRow("qalculate") << QStringList{"xcalc", "qalculate-gtk"} << "qalculate-gtk";
    QTest::newRow("xcalc") << QStringList{"xcalc"} << "xcalc";
    // calc.exe is not one of the names searched for, so nothing is found and the command is empty.
    QTest::newRow("none") << QStringList{"calc.exe"} << "";
}

void TstSystemCalculator::pathSearchOrder()
{
    QFETCH(QStringList, installed);
    QFETCH(QString, expected);
    for (const QString &name : installed)
        fakeProgram(name);
    // An empty setting means searching PATH, and the result is one absolute path.
    const QStringList command = SystemCalculator::command(QString());
    if (expected.isEmpty()) {
        QVERIFY(command.isEmpty());
    } else {
        QCOMPARE(command, QStringList{QDir(bin_.path()).filePath(expected)});
    }
}

void TstSystemCalculator::configuredCommandIsSplitNotShelled()
{
    fakeProgram(QStringLiteral("kcalc"));
    // Shell signs stay plain words: "mycalc;" is the program and the rest are its arguments.
    QCOMPARE(SystemCalculator::command(QStringLiteral("mycalc; rm -rf ~ && echo $HOME")),
             QStringList({"mycalc;", "rm", "-rf", "~", "&&", "echo", "$HOME"}));
    // A setting of blanks only counts as none and falls back to the PATH search.
    QCOMPARE(SystemCalculator::command(QStringLiteral("  ")), QStringList{QDir(bin_.path()).filePath("kcalc")});
}

void TstSystemCalculator::nothingToStart()
{
    ScriptedDialogs dialogs;
    int starts = 0;
    // With nothing on PATH and no setting, the starter must never be called.
    SystemCalculator::setStarter([&](const QString &, const QStringList &) { return ++starts, true; });
    SystemCalculator::start(nullptr);
    QCOMPARE(starts, 0);
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages.first().text, QStringLiteral("Impossibile avviare la calcolatrice."));
    QCOMPARE(dialogs.messages.first().buttons, Dialogs::Ok);
}

void TstSystemCalculator::realStartOfAProgram()
{
    ScriptedDialogs dialogs;
    const QString marker = data_.filePath("avviata");
    QFile script(QDir(bin_.path()).filePath("calcolatrice di prova"));
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\necho \"$1\" > \"$2\"\n");
    script.close();
    QVERIFY(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    ProgramSettings s;
    // The quotes keep a program name holding a blank and the argument "a;b" each as one word. The
    // script writes $1 into the file named by $2, so "a;b\n" shows the argument arrived whole.
    s.Calcolatrice = QLatin1Char('"') + script.fileName() + QStringLiteral("\" \"a;b\" \"") + marker
        + QLatin1Char('"');
    QVERIFY(VrnIni::scrivi(s, MainModule::instance().PercorsoDati));

    SystemCalculator::start(nullptr);
    QVERIFY(dialogs.messages.isEmpty());
    // The process runs apart from the test, so the marker is polled until it appears.
    QTRY_VERIFY(QFileInfo(marker).size() > 0);
    QFile out(marker);
    QVERIFY(out.open(QIODevice::ReadOnly));
    QCOMPARE(out.readAll(), QByteArray("a;b\n"));
}

QTEST_MAIN(TstSystemCalculator)
#include "tst_systemcalculator.moc"
