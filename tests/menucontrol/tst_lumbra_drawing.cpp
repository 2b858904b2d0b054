#include "LumbraTestSupport.h"

#include "Arrow.h"
#include "EdgePainter.h"
#include "LumbraPictures.h"
#include "SystemColours.h"

#include <QtTest>

using namespace LumbraTest;

namespace {

// Counts the paints of a widget and keeps a copy of the menu image shown
// by each.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(Lumbrato *ctl) : m_ctl(ctl) { ctl->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            frames << m_ctl->picMenu().image().copy();
        return false;
    }
    QList<QImage> frames;

private:
    Lumbrato *m_ctl;
};

// The static picture of a design: a fresh control whose first paint
// already has the wanted current group.
std::unique_ptr<Lumbrato> staticControl(int w, int h, const QList<int> &counts, int current)
{
    auto ctl = makeControl(w, h, counts, 1);
    if (!ctl)
        return nullptr;
    ctl->setMenuCorrente(current);
    QPixmap pic = ctl->grab(); // an exposed control is drawn again, statically
    Q_UNUSED(pic);
    return ctl;
}

} // namespace

class TestLumbraDrawing : public QObject {
    Q_OBJECT
private slots:
    void headersAboveAndBelowTheCurrentGroup();
    void iconsComeFromTheCacheByOverallNumber();
    void cutIconHasNoCaption();
    void cutIconBorderIsOpenAtTheBottom();
    void captionReachingTheCutIsClipped();
    void downArrowFollowsTheLastItem_data();
    void downArrowFollowsTheLastItem();
    void upArrowAfterScroll();
    void scrollMovesTwoRowsAStep();
    void noArrowWhenWidthIs22();
    void hidingAnArrowFillsToItsFarCorner();
    void slideBetweenGroups_data();
    void slideBetweenGroups();
    void noItemAreaInALowControl();
    void resizeKeepsIcons();
    void edgeRings_data();
    void edgeRings();
};

void TestLumbraDrawing::headersAboveAndBelowTheCurrentGroup()
{
    FakePlatform platform;
    const int w = 120, hs = 400;
    auto ctl = makeControl(w, hs, {1, 1, 1, 1}, 1);
    QVERIFY(ctl);
    ctl->setMenuNome(QStringLiteral("Primo")); // group 1
    ctl->setMenuCorrente(2);
    const QImage img = menuImage(*ctl);
    const QImage face = ctl->picCache().image();

    const QList<int> tops = {0, 18, hs - 36, hs - 18};
    const QStringList captions = {QStringLiteral("Primo"), QStringLiteral("Menu2"),
                                  QStringLiteral("Menu3"), QStringLiteral("Menu4")};
    const QFontMetrics fm(ctl->font());
    for (int i = 0; i < 4; ++i) {
        const int y = tops.at(i);
        // The face's edges are there, the caption does not touch them.
        QVERIFY2(sameRow(img, y, face, 0, w), qPrintable(QString("header %1 top").arg(i + 1)));
        QVERIFY(sameRow(img, y + 17, face, 17, w));
        // The caption is printed centred: the pixels that differ from the
        // plain face lie within its width around the middle.
        int minX = w, maxX = -1;
        for (int yy = y + 1; yy < y + 17; ++yy)
            for (int x = 0; x < w; ++x)
                if (img.pixel(x, yy) != face.pixel(x, yy - y)) {
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                }
        QVERIFY2(maxX >= 0, qPrintable(QString("no caption on header %1").arg(i + 1)));
        const int textW = fm.horizontalAdvance(captions.at(i));
        const int left = w / 2 - textW / 2;
        QVERIFY(minX >= left - 1);
        QVERIFY(maxX <= left + textW + 1);
    }
    // Between the headers: the item area, background except the item.
    QCOMPARE(img.pixel(2, 40), SystemColours::buttonShadow().rgb());
    QCOMPARE(img.pixel(2, hs - 37), SystemColours::buttonShadow().rgb());
}

