/*
 * Checks the menu model on its own and the layout of a built control, without real mouse input.
 * Menus and MenuItems use 1-based positions, and an add is refused outside 1..count+1. The later
 * tests build a control with makeControl. From their checks, its braces list gives the item count
 * of each group and an optional last argument picks the current group. Each of those tests
 * declares a FakePlatform before the control, so the platform is destroyed after it.
 */
#include "LumbraTestSupport.h"

#include "Arrow.h"
#include "MenuItems.h"

#include <QtTest>

using namespace LumbraTest;

class TestLumbraModel : public QObject {
    Q_OBJECT
private slots:
    void positioningRule_data();
    void positioningRule();
    void itemOfZeroOrLessIsNothing();
    void topMenuItemRules();
    void itemRectangleFollowsLeftAndTop();
    void newGroupIsComplete();
    void paintedPositions();
    void firstIconIndexCountsEarlierGroups();
    void groupKeepsItsTopItem();
    void newItemsShareTheDefaultIcon();
    void removingGroupsKeepsTheDefaultIcon();
};

void TestLumbraModel::positioningRule_data()
{
    // existing is how many groups and items are added before the new one, captioned A, B, C in
    // turn; position is the 1-based slot asked for the new "N".
    QTest::addColumn<int>("existing");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("order"); // captions after the add, "-" when refused

    // With nothing present even position 5 is accepted and the list becomes just "N"; with three
    // present only 1 to 4 are accepted.
    QTest::newRow("empty, any position") << 0 << 5 << "N";
    QTest::newRow("one past the end") << 3 << 4 << "ABCN";
    QTest::newRow("first") << 3 << 1 << "NABC";
    QTest::newRow("after position 1") << 3 << 2 << "ANBC";
    QTest::newRow("after position 2 of 3") << 3 << 3 << "ABNC";
    // Three entries allow count+1 = 4 at most, so 6 is refused just like 0 below.
    QTest::newRow("beyond the end") << 3 << 6 << "-";
    QTest::newRow("zero") << 3 << 0 << "-";
}

void TestLumbraModel::positioningRule()
{
    QFETCH(int, existing);
    QFETCH(int, position);
    QFETCH(QString, order);

    Menus menus;
    MenuItems items;
    // Both collections get the same captions and positions, so one expected string checks Menus
    // and MenuItems alike: i = 1 gives 'A', i = 3 gives 'C'.
    for (int i = 1; i <= existing; ++i) {
        menus.Add(QString(QChar('A' + i - 1)), i, nullptr);
        items.Add(QString(QChar('A' + i - 1)), i, 18, QPixmap());
    }
    VMenu *group = menus.Add(QStringLiteral("N"), position, nullptr);
    MenuItem *item = items.Add(QStringLiteral("N"), position, 18, QPixmap());
    if (order == QLatin1String("-")) {
        QVERIFY(!group);
        QVERIFY(!item);
        // A refused add must also leave the count as it was, not only return null.
        QCOMPARE(menus.Count(), existing);
        QCOMPARE(items.Count(), existing);
        return;
    }
    QVERIFY(group);
    QVERIFY(item);
    QString groupsSeen, itemsSeen;
    for (int i = 1; i <= menus.Count(); ++i)
        groupsSeen += menus.Caption(i);
    for (int i = 1; i <= items.Count(); ++i)
        itemsSeen += items.Item(i)->Caption();
    QCOMPARE(groupsSeen, order);
    QCOMPARE(itemsSeen, order);
    // The new group's Index is the slot it was put in, e.g. 2 for "ANBC".
    QCOMPARE(group->Index(), position);
}

// Lookups are 1-based: 0, -1 and count+1 all give null, Caption(0) is an empty string, and Delete
// with an index out of range leaves the count unchanged.
void TestLumbraModel::itemOfZeroOrLessIsNothing()
{
    Menus menus;
    QCOMPARE(menus.Count(), 0);
    QVERIFY(!menus.Item(1));
    menus.Add(QStringLiteral("A"), 1, nullptr);
    QVERIFY(!menus.Item(0));
    QVERIFY(!menus.Item(-1));
    QVERIFY(!menus.Item(2));
    QVERIFY(menus.Item(1));
    QCOMPARE(menus.Caption(0), QString());
    QCOMPARE(menus.Item(1)->MenuItemCount(), 0);
    QVERIFY(!menus.Item(1)->MenuItemItem(0));
    QCOMPARE(menus.TotalMenuItems(), 0);
    menus.Delete(0); // nothing to delete: no harm
    menus.Delete(5);
    QCOMPARE(menus.Count(), 1);
}

