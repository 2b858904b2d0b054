/*
 * Drives the control with synthetic mouse events sent straight to it, then checks item states,
 * border pixels, scroll positions and raised MenuItemClick signals. init gives each test a fresh
 * FakePlatform, and cleanup destroys the control before that platform. Coordinates follow the
 * model layout: item icons 32 pixels wide at x 44, the first one 14 pixels under the upper
 * headers, 64 pixels apart. watchClicks records each MenuItemClick into m_clicks. itemHitTest
 * bypasses events and calls MenuItem::HitTest directly with MouseCodes values.
 */
#include "LumbraTestSupport.h"

#include "Arrow.h"
#include "MenuItems.h"
#include "MouseCodes.h"
#include "SystemColours.h"

#include <QtTest>

using namespace LumbraTest;

namespace {

// One MenuItemClick as received: group number, then item number.
struct Click {
    int menu;
    int item;
};

// Sends one mouse event straight to the control.
void send(Lumbrato *ctl, QEvent::Type type, const QPoint &p, Qt::MouseButton button,
          Qt::MouseButtons buttons)
{
    // sendEvent delivers at once, so the control's state can be checked right after each call; the
    // global position is mapped from the widget point.
    QMouseEvent e(type, QPointF(p), QPointF(ctl->mapToGlobal(p)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(ctl, &e);
}

void press(Lumbrato *c, const QPoint &p, Qt::MouseButton b = Qt::LeftButton)
{
    send(c, QEvent::MouseButtonPress, p, b, b);
}

void release(Lumbrato *c, const QPoint &p, Qt::MouseButton b = Qt::LeftButton)
{
    // A release names the button let go but reports no buttons still held.
    send(c, QEvent::MouseButtonRelease, p, b, Qt::NoButton);
}

void move(Lumbrato *c, const QPoint &p, Qt::MouseButtons held = Qt::NoButton)
{
    // A move reports no button unless held is given, which tells hover from drag.
    send(c, QEvent::MouseMove, p, Qt::NoButton, held);
}

} // namespace

class TestLumbraMouse : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void hoverAndPressBorders();
    void otherButtonsDoNothing();
    void headerPressSwitchesGroupWithSlide();
    void itemReleaseRaisesMenuItemClick();
    void hostMayChangeTheGroupNumber();
    void releaseElsewhereRaisesNothing();
    void pressedItemIsRemembered();
    void scrollByOneItem();
    void scrollNeedsPressAndReleaseOnTheArrow();
    void hiddenUpArrowNeverAnswers();
    void doubleClickIsASecondPress();
    void itemHitTest_data();
    void itemHitTest();

private:
    // Kept in unique_ptrs so cleanup can end them in a set order: control first, platform second.
    std::unique_ptr<FakePlatform> m_platform;
    std::unique_ptr<Lumbrato> m_ctl;
    QList<Click> m_clicks;
    void watchClicks()
    {
        // The handler reads the reference arguments at emission time; hostMayChangeTheGroupNumber
        // shows a handler may also write them.
        connect(m_ctl.get(), &Lumbrato::MenuItemClick, this,
                [this](int &menu, int &item) { m_clicks.append({menu, item}); });
    }
};

void TestLumbraMouse::init()
{
    m_platform = std::make_unique<FakePlatform>();
    m_clicks.clear();
}

void TestLumbraMouse::cleanup()
{
    m_ctl.reset();
    m_platform.reset();
}

// Item 1 of the first group: icon at (44, 32), border ring (42, 30)-(78, 66).
void TestLumbraMouse::hoverAndPressBorders()
{
    m_ctl = makeControl(120, 400, {3, 1}, 1);
    QVERIFY(m_ctl);
    Lumbrato *c = m_ctl.get();
    MenuItem *item = c->menus()->Item(1)->MenuItemItem(1);
    // The bare ring shows the background colour. A raised ring is light at its top-left pixel (42,
    // 30) and dark at its bottom-right pixel (77, 65); a sunk ring swaps the two.
    const QRgb back = SystemColours::buttonShadow().rgb();
    const QRgb light = SystemColours::buttonLight().rgb();
    const QRgb dark = SystemColours::buttonDarkShadow().rgb();
    auto ring = [c] {
        const QImage img = menuImage(*c);
        return std::make_pair(img.pixel(42, 30), img.pixel(77, 65));
    };
    QCOMPARE(ring(), std::make_pair(back, back));

    move(c, QPoint(60, 40));
    // State 1 is raised (hover), 0 nothing drawn, and -1 sunk (pressed).
    QCOMPARE(item->State(), 1);
    QCOMPARE(ring(), std::make_pair(light, dark));
    // Any button held: the hover border still follows the pointer.
    move(c, QPoint(5, 120), Qt::RightButton);
    QCOMPARE(item->State(), 0);
    QCOMPARE(ring(), std::make_pair(back, back));

    press(c, QPoint(60, 40));
    QCOMPARE(item->State(), -1);
    QCOMPARE(ring(), std::make_pair(dark, light));
    // Dragging off the item erases the ring but keeps the press, so coming back at (60, 41) sinks
    // it again.
    move(c, QPoint(5, 120), Qt::LeftButton);
    QCOMPARE(item->State(), 0);
    QCOMPARE(ring(), std::make_pair(back, back));
    move(c, QPoint(60, 41), Qt::LeftButton);
    QCOMPARE(item->State(), -1);
    QCOMPARE(ring(), std::make_pair(dark, light));

    std::pair<QRgb, QRgb> duringClick;
    // Reads the pixels from inside the handler, while the click is being handled.
    connect(c, &Lumbrato::MenuItemClick, this, [&](int &, int &) { duringClick = ring(); });
    release(c, QPoint(60, 41));
    // Raised while the host handles the click, erased afterwards.
    QCOMPARE(duringClick, std::make_pair(light, dark));
    QCOMPARE(item->State(), 0);
    QCOMPARE(ring(), std::make_pair(back, back));
}

void TestLumbraMouse::otherButtonsDoNothing()
{
    m_ctl = makeControl(120, 400, {3, 1, 1}, 1);
    QVERIFY(m_ctl);
    watchClicks();
    Lumbrato *c = m_ctl.get();
    // Only the left button counts: right and middle give no click and no stored press, and they do
    // not switch to header 3. That header is at y 390, inside 382-400 with two headers stacked
    // below group 1.
    for (Qt::MouseButton b : {Qt::RightButton, Qt::MiddleButton}) {
        press(c, QPoint(60, 40), b);
        release(c, QPoint(60, 40), b);
        press(c, QPoint(60, 400 - 10), b); // header 3
    }
    QCOMPARE(m_clicks.size(), 0);
    QCOMPARE(c->menus()->Item(1)->MenuItems()->PressedItem(), 0);
    QCOMPARE(c->MenuCorrente(), 1);
}

void TestLumbraMouse::headerPressSwitchesGroupWithSlide()
{
    const int hs = 400;
    m_ctl = makeControl(120, hs, {1, 1, 1, 1}, 1);
    QVERIFY(m_ctl);
    Lumbrato *c = m_ctl.get();
    int paints = 0;
    // Counts paint events reaching the control; returning false lets each one be painted as usual.
    struct Counter : QObject {
        int *n;
        explicit Counter(int *count) : n(count) {}
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Paint)
                ++*n;
            return false;
        }
    } counter(&paints);
    c->installEventFilter(&counter);
    QSignalSpy changes(c, &Lumbrato::PropertyChanged);

    // y 369 falls in header 3 at 364-382, with headers 3 and 4 stacked at the bottom.
    press(c, QPoint(60, hs - 36 + 5)); // header 3, in the lower stack
    QCOMPARE(c->MenuCorrente(), 3);
    QCOMPARE(c->menus()->MenuCorrente(), 3);
    // At least one shown picture for each one-pixel step of the slide.
    QVERIFY(paints >= hs - 72);
    QVERIFY(changes.contains(QVariantList{QStringLiteral("MenuCorrente")}));
    // The release on the header adds nothing.
    paints = 0;
    // y 49 lies in header 3's new place, 36-54.
    release(c, QPoint(60, 3 * 18 - 5));
    QCOMPARE(c->MenuCorrente(), 3);
    QCOMPARE(c->menus()->Item(3)->ButtonRect(), PixelRect(0, 36, 120, 54));
    QCOMPARE(c->menus()->Item(4)->ButtonRect(), PixelRect(0, hs - 18, 120, hs));
    c->removeEventFilter(&counter);
}