void TestLumbraDrawing::iconsComeFromTheCacheByOverallNumber()
{
    FakePlatform platform;
    const int w = 120;
    auto ctl = makeControl(w, 400, {2, 3, 1}, 2);
    QVERIFY(ctl);
    const QImage img = menuImage(*ctl);
    // Group 2's items are the overall numbers 2, 3 and 4.
    for (int p = 1; p <= 3; ++p) {
        const int top = 64 * p - 32 + 18;
        QVERIFY2(blockIs(img, w / 2 - 16, top, 32, 32, iconColour(1 + p)),
                 qPrintable(QString("item %1").arg(p)));
        // Nothing of the icon spills over its square.
        QCOMPARE(img.pixel(w / 2 - 17, top + 10), SystemColours::buttonShadow().rgb());
        QCOMPARE(img.pixel(w / 2 + 16, top + 10), SystemColours::buttonShadow().rgb());
        // A white caption under it.
        bool white = false;
        for (int y = top + 36; y < top + 36 + QFontMetrics(ctl->font()).height(); ++y)
            for (int x = 0; x < w; ++x)
                white = white || img.pixel(x, y) == qRgb(255, 255, 255);
        QVERIFY(white);
    }
    // The cache keeps every icon at its row.
    const QImage cache = ctl->picCache().image();
    QCOMPARE(cache.height(), 68 + 32 * 6);
    for (int g = 0; g < 6; ++g)
        QVERIFY(blockIs(cache, 0, 68 + 32 * g, 32, 32, iconColour(g)));
}

void TestLumbraDrawing::cutIconHasNoCaption()
{
    FakePlatform platform;
    const int w = 120, hs = 200;
    // Item area bottom at 182: item 3 (top 160) is cut after 22 rows.
    auto cut = makeControl(w, hs, {3, 1}, 1);
    auto whole = makeControl(w, hs, {2, 1}, 1);
    QVERIFY(cut && whole);
    const QImage img = menuImage(*cut);
    MenuItem *item = cut->menus()->Item(1)->MenuItemItem(3);
    QVERIFY(item->IsPainted());
    QCOMPARE(item->Top(), 160);
    QVERIFY(blockIs(img, w / 2 - 16, 160, 32, 22, iconColour(2)));
    QCOMPARE(item->HitRect().bottom, 182);
    QCOMPARE(item->BorderRect().bottom, 182);
    // The lower header is untouched: the same as where no item is cut.
    const QImage ref = menuImage(*whole);
    for (int y = 182; y < hs; ++y)
        QVERIFY(sameRow(img, y, ref, y, w));
    // A cut item leaves the down arrow shown.
    QVERIFY(cut->menus()->Item(1)->DownArrow()->IsDisplayed());
}

