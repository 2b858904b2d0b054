/*
 * Checks the two three-line report headers that ReportHeaders returns: the dash rules above and
 * below each title line, the title line's length, and the text in fixed column ranges of the
 * title. Each column table's rows cover the title line from column 1 to its last column without
 * gaps, so together with the length check every character of both titles is pinned.
 */
#include "reports/ReportHeaders.h"

#include <QtTest>

// The two report headers, column by column: a column out of place shifts
// every row under it.
class TstReportHeaders : public QObject
{
    Q_OBJECT
private slots:
    void dashLines_data();
    void dashLines();
    void quarterlyColumns_data();
    void quarterlyColumns();
    void dateColumns_data();
    void dateColumns();

private:
    static void columns();
};

void TstReportHeaders::dashLines_data()
{
    QTest::addColumn<QStringList>("header");
    QTest::addColumn<int>("titleLength");
    // The quarterly title is 139 characters and the period title 140, so both are narrower than
    // the 150-dash rules around them.
    QTest::newRow("TestataTrimestre") << ReportHeaders::TestataTrimestre() << 139;
    QTest::newRow("TestataPeriodo") << ReportHeaders::TestataPeriodo() << 140;
}

void TstReportHeaders::dashLines()
{
    QFETCH(QStringList, header);
    QFETCH(int, titleLength);
    QCOMPARE(header.size(), 3);
    QCOMPARE(header.at(0), QString(150, QLatin1Char('-')));
    QCOMPARE(header.at(1).size(), titleLength);
    // The closing rule must equal the opening one, not merely match its length.
    QCOMPARE(header.at(2), header.at(0));
}

// Both column tables share this layout; each _data function calls it first, since QTest needs its
// columns declared before any newRow.
void TstReportHeaders::columns()
{
    QTest::addColumn<int>("first"); // 1-based, as the columns are counted
    QTest::addColumn<int>("last");
    QTest::addColumn<QString>("text");
}

void TstReportHeaders::quarterlyColumns_data()
{
    columns();
    // The ranges run from 1 to 139, the quarterly title's length, with no gap or overlap, so a
    // label moved by one column fails here and in its neighbour.
    QTest::newRow("trimestre") << 1 << 6 << " Trim.";
    QTest::newRow("indice medio") << 7 << 20 << "    ind. medio";
    QTest::newRow("VRN totale") << 21 << 28 << " VRN.Tot";
    QTest::newRow("soglia") << 29 << 35 << " Soglia";
    QTest::newRow("supero") << 36 << 42 << " Supero";
    QTest::newRow("interessi") << 43 << 56 << "     Interessi";
    QTest::newRow("VRN interessi") << 57 << 64 << " VRN In.";
    QTest::newRow("massimo scoperto") << 65 << 77 << " C. Max Scop.";
    QTest::newRow("VRN CMS") << 78 << 85 << " VRN CMS";
    QTest::newRow("extrafido") << 86 << 96 << "   Ecc.ext.";
    QTest::newRow("VRN extrafido") << 97 << 105 << " VRN Ecc.";
    QTest::newRow("spese") << 106 << 113 << "   Spese";
    QTest::newRow("VRN spese") << 114 << 122 << "  VRN SP.";
    QTest::newRow("oneri") << 123 << 131 << "    Oneri";
    QTest::newRow("VRN oneri") << 132 << 139 << " VRN On.";
}

void TstReportHeaders::quarterlyColumns()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QString, text);
    // Turns the 1-based inclusive range into mid's 0-based start and length: first 7 and last 20
    // give mid(6, 14), the 14 characters of "    ind. medio".
    QCOMPARE(ReportHeaders::TestataTrimestre().at(1).mid(first - 1, last - first + 1), text);
}

void TstReportHeaders::dateColumns_data()
{
    columns();
    // Here the ranges cover 1 to 140; the index column is three characters wider than in the
    // quarterly header, and there are no soglia or supero columns.
    QTest::newRow("dal") << 1 << 6 << "   dal";
    QTest::newRow("al") << 7 << 14 << "      al";
    QTest::newRow("indice medio") << 15 << 31 << "       ind. medio";
    QTest::newRow("VRN totale") << 32 << 39 << " VRN.Tot";
    QTest::newRow("interessi") << 40 << 53 << "     Interessi";
    QTest::newRow("VRN interessi") << 54 << 61 << " VRN In.";
    QTest::newRow("massimo scoperto") << 62 << 74 << " C. Max Scop.";
    QTest::newRow("VRN CMS") << 75 << 82 << " VRN CMS";
    QTest::newRow("extrafido") << 83 << 93 << "   Ecc.ext.";
    QTest::newRow("VRN extrafido") << 94 << 102 << " VRN Ecc.";
    QTest::newRow("spese") << 103 << 112 << "     Spese";
    QTest::newRow("VRN spese") << 113 << 121 << "  VRN SP.";
    QTest::newRow("oneri") << 122 << 132 << "      Oneri";
    QTest::newRow("VRN oneri") << 133 << 140 << " VRN On.";
}

void TstReportHeaders::dateColumns()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QString, text);
    QCOMPARE(ReportHeaders::TestataPeriodo().at(1).mid(first - 1, last - first + 1), text);
}

// Runs without an application object; these tests only compare strings.
QTEST_APPLESS_MAIN(TstReportHeaders)
#include "tst_reportheaders.moc"