void TestLumbraMouse::itemReleaseRaisesMenuItemClick()
{
    m_ctl = makeControl(120, 400, {1, 3, 1}, 2);
    QVERIFY(m_ctl);
    watchClicks();
    // Item 2 of group 2: icon top 64 * 2 - 32 + 18 = 114.
    QTest::mouseClick(m_ctl.get(), Qt::LeftButton, {}, QPoint(60, 120));
    QCOMPARE(m_clicks.size(), 1);
    QCOMPARE(m_clicks.at(0).menu, 2);
    QCOMPARE(m_clicks.at(0).item, 2);
}

void TestLumbraMouse::hostMayChangeTheGroupNumber()
{
    m_ctl = makeControl(120, 400, {2, 2, 2}, 1);
    QVERIFY(m_ctl);
    // Writing through the references sets the control's MenuCorrente to 3 on return; item 9 does
    // not exist in a 2-item group and the test does not check it.
    connect(m_ctl.get(), &Lumbrato::MenuItemClick, this, [](int &menu, int &item) {
        menu = 3;
        item = 9;
    });
    QTest::mouseClick(m_ctl.get(), Qt::LeftButton, {}, QPoint(60, 40));
    QCOMPARE(m_ctl->MenuCorrente(), 3);
    // No repaint: the menu still shows group 1.
    QCOMPARE(m_ctl->menus()->MenuCorrente(), 1);
    QCOMPARE(m_ctl->menus()->PreviousMenu(), 1);
}

