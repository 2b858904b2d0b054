#include "app/Forms.h"
#include "app/MDIForm1.h"
#include "app/Startup.h"
#include "app/Taeg.h"
#include "calculation/ContoCorrenteTab.h"
#include "shell/MainModule.h"
#include "shell/ProgramEnd.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <unistd.h>

// The program started in a process of its own, as a user starts it: the
// program-wide records hold what the program itself starts them with, and
// no test has put them back first. So this file holds one test only.
class TstFirstStart : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void unreadableSettingsKeepTheStartValues();
};

void TstFirstStart::initTestCase()
{
    // The browser engine refuses to run as root with its sandbox.
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

// Both settings files cannot be read (a folder bears each name): the records
// keep their start values, the settings dialog's design values, so amounts
// have two decimals and the prints their design lines a page.
void TstFirstStart::unreadableSettingsKeepTheStartValues()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const char *name : {RecImposta::FileName, RecOpzStampa::FileName})
        QVERIFY(QDir(dir.path()).mkdir(QLatin1String(name)));
    qputenv("VRN_DATA_DIR", dir.path().toLocal8Bit());
    int ends = 0;
    ProgramEnd::setHandler([&ends] { ++ends; });
    ScriptedDialogs dialogs;

    std::unique_ptr<MDIForm1> main = Startup::run();
    QVERIFY(QTest::qWaitForWindowExposed(main.get()));
    QCOMPARE(ends, 0);
    QCOMPARE(dialogs.messages.size(), 2); // one for each folder

    const MainModule &mm = MainModule::instance();
    QCOMPARE(mm.Imposta.Decimali, qint16(2));
    QCOMPARE(mm.Imposta.AccessoConPassword, qint16(0));
    QCOMPARE(mm.OpzStampa.Orientamento, QByteArray("1"));
    QCOMPARE(mm.OpzStampa.RighePaginaVerticale, qint16(70));
    QCOMPARE(mm.OpzStampa.RighePagina, qint16(45));
    QCOMPARE(mm.FormatoImporti, QStringLiteral("#,###,###,##0.00"));

    QVERIFY(Forms::taeg().get());
    auto *box = Forms::taeg().get()->contoCorrente->findChild<QLineEdit *>(QStringLiteral("intDare"));
    QVERIFY(box);
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("12,49"));
    QTest::keyClick(box, Qt::Key_Tab);
    QCOMPARE(box->text(), QStringLiteral("12,49"));

    main.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ProgramEnd::reset();
}

QTEST_MAIN(TstFirstStart)
#include "tst_firststart.moc"
