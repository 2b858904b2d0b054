#include "common/StampaFallita.h"

#include <QtTest>

// The one message of a print that failed, for the reports and for the
// loan's plan, whose tab ends its message lines with CR LF.
class TstStampaFallita : public QObject
{
    Q_OBJECT
private slots:
    void message_data();
    void message();
};

void TstStampaFallita::message_data()
{
    QTest::addColumn<QString>("printed");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("lineEnd");
    QTest::addColumn<QString>("message");
    QTest::newRow("report") << "il report" << "printer failure" << "\n"
                            << QString::fromUtf8("Non è stato possibile stampare il report.\n\nprinter failure");
    QTest::newRow("no reason") << "il riepilogo" << "" << "\n"
                               << QString::fromUtf8("Non è stato possibile stampare il riepilogo.");
    QTest::newRow("plan") << "il piano d'ammortamento" << "printer failure" << "\r\n"
                          << QString::fromUtf8("Non è stato possibile stampare il piano d'ammortamento.\r\n\r\n"
                                               "printer failure");
}

void TstStampaFallita::message()
{
    QFETCH(QString, printed);
    QFETCH(QString, reason);
    QFETCH(QString, lineEnd);
    QFETCH(QString, message);
    QCOMPARE(stampaFallita(printed, reason, lineEnd), message);
    if (lineEnd == QStringLiteral("\n")) // the line end the reports use
        QCOMPARE(stampaFallita(printed, reason), message);
}

QTEST_APPLESS_MAIN(TstStampaFallita)
#include "tst_stampafallita.moc"