void TestLumbraMouse::releaseElsewhereRaisesNothing()
{
    m_ctl = makeControl(120, 400, {3, 1}, 1);
    QVERIFY(m_ctl);
    watchClicks();
    Lumbrato *c = m_ctl.get();
    // Items 2 and 3: icons at y 96 and 160.
    press(c, QPoint(60, 100));
    release(c, QPoint(5, 300));
    QCOMPARE(c->menus()->Item(1)->MenuItemItem(2)->State(), 0);
    press(c, QPoint(60, 100));
    // A press on item 2 released on item 3 raises nothing either.
    move(c, QPoint(60, 165), Qt::LeftButton);
    release(c, QPoint(60, 165));
    QCOMPARE(m_clicks.size(), 0);
}

void TestLumbraMouse::pressedItemIsRemembered()
{
    m_ctl = makeControl(120, 400, {3, 1}, 1);
    QVERIFY(m_ctl);
    watchClicks();
    Lumbrato *c = m_ctl.get();
    // The group keeps item 2 as its pressed item across the release and the press elsewhere, so
    // the later release on item 2 still raises its click.
    press(c, QPoint(60, 100));
    release(c, QPoint(5, 300));
    press(c, QPoint(5, 300)); // empty space in the item area
    release(c, QPoint(60, 100));
    QCOMPARE(m_clicks.size(), 1);
    QCOMPARE(m_clicks.at(0).item, 2);
}

