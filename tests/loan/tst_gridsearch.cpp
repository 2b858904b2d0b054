#include "loan/GridSearch.h"

#include <QtTest>

// The halving search against a plain walk, for a threshold anywhere in the
// grid, and the number of tests it needs.
class TstGridSearch : public QObject
{
    Q_OBJECT
private slots:
    void sameAsWalk();
    void fewTests_data();
    void fewTests();
};

void TstGridSearch::sameAsWalk()
{
    for (int first : {1, 5}) {
        for (int last : {first, first + 1, first + 2, first + 17, first + 100}) {
            for (int threshold = first - 1; threshold <= last + 1; ++threshold) {
                auto holds = [&](int k) { return k >= threshold; };
                std::optional<int> walk;
                for (int k = first; k <= last && !walk; ++k) {
                    if (holds(k))
                        walk = k;
                }
                QCOMPARE(GridSearch::first(first, last, holds), walk);
            }
        }
    }
}

void TstGridSearch::fewTests_data()
{
    QTest::addColumn<int>("threshold");
    QTest::addColumn<int>("maxTests");
    QTest::newRow("at the first step") << 1 << 1;
    QTest::newRow("nowhere") << 3000000 << 2;
    QTest::newRow("second step") << 2 << 3;
    QTest::newRow("step 17") << 17 << 12;
    QTest::newRow("step 45001") << 45001 << 36;
    QTest::newRow("last step") << 2000000 << 46;
}

void TstGridSearch::fewTests()
{
    QFETCH(int, threshold);
    QFETCH(int, maxTests);
    int tests = 0;
    const auto k = GridSearch::first(1, 2000000, [&](int j) {
        ++tests;
        return j >= threshold;
    });
    QCOMPARE(k, threshold <= 2000000 ? std::optional<int>(threshold) : std::nullopt);
    QVERIFY2(tests <= maxTests, qPrintable(QString::number(tests)));
}

QTEST_GUILESS_MAIN(TstGridSearch)
#include "tst_gridsearch.moc"