void TestLumbraDrawing::cutIconBorderIsOpenAtTheBottom()
{
    FakePlatform platform;
    const int w = 120, hs = 200;
    auto ctl = makeControl(w, hs, {3, 1}, 1);
    QVERIFY(ctl);
    MenuItem *item = ctl->menus()->Item(1)->MenuItemItem(3);
    QCOMPARE(item->BorderRect(), PixelRect(42, 158, 78, 182));
    const QImage before = menuImage(*ctl);
    const QRgb back = SystemColours::buttonShadow().rgb();
    const QRgb light = SystemColours::buttonLight().rgb();
    const QRgb dark = SystemColours::buttonDarkShadow().rgb();
    const QRgb icon = iconColour(2).rgb();

    QMouseEvent over(QEvent::MouseMove, QPointF(60, 170), QPointF(ctl->mapToGlobal(QPoint(60, 170))),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(ctl.get(), &over);
    QCOMPARE(item->State(), 1);
    QImage img = menuImage(*ctl);
    QCOMPARE(img.pixel(42, 158), light);
    QCOMPARE(img.pixel(42, 181), light);
    QCOMPARE(img.pixel(77, 170), dark);
    QCOMPARE(img.pixel(77, 181), dark);
    // No bottom edge: the icon goes on to the cut, the header is untouched.
    QCOMPARE(img.pixel(60, 181), icon);
    QVERIFY(sameRow(img, 182, before, 182, w));

    QMouseEvent away(QEvent::MouseMove, QPointF(5, 100), QPointF(ctl->mapToGlobal(QPoint(5, 100))),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(ctl.get(), &away);
    QCOMPARE(item->State(), 0);
    img = menuImage(*ctl);
    QCOMPARE(img.pixel(42, 158), back);
    QCOMPARE(img.pixel(42, 181), back);
    QCOMPARE(img.pixel(77, 181), back);
    QCOMPARE(img.pixel(60, 181), icon);
    QVERIFY(sameRow(img, 182, before, 182, w));
}

void TestLumbraDrawing::captionReachingTheCutIsClipped()
{
    FakePlatform platform;
    const int w = 120;
    const int th = QFontMetrics(QApplication::font()).height();
    // Item 1: icon from 32 to 64, caption from 68; cut in the caption's middle.
    const int hs = 68 + th / 2 + 18;
    auto ctl = makeControl(w, hs, {1, 1}, 1);
    QVERIFY(ctl);
    MenuItem *item = ctl->menus()->Item(1)->MenuItemItem(1);
    QVERIFY(item->IsPainted());
    const QImage img = menuImage(*ctl);
    auto ref = makeControl(w, hs, {0, 1}, 1);
    QVERIFY(ref);
    const QImage refImg = menuImage(*ref);
    for (int y = hs - 18; y < hs; ++y)
        QVERIFY(sameRow(img, y, refImg, y, w));
    // The upper part of the caption is there.
    bool white = false;
    for (int y = 68; y < hs - 18; ++y)
        for (int x = 0; x < w; ++x)
            white = white || img.pixel(x, y) == qRgb(255, 255, 255);
    QVERIFY(white);
    QVERIFY(ctl->menus()->Item(1)->DownArrow()->IsDisplayed());
}

void TestLumbraDrawing::downArrowFollowsTheLastItem_data()
{
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("shown");
    // Two groups, group 1 current: item area from 18 to height - 18.
    QTest::newRow("all items whole") << 2 << 400 << false;
    QTest::newRow("last item below the area") << 6 << 300 << true;
    QTest::newRow("group without items") << 0 << 300 << true;
}

void TestLumbraDrawing::downArrowFollowsTheLastItem()
{
    QFETCH(int, items);
    QFETCH(int, height);
    QFETCH(bool, shown);
    FakePlatform platform;
    const int w = 120;
    auto ctl = makeControl(w, height, {items, 1}, 1);
    QVERIFY(ctl);
    Arrow *down = ctl->menus()->Item(1)->DownArrow();
    Arrow *up = ctl->menus()->Item(1)->UpArrow();
    QCOMPARE(down->IsDisplayed(), shown);
    QVERIFY(!up->IsDisplayed());
    const QImage img = menuImage(*ctl);
    const int left = w - 22, top = height - 18 - 24;
    if (shown) {
        QCOMPARE(down->ArrowRect(), PixelRect(left, top, left + 16, top + 16));
        // The face: light grey with the point of the triangle in row 9.
        QCOMPARE(QColor(img.pixel(left + 7, top + 9)), QColor(Qt::black));
        QCOMPARE(QColor(img.pixel(left + 3, top + 9)), QColor(0xc0, 0xc0, 0xc0));
        QCOMPARE(QColor(img.pixel(left + 4, top + 6)), QColor(Qt::black));
    } else {
        QVERIFY(blockIs(img, left, top, 16, 16, SystemColours::buttonShadow()));
    }
}

void TestLumbraDrawing::upArrowAfterScroll()
{
    FakePlatform platform;
    const int w = 120;
    auto ctl = makeControl(w, 300, {6, 1}, 1);
    QVERIFY(ctl);
    ctl->menus()->ScrollItemsDown();
    Arrow *up = ctl->menus()->Item(1)->UpArrow();
    QVERIFY(up->IsDisplayed());
    QCOMPARE(up->ArrowRect(), PixelRect(w - 22, 18 + 6, w - 6, 18 + 22));
    const QImage img = menuImage(*ctl);
    // The up triangle's point is in row 6.
    QCOMPARE(QColor(img.pixel(w - 22 + 7, 24 + 6)), QColor(Qt::black));
    QCOMPARE(QColor(img.pixel(w - 22 + 6, 24 + 6)), QColor(0xc0, 0xc0, 0xc0));
    // The first visible item is now item 2, in the first place.
    QVERIFY(blockIs(img, w / 2 - 16, 32, 32, 32, iconColour(1)));
    ctl->menus()->ScrollItemsUp();
    QVERIFY(!up->IsDisplayed());
    QVERIFY(blockIs(menuImage(*ctl), w / 2 - 16, 32, 32, 32, iconColour(0)));
}

void TestLumbraDrawing::scrollMovesTwoRowsAStep()
{
    FakePlatform platform;
    const int w = 120;
    auto ctl = makeControl(w, 300, {6, 1}, 1);
    QVERIFY(ctl);
    PaintRecorder rec(ctl.get());
    // Down: item 2's icon (top 96) climbs two rows a step, 32 steps, into
    // the first place.
    ctl->menus()->ScrollItemsDown();
    QCOMPARE(rec.frames.size(), 32);
    for (int k = 1; k <= 32; ++k)
        QVERIFY2(blockIs(rec.frames.at(k - 1), w / 2 - 16, 96 - 2 * k, 32, 32, iconColour(1)),
                 qPrintable(QString("down, step %1").arg(k)));
    // Up: it goes back down the same way.
    rec.frames.clear();
    ctl->menus()->ScrollItemsUp();
    QCOMPARE(rec.frames.size(), 32);
    for (int k = 1; k <= 32; ++k)
        QVERIFY2(blockIs(rec.frames.at(k - 1), w / 2 - 16, 32 + 2 * k, 32, 32, iconColour(1)),
                 qPrintable(QString("up, step %1").arg(k)));
}

void TestLumbraDrawing::noArrowWhenWidthIs22()
{
    FakePlatform platform;
    auto ctl = makeControl(22, 300, {6, 1}, 1);
    QVERIFY(ctl);
    Arrow *down = ctl->menus()->Item(1)->DownArrow();
    QVERIFY(!down->IsDisplayed());
    ctl->menus()->Item(1)->setTopMenuItem(2);
    ctl->Refresh();
    QVERIFY(!ctl->menus()->Item(1)->UpArrow()->IsDisplayed());
    // A press where the arrow would be does not scroll.
    QTest::mouseClick(ctl.get(), Qt::LeftButton, {}, QPoint(4, 300 - 18 - 24 + 4));
    QCOMPARE(ctl->menus()->Item(1)->TopMenuItem(), 2);
}

void TestLumbraDrawing::hidingAnArrowFillsToItsFarCorner()
{
    PictureBox surface;
    surface.resize(60, 60);
    surface.fillRect(PixelRect(0, 0, 60, 60), Qt::red);
    Arrow arrow;
    arrow.setParent(&surface);
    arrow.setArrowType(-1);
    arrow.setButtonHeight(18);
    arrow.setBitmap(LumbraPictures::downArrow());
    arrow.Show(-1, 0, 1, 1);
    QVERIFY(arrow.IsDisplayed());
    QCOMPARE(arrow.ArrowRect(), PixelRect(38, 36, 54, 52));
    arrow.Hide();
    QVERIFY(!arrow.IsDisplayed());
    // The box from (left, top) to (right, bottom), both corners included.
    const QImage img = surface.image();
    QVERIFY(blockIs(img, 38, 36, 17, 17, surface.BackColor()));
    QCOMPARE(QColor(img.pixel(55, 44)), QColor(Qt::red));
    QCOMPARE(QColor(img.pixel(44, 53)), QColor(Qt::red));
    QCOMPARE(QColor(img.pixel(37, 44)), QColor(Qt::red));
    QCOMPARE(QColor(img.pixel(44, 35)), QColor(Qt::red));
}

void TestLumbraDrawing::slideBetweenGroups_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("header2Start"); // top row of header 2 before the slide
    QTest::addColumn<int>("direction");    // -1 rises, 1 sinks, one row a step
    QTest::addColumn<int>("header3End");   // top row of header 3 after the last step

    const int hs = 400;
    // Headers 2 and 3 rise together from the lower stack...
    QTest::newRow("to a later group") << 1 << 3 << hs - 3 * 18 << -1 << 36;
    // ... and sink back from the upper one.
    QTest::newRow("to an earlier group") << 3 << 1 << 18 << 1 << hs - 36;
}

void TestLumbraDrawing::slideBetweenGroups()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, header2Start);
    QFETCH(int, direction);
    QFETCH(int, header3End);
    FakePlatform platform;
    const int w = 120, hs = 400;
    auto ctl = makeControl(w, hs, {2, 1, 2, 1}, from);
    QVERIFY(ctl);
    const QImage face = ctl->picCache().image();
    PaintRecorder rec(ctl.get());
    ctl->setMenuCorrente(to);
    const int steps = hs - 72;
    // One shown picture for each one-pixel step, then the finished menu.
    QCOMPARE(rec.frames.size(), steps + 1);
    // Header 2 moves one row a step.
    for (int k = 1; k <= steps; ++k)
        QVERIFY2(sameRow(rec.frames.at(k - 1), header2Start + direction * k, face, 0, w),
                 qPrintable(QString("step %1").arg(k)));
    QVERIFY(sameRow(rec.frames.at(steps - 1), header2Start + direction * steps, face, 0, w));
    QVERIFY(sameRow(rec.frames.at(steps - 1), header3End, face, 0, w));

    auto still = staticControl(w, hs, {2, 1, 2, 1}, to);
    QVERIFY(still);
    QCOMPARE(menuImage(*ctl), menuImage(*still));
}