// Six items in a 300-pixel control of two groups: the down arrow's
// rectangle is (98, 258)-(114, 274).
void TestLumbraMouse::scrollByOneItem()
{
    m_ctl = makeControl(120, 300, {6, 1}, 1);
    QVERIFY(m_ctl);
    Lumbrato *c = m_ctl.get();
    VMenu *group = c->menus()->Item(1);
    // The arrow is 16 by 16, like its bitmap; (105, 265) is inside it.
    QCOMPARE(group->DownArrow()->ArrowRect(), PixelRect(98, 258, 114, 274));
    press(c, QPoint(105, 265));
    // DrawnState -1 is the sunk arrow while pressed; a plain hover gives 1, as checked in the next
    // test.
    QCOMPARE(group->DownArrow()->DrawnState(), -1);
    release(c, QPoint(105, 265));
    QCOMPARE(group->TopMenuItem(), 2);
    QVERIFY(group->UpArrow()->IsDisplayed());
    QVERIFY(!group->MenuItemItem(1)->IsPainted());
    // After one step the first icon slot at (44, 32) holds iconColour(1) in place of
    // iconColour(0).
    QVERIFY(blockIs(menuImage(*c), 44, 32, 32, 32, iconColour(1)));
    // And back with the up arrow at (98, 24).
    press(c, QPoint(105, 30));
    release(c, QPoint(105, 30));
    QCOMPARE(group->TopMenuItem(), 1);
    QVERIFY(!group->UpArrow()->IsDisplayed());
    QVERIFY(blockIs(menuImage(*c), 44, 32, 32, 32, iconColour(0)));
}

void TestLumbraMouse::scrollNeedsPressAndReleaseOnTheArrow()
{
    m_ctl = makeControl(120, 300, {6, 1}, 1);
    QVERIFY(m_ctl);
    Lumbrato *c = m_ctl.get();
    VMenu *group = c->menus()->Item(1);
    press(c, QPoint(105, 265));
    // A press on the arrow released off it does not scroll, and neither does a release on it
    // without a press on it.
    release(c, QPoint(10, 200));
    QCOMPARE(group->TopMenuItem(), 1);
    move(c, QPoint(10, 201));
    QCOMPARE(group->DownArrow()->DrawnState(), 1);
    release(c, QPoint(105, 265)); // a release without its press
    QCOMPARE(group->TopMenuItem(), 1);
    // Off the arrow and back before the release still scrolls.
    press(c, QPoint(105, 265));
    move(c, QPoint(10, 200), Qt::LeftButton);
    move(c, QPoint(106, 266), Qt::LeftButton);
    release(c, QPoint(106, 266));
    QCOMPARE(group->TopMenuItem(), 2);
}

// With top item 1 the up arrow is not shown, so a click on its place at (98, 24) leaves the top
// item at 1.
void TestLumbraMouse::hiddenUpArrowNeverAnswers()
{
    m_ctl = makeControl(120, 300, {6, 1}, 1);
    QVERIFY(m_ctl);
    Lumbrato *c = m_ctl.get();
    press(c, QPoint(105, 30));
    release(c, QPoint(105, 30));
    QCOMPARE(c->menus()->Item(1)->TopMenuItem(), 1);
}