// TopMenuItem starts at 1; setting 0 is ignored and keeps 3, while a later 2 is taken.
void TestLumbraModel::topMenuItemRules()
{
    VMenu group;
    QCOMPARE(group.TopMenuItem(), 1);
    group.setTopMenuItem(3);
    QCOMPARE(group.TopMenuItem(), 3);
    group.setTopMenuItem(0);
    QCOMPARE(group.TopMenuItem(), 3);
    group.setTopMenuItem(2);
    QCOMPARE(group.TopMenuItem(), 2);
}

// The box is 32 by 32 from its left and top: 44 + 32 = 76, 50 + 32 = 82.
void TestLumbraModel::itemRectangleFollowsLeftAndTop()
{
    MenuItem item;
    item.setLeft(44);
    item.setTop(50);
    QCOMPARE(item.Right(), 76);
    QCOMPARE(item.Bottom(), 82);
}

void TestLumbraModel::newGroupIsComplete()
{
    FakePlatform platform;
    auto ctl = makeControl(120, 400, {1, 1});
    QVERIFY(ctl);
    VMenu *group = ctl->menus()->Item(2);
    QVERIFY(group);
    QCOMPARE(group->Caption(), QStringLiteral("Menu2"));
    QCOMPARE(group->Index(), 2);
    // A new group's header is 18 high; it has one item captioned "SottoMenu", arrow types 1 up and
    // -1 down, and 16x16 arrow bitmaps.
    QCOMPARE(group->ButtonHeight(), 18);
    QCOMPARE(group->MenuItemCount(), 1);
    QCOMPARE(group->MenuItemItem(1)->Caption(), QStringLiteral("SottoMenu"));
    QCOMPARE(group->UpArrow()->ArrowType(), short(1));
    QCOMPARE(group->DownArrow()->ArrowType(), short(-1));
    QVERIFY(!group->UpBitmap().isNull());
    QVERIFY(!group->DownBitmap().isNull());
    QCOMPARE(group->UpBitmap().size(), QSize(16, 16));
}

// Icons, hit and border rectangles and headers of the painted current group.
void TestLumbraModel::paintedPositions()
{
    FakePlatform platform;
    const int w = 120, hs = 400;
    auto ctl = makeControl(w, hs, {2, 3, 1, 1}, 2);
    QVERIFY(ctl);
    Menus *menus = ctl->menus();
    QCOMPARE(menus->MenuCorrente(), 2);
    // Headers 3 and 4 stack at the bottom under current group 2, so the item area ends at 400 - 36
    // = 364.
    QCOMPARE(menus->ItemAreaBottom(), hs - 2 * 18);

    const int th = QFontMetrics(ctl->font()).height();
    VMenu *group = menus->Item(2);
    for (int p = 1; p <= 3; ++p) {
        MenuItem *item = group->MenuItemItem(p);
        QVERIFY(item->IsPainted());
        // Each item takes a 64-pixel slot, and the first icon top is 14 under the upper headers
        // (36 here): p = 1 gives 50, p = 2 gives 114, p = 3 gives 178.
        const int top = 64 * p - 32 + 18;
        QCOMPARE(item->Top(), top);
        // The 32-pixel icon is centred: 60 - 16 = 44.
        QCOMPARE(item->Left(), w / 2 - 16);
        QCOMPARE(item->CaptionY(), top + 36);
        // The hit rectangle reaches 6 pixels past the icon on the left, right and top. At the
        // bottom it ends 5 pixels under a text line placed right below the icon: for p = 1, (38,
        // 44)-(82, 87 + th).
        QCOMPARE(item->HitRect(), PixelRect(w / 2 - 22, top - 6, w / 2 + 22, top + 32 + th + 5));
        // The border ring lies 2 pixels outside the icon: (42, 48)-(78, 84) for p = 1.
        QCOMPARE(item->BorderRect(), PixelRect(w / 2 - 18, top - 2, w / 2 + 18, top + 34));
    }
    // Headers 1 and 2 at the top, 3 and 4 at the bottom.
    QCOMPARE(menus->Item(1)->ButtonRect(), PixelRect(0, 0, w, 18));
    QCOMPARE(menus->Item(2)->ButtonRect(), PixelRect(0, 18, w, 36));
    QCOMPARE(menus->Item(3)->ButtonRect(), PixelRect(0, hs - 36, w, hs - 18));
    QCOMPARE(menus->Item(4)->ButtonRect(), PixelRect(0, hs - 18, w, hs));
    // The first visible item stands 14 pixels under the current header.
    QCOMPARE(group->MenuItemItem(1)->Top(), 2 * 18 + 14);
}

