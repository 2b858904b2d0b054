#include "widgets/WindowArrangement.h"

#include <QtTest>

using WindowArrangement::Window;

Q_DECLARE_METATYPE(QList<Window>)

// The places of the child windows, worked out on sizes alone: the sizes of
// the windows of the program on the area that a 1280 x 1024 screen leaves.
class TstWindowArrangement : public QObject
{
    Q_OBJECT
private slots:
    void tile_data();
    void tile();
    void cascade_data();
    void cascade();
    void newWindowsWrapBackToTheTopLeft();

private:
    static QString text(const QRect &r)
    {
        return QStringLiteral("%1 x %2 at %3, %4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
    }
};

namespace {

const QSize Area(1266, 962);
const QSize Unbounded(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);

Window fixed(int w, int h) { return {QSize(w, h), QSize(w, h)}; }
Window growing(int w, int h) { return {QSize(w, h), Unbounded}; }

// The program's windows with their frames.
const Window Logo = fixed(356, 460);
const Window Calculation = growing(1024, 672);
const Window Preview = growing(678, 385);
const Window Report = growing(1003, 369);
const Window Rates = fixed(969, 581);
const Window Calendar = fixed(390, 480);
const Window Settings = fixed(418, 430);

} // namespace

void TstWindowArrangement::tile_data()
{
    QTest::addColumn<QList<Window>>("windows");
    QTest::addColumn<bool>("oneAboveTheOther");
    QTest::addColumn<bool>("apart");
    const QList<Window> all{Logo, Calculation, Preview, Report, Rates, Calendar, Report, Settings};
    QTest::newRow("all, one above the other") << all << true << false;
    QTest::newRow("all, side by side") << all << false << false;
    QTest::newRow("logo and calculation, one above the other") << QList<Window>{Logo, Calculation} << true << false;
    QTest::newRow("logo and calculation, side by side") << QList<Window>{Logo, Calculation} << false << false;
    QTest::newRow("two in their shares") << QList<Window>{Report, Preview} << true << true;
    QTest::newRow("three in their shares, fixed sizes") << QList<Window>{Logo, Calendar, Settings} << false << true;
    QTest::newRow("larger than their shares, not than the area")
        << QList<Window>{Calculation, fixed(200, 250)} << true << true;
    QTest::newRow("one window") << QList<Window>{Calculation} << false << true;
    QTest::newRow("a window larger than the area")
        << QList<Window>{Logo, growing(1400, 1000), Calendar} << true << false;
}

void TstWindowArrangement::tile()
{
    // Every window at least its own size and at most its largest, spanning
    // the area across as far as it can grow, wholly inside the area when it
    // fits there, each beyond the one before; apart when the area holds them
    // all at their own sizes.
    QFETCH(QList<Window>, windows);
    QFETCH(bool, oneAboveTheOther);
    QFETCH(bool, apart);
    const QRect area(QPoint(0, 0), Area);
    const QList<QRect> places = WindowArrangement::tile(windows, area, oneAboveTheOther);
    QCOMPARE(places.size(), windows.size());
    for (qsizetype i = 0; i < places.size(); ++i) {
        const QRect r = places.at(i);
        const Window &w = windows.at(i);
        const QString what = text(r);
        QVERIFY2(r.width() >= w.own.width() && r.height() >= w.own.height(), qPrintable(what));
        QVERIFY2(r.width() <= w.largest.width() && r.height() <= w.largest.height(), qPrintable(what));
        const int across = oneAboveTheOther ? r.width() : r.height();
        const int areaAcross = oneAboveTheOther ? area.width() : area.height();
        const int largestAcross = oneAboveTheOther ? w.largest.width() : w.largest.height();
        const int ownAcross = oneAboveTheOther ? w.own.width() : w.own.height();
        QCOMPARE(across, std::max(ownAcross, std::min(areaAcross, largestAcross)));
        if (w.own.width() <= area.width() && w.own.height() <= area.height())
            QVERIFY2(area.contains(r), qPrintable(what));
        if (i > 0) {
            const QRect before = places.at(i - 1);
            QVERIFY2(oneAboveTheOther ? r.top() > before.top() : r.left() > before.left(), qPrintable(what));
            if (apart)
                QVERIFY2(!r.intersects(before), qPrintable(what));
        }
    }
    // Apart, they fill the area along the way they follow one another when
    // the last one can grow.
    if (apart && windows.last().largest == Unbounded)
        QCOMPARE(oneAboveTheOther ? places.last().bottom() : places.last().right(),
                 oneAboveTheOther ? area.bottom() : area.right());
}

void TstWindowArrangement::cascade_data()
{
    QTest::addColumn<QList<Window>>("windows");
    QTest::addColumn<int>("wraps"); // how many go back to the top left
    QTest::newRow("the program's windows")
        << QList<Window>{Logo, Calculation, Preview, Report, Rates, Calendar, Report, Settings} << 0;
    QList<Window> many;
    for (int i = 0; i < 30; ++i)
        many.append(Report);
    // 1266 - 1003 leaves room for 263 / 30 = 8 steps after the first place:
    // nine places a round.
    QTest::newRow("thirty report windows") << many << 3;
    QTest::newRow("a window larger than the area") << QList<Window>{Report, growing(1400, 1000), Report} << 1;
}

void TstWindowArrangement::cascade()
{
    // Each window at its own size, a step down and right of the one before,
    // or back at the top left; inside the area whenever it fits there.
    QFETCH(QList<Window>, windows);
    QFETCH(int, wraps);
    const int step = 30;
    const QList<QRect> places = WindowArrangement::cascade(windows, Area, step);
    QCOMPARE(places.size(), windows.size());
    int wrapped = 0;
    for (qsizetype i = 0; i < places.size(); ++i) {
        const QRect r = places.at(i);
        QCOMPARE(r.size(), windows.at(i).own);
        if (r.width() <= Area.width() && r.height() <= Area.height())
            QVERIFY2(QRect(QPoint(0, 0), Area).contains(r), qPrintable(text(r)));
        if (i == 0) {
            QCOMPARE(r.topLeft(), QPoint(0, 0));
        } else if (r.topLeft() == QPoint(0, 0)) {
            ++wrapped;
        } else {
            QCOMPARE(r.topLeft(), places.at(i - 1).topLeft() + QPoint(step, step));
        }
    }
    QCOMPARE(wrapped, wraps);
}

void TstWindowArrangement::newWindowsWrapBackToTheTopLeft()
{
    // The places of new windows go on from one window to the next, and the
    // window that would run beyond the area opens at the top left, the next
    // one a step further.
    int next = 0;
    const int step = 30;
    for (int i = 0; i < 9; ++i)
        QCOMPARE(WindowArrangement::cascadePlace(next, Report.own, Area, step), QPoint(i * step, i * step));
    QCOMPARE(WindowArrangement::cascadePlace(next, Report.own, Area, step), QPoint(0, 0)); // 9 * 30 + 1003 > 1266
    QCOMPARE(WindowArrangement::cascadePlace(next, Calculation.own, Area, step), QPoint(step, step));
    QCOMPARE(next, 2);
}

QTEST_MAIN(TstWindowArrangement)
#include "tst_windowarrangement.moc"