void TestLumbraMouse::doubleClickIsASecondPress()
{
    m_ctl = makeControl(120, 400, {1, 3}, 2);
    QVERIFY(m_ctl);
    watchClicks();
    Lumbrato *c = m_ctl.get();
    const QPoint at(60, 120); // item 2 of group 2
    m_platform->cursor = c->mapToGlobal(at);
    press(c, at);
    release(c, at);
    // Qt reports a double click as press, release, double click, release, and each press half here
    // is handled like a press.
    send(c, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
    release(c, at);
    QCOMPARE(m_clicks.size(), 2);
    QCOMPARE(m_clicks.at(0).menu, 2);
    QCOMPARE(m_clicks.at(0).item, 2);
    QCOMPARE(m_clicks.at(1).menu, 2);
    QCOMPARE(m_clicks.at(1).item, 2);

    // On an arrow a double click scrolls twice.
    m_ctl = makeControl(120, 300, {6, 1}, 1);
    QVERIFY(m_ctl);
    c = m_ctl.get();
    const QPoint arrow(105, 265);
    m_platform->cursor = c->mapToGlobal(arrow);
    press(c, arrow);
    release(c, arrow);
    send(c, QEvent::MouseButtonDblClick, arrow, Qt::LeftButton, Qt::LeftButton);
    release(c, arrow);
    // Two press-release pairs on the down arrow take the top item from 1 to 3.
    QCOMPARE(c->menus()->Item(1)->TopMenuItem(), 3);
}

// The hit test of one item, step by step: P, M, R a press, move or release
// on the item, p, m, r the same elsewhere, X a code that is none of them.
void TestLumbraMouse::itemHitTest_data()
{
    // On every row HitTest returns -1 only for a press, move or release on the item; it returns 0
    // off the item or for an unknown code.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("result"); // of the last step
    // state is the drawn border (1 raised, 0 none, -1 sunk); pressed is whether the item still
    // holds a press.
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("pressed");

    QTest::newRow("hover raises") << "M" << -1 << 1 << false;
    QTest::newRow("leaving erases") << "Mm" << 0 << 0 << false;
    // A release on an item with no press raises its border but does not mark it pressed.
    QTest::newRow("release on a bare item raises") << "R" << -1 << 1 << false;
    QTest::newRow("release on a raised item keeps it") << "MR" << -1 << 1 << false;
    QTest::newRow("press sinks") << "P" << -1 << -1 << true;
    QTest::newRow("second press changes nothing") << "PP" << -1 << -1 << true;
    QTest::newRow("release after press raises") << "PR" << -1 << 1 << false;
    QTest::newRow("moving off keeps the press") << "Pm" << 0 << 0 << true;
    QTest::newRow("coming back while pressed sinks") << "PmM" << -1 << -1 << true;
    QTest::newRow("release elsewhere ends the press") << "Pr" << 0 << 0 << false;
    QTest::newRow("coming back after that raises") << "PrM" << -1 << 1 << false;
    QTest::newRow("press elsewhere ends the press") << "Pp" << 0 << 0 << false;
    QTest::newRow("release elsewhere, nothing drawn") << "r" << 0 << 0 << false;
    QTest::newRow("no code answers nothing") << "X" << 0 << 0 << false;
    // An unknown code returns 0 but leaves the raised border as it was.
    QTest::newRow("no code keeps the border") << "MX" << 0 << 1 << false;
}

void TestLumbraMouse::itemHitTest()
{
    QFETCH(QString, steps);
    QFETCH(int, result);
    QFETCH(int, state);
    QFETCH(bool, pressed);

    m_ctl = makeControl(120, 400, {3, 1}, 1);
    QVERIFY(m_ctl);
    MenuItem *item = m_ctl->menus()->Item(1)->MenuItemItem(1);
    QVERIFY(item->IsPainted());
    // on is inside item 1's hit rectangle (38, 26)-(82, ...); elsewhere, (5, 120), is left of
    // every item.
    const QPoint on(60, 40), elsewhere(5, 120);
    int last = 0;
    for (QChar step : steps) {
        const QPoint at = step.isUpper() ? on : elsewhere;
        // 5 stays for any letter other than p, m and r, which is the X step.
        int code = 5;
        switch (step.toLower().toLatin1()) {
        case 'p': code = MouseCodes::Press; break;
        case 'm': code = MouseCodes::Move; break;
        case 'r': code = MouseCodes::Release; break;
        default: break;
        }
        last = item->HitTest(code, at.x(), at.y());
    }
    QCOMPARE(last, result);
    QCOMPARE(item->State(), state);
    QCOMPARE(item->Pressed(), pressed);
}

QTEST_MAIN(TestLumbraMouse)
#include "tst_lumbra_mouse.moc"