void TestLumbraModel::firstIconIndexCountsEarlierGroups()
{
    FakePlatform platform;
    auto ctl = makeControl(120, 300, {2, 3, 4}, 3);
    QVERIFY(ctl);
    // With group 3 current, the index is the item count of the earlier groups plus TopMenuItem
    // minus 1: 2 + 3 + 1 - 1 = 5, and 6 once the top item is 2.
    QCOMPARE(ctl->menus()->FirstIconIndex(), 5);
    ctl->menus()->Item(3)->setTopMenuItem(2);
    QCOMPARE(ctl->menus()->FirstIconIndex(), 6);
    QCOMPARE(ctl->menus()->TotalMenuItems(), 9);
}

void TestLumbraModel::groupKeepsItsTopItem()
{
    FakePlatform platform;
    auto ctl = makeControl(120, 300, {6, 2}, 1);
    QVERIFY(ctl);
    // ScrollItemsDown moves the current group's top item by one. Each group keeps its own top
    // item, so group 2 opens at 1 and group 1 comes back at 2.
    ctl->menus()->ScrollItemsDown();
    QCOMPARE(ctl->menus()->Item(1)->TopMenuItem(), 2);
    ctl->setMenuCorrente(2);
    QCOMPARE(ctl->menus()->Item(2)->TopMenuItem(), 1);
    ctl->setMenuCorrente(1);
    QCOMPARE(ctl->menus()->Item(1)->TopMenuItem(), 2);
}

void TestLumbraModel::newItemsShareTheDefaultIcon()
{
    FakePlatform platform;
    Lumbrato ctl;
    ctl.setSottoMenuMax(3);
    // Equal cache keys show that every new item holds the very pixmap returned by MenuItemIcon0.
    const qint64 shared = ctl.MenuItemIcon0().cacheKey();
    VMenu *group = ctl.menus()->Item(1);
    for (int k = 1; k <= 3; ++k)
        QCOMPARE(group->MenuItemItem(k)->Button().cacheKey(), shared);
    ctl.setSottoMenuCorrente(2);
    const QPixmap red = solidIcon(Qt::red);
    // The icon goes only to the current item, 2; items 1 and 3 and the default icon keep the
    // shared key.
    ctl.setSottoMenuIcona(red);
    QCOMPARE(group->MenuItemItem(2)->Button().cacheKey(), red.cacheKey());
    QCOMPARE(group->MenuItemItem(1)->Button().cacheKey(), shared);
    QCOMPARE(group->MenuItemItem(3)->Button().cacheKey(), shared);
    QCOMPARE(ctl.MenuItemIcon0().cacheKey(), shared);
}

void TestLumbraModel::removingGroupsKeepsTheDefaultIcon()
{
    FakePlatform platform;
    Lumbrato ctl;
    // Dropping to zero groups and growing back must keep the default icon's content, and new items
    // must again share it by key.
    const QImage before = ctl.MenuItemIcon0().toImage();
    ctl.setMenuMax(0);
    ctl.setMenuMax(2);
    QVERIFY(!ctl.MenuItemIcon0().isNull());
    QCOMPARE(ctl.MenuItemIcon0().toImage(), before);
    QCOMPARE(ctl.menus()->Item(2)->MenuItemItem(1)->Button().cacheKey(),
             ctl.MenuItemIcon0().cacheKey());
}

QTEST_MAIN(TestLumbraModel)
#include "tst_lumbra_model.moc"