void TestLumbraDrawing::noItemAreaInALowControl()
{
    FakePlatform platform;
    auto ctl = makeControl(120, 50, {2, 2, 2}, 2);
    QVERIFY(ctl);
    MenuItem *item = ctl->menus()->Item(2)->MenuItemItem(1);
    QVERIFY(!item->IsPainted());
    int clicks = 0;
    connect(ctl.get(), &Lumbrato::MenuItemClick, this, [&clicks](int &, int &) { ++clicks; });
    QTest::mouseClick(ctl.get(), Qt::LeftButton, {}, QPoint(60, 40));
    QCOMPARE(clicks, 0);
}

void TestLumbraDrawing::resizeKeepsIcons()
{
    FakePlatform platform;
    auto ctl = makeControl(120, 400, {2, 3}, 2);
    QVERIFY(ctl);
    ctl->resize(160, 420);
    QCoreApplication::processEvents();
    ctl->Refresh();
    const QImage img = menuImage(*ctl);
    QCOMPARE(img.size(), QSize(160, 420));
    QCOMPARE(ctl->picCache().image().width(), 160);
    for (int p = 1; p <= 3; ++p)
        QVERIFY(blockIs(img, 80 - 16, 64 * p - 32 + 18, 32, 32, iconColour(1 + p)));
}

