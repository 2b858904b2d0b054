/*
 * Checks GridSearch::first and GridSearch::around against a plain walk from the first step. The
 * first finds the first step of a range where a condition holds; the second does the same starting
 * from an optional guess. Counting the calls to the condition bounds the work each search takes on
 * a grid of 2.000.000 steps. A condition false up to some step and true from there on is used
 * throughout, and around is also tried with one that stops holding.
 */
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
    void aroundAGuessAsTheWalk();
    void aroundARightGuess_data();
    void aroundARightGuess();
};

void TstGridSearch::sameAsWalk()
{
    for (int first : {1, 5}) {
        for (int last : {first, first + 1, first + 2, first + 17, first + 100}) {
            // Thresholds run from one below the range, where the condition holds at every step, to
            // one above it, where it holds at none.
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
    // A threshold past the grid gives no step and may cost no more than two tests.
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
    // The expected step is the threshold itself, or none once it lies past the last grid step.
    QCOMPARE(k, threshold <= 2000000 ? std::optional<int>(threshold) : std::nullopt);
    QVERIFY2(tests <= maxTests, qPrintable(QString::number(tests)));
}

// From any guess, right, wrong or none, the step of the walk, for a
// condition that starts to hold at some step and for one that stops.
void TstGridSearch::aroundAGuessAsTheWalk()
{
    for (int first : {1, 5}) {
        for (int last : {first, first + 1, first + 2, first + 17, first + 100}) {
            for (int threshold = first - 1; threshold <= last + 1; ++threshold) {
                for (const bool starts : {true, false}) {
                    // When the condition stops at the threshold, the walk gives the first step
                    // whenever the threshold lies above it, and no step otherwise: for the range
                    // 5..5 and threshold 5 it holds nowhere.
                    auto holds = [&](int k) { return starts ? k >= threshold : k < threshold; };
                    std::optional<int> walk;
                    for (int k = first; k <= last && !walk; ++k) {
                        if (holds(k))
                            walk = k;
                    }
                    QCOMPARE(GridSearch::around(first, last, std::nullopt, holds), walk);
                    // Guesses run from two below the range to two above it, so guesses outside it
                    // are tried too.
                    for (int guess = first - 2; guess <= last + 2; ++guess) {
                        if (GridSearch::around(first, last, guess, holds) != walk)
                            QFAIL(qPrintable(QStringLiteral("%1..%2, %3 at %4, guess %5")
                                                 .arg(first).arg(last).arg(starts ? "starting" : "stopping")
                                                 .arg(threshold).arg(guess)));
                    }
                }
            }
        }
    }
}

void TstGridSearch::aroundARightGuess_data()
{
    QTest::addColumn<int>("threshold");
    QTest::addColumn<int>("guess"); // 0: none
    QTest::addColumn<int>("maxTests");
    QTest::newRow("right") << 45001 << 45001 << 2;
    QTest::newRow("right at the first step") << 1 << 1 << 1;
    QTest::newRow("right: nowhere") << 3000000 << 0 << 2;
    QTest::newRow("one step low") << 45001 << 45000 << 3;
    QTest::newRow("one step high") << 45001 << 45002 << 3;
    // A guess far from the answer may cost as much as the search without a guess that ends at the
    // last step.
    QTest::newRow("far off") << 45001 << 1900000 << 46;
    QTest::newRow("nowhere, but at the last step") << 2000000 << 0 << 3;
}

void TstGridSearch::aroundARightGuess()
{
    QFETCH(int, threshold);
    QFETCH(int, guess);
    QFETCH(int, maxTests);
    int tests = 0;
    const auto k = GridSearch::around(1, 2000000, guess ? std::optional<int>(guess) : std::nullopt, [&](int j) {
        ++tests;
        return j >= threshold;
    });
    QCOMPARE(k, threshold <= 2000000 ? std::optional<int>(threshold) : std::nullopt);
    QVERIFY2(tests <= maxTests, qPrintable(QString::number(tests)));
}

QTEST_GUILESS_MAIN(TstGridSearch)
#include "tst_gridsearch.moc"