// The borders of headers, items and arrows on a white 10 x 10 image, around
// (1, 1)-(9, 9). The colours are read at the outer ring's top left and bottom
// right, the inner ring's, the middle and the middle of the bottom side:
// L light, K dark shadow, S shadow, H highlight, F button face, W untouched.
void TestLumbraDrawing::edgeRings_data()
{
    QTest::addColumn<int>("edge");
    QTest::addColumn<int>("sides");
    QTest::addColumn<QString>("colours");

    const int all = EdgePainter::AllSides;
    const int noBottom = EdgePainter::Left | EdgePainter::Top | EdgePainter::Right;
    QTest::newRow("raised outer") << int(EdgePainter::RaisedOuter) << all << "LKWWWK";
    QTest::newRow("sunken outer") << int(EdgePainter::SunkenOuter) << all << "SHWWWH";
    QTest::newRow("raised inner alone") << int(EdgePainter::RaisedInner) << all << "HSWWWS";
    QTest::newRow("sunken inner alone") << int(EdgePainter::SunkenInner) << all << "KLWWWL";
    QTest::newRow("raised") << int(EdgePainter::Raised) << all << "LKHSWK";
    QTest::newRow("sunken") << int(EdgePainter::Sunken) << all << "SHKLWH";
    QTest::newRow("raised, middle filled") << int(EdgePainter::Raised) << (all | EdgePainter::Middle)
                                           << "LKHSFK";
    QTest::newRow("raised, open bottom, middle filled")
        << int(EdgePainter::Raised) << (noBottom | EdgePainter::Middle) << "LKHSFF";
}

void TestLumbraDrawing::edgeRings()
{
    QFETCH(int, edge);
    QFETCH(int, sides);
    QFETCH(QString, colours);

    QImage img(10, 10, QImage::Format_RGB32);
    img.fill(Qt::white);
    EdgePainter::drawEdge(img, PixelRect(1, 1, 9, 9), edge, sides);
    auto colour = [](QChar code) -> QRgb {
        switch (code.toLatin1()) {
        case 'L': return SystemColours::buttonLight().rgb();
        case 'K': return SystemColours::buttonDarkShadow().rgb();
        case 'S': return SystemColours::buttonShadow().rgb();
        case 'H': return SystemColours::buttonHighlight().rgb();
        case 'F': return SystemColours::buttonFace().rgb();
        default: return QColor(Qt::white).rgb();
        }
    };
    const QPoint probes[] = {{1, 1}, {8, 8}, {2, 2}, {7, 7}, {4, 4}, {4, 8}};
    for (int i = 0; i < 6; ++i)
        QCOMPARE(img.pixel(probes[i]), colour(colours.at(i)));
}

QTEST_MAIN(TestLumbraDrawing)
#include "tst_lumbra_drawing.moc"
