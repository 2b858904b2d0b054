#include "LumbraTestSupport.h"

#include "IniPropertyBag.h"
#include "MenuItems.h"
#include "SystemColours.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace LumbraTest;

namespace {

// A bag that keeps the order of the keys asked for and written, with the
// default each came with; every read answers its default.
class RecordingBag : public PropertyBag {
public:
    QVariant ReadProperty(const QString &name, const QVariant &defaultValue) override
    {
        reads << name;
        readDefaults.insert(name, defaultValue);
        return defaultValue;
    }
    void WriteProperty(const QString &name, const QVariant &, const QVariant &defaultValue) override
    {
        writes << name;
        writeDefaults.insert(name, defaultValue);
    }
    QStringList reads, writes;
    QMap<QString, QVariant> readDefaults, writeDefaults;
};

// A bag holding the given values; any other key answers its default.
class MapBag : public PropertyBag {
public:
    explicit MapBag(const QMap<QString, QVariant> &values) : m_values(values) {}
    QVariant ReadProperty(const QString &name, const QVariant &defaultValue) override
    {
        return m_values.contains(name) ? m_values.value(name) : defaultValue;
    }
    void WriteProperty(const QString &name, const QVariant &value, const QVariant &) override
    {
        m_values.insert(name, value);
    }

private:
    QMap<QString, QVariant> m_values;
};

} // namespace

class TestLumbraProperties : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void newControl();
    void menuMaxOutOfRange_data();
    void menuMaxOutOfRange();
    void menuMaxZeroLeavesBareBackground();
    void menuMaxLowerMovesCurrentGroup();
    void sottoMenuMaxUpAndDown();
    void sottoMenuMaxOutOfRange();
    void sottoMenuCorrenteRange_data();
    void sottoMenuCorrenteRange();
    void itemPropertiesActOnCurrentItem();
    void keptOnlyProperties();
    void designReopensOnStartupGroup();
    void keyNamesInTheIniBag();
    void keysWrittenInOrderWithTheirDefaults();
    void keysReadInOrderWithTheirDefaults();
    void iconsSavedByTheProbe_data();
    void iconsSavedByTheProbe();
    void damagedBagKeepsDefaults();
    void loadedItemsTakeTheDesignDefaultIcon_data();
    void loadedItemsTakeTheDesignDefaultIcon();
    void pictureByAddressArrivesLater();
    void failedPictureReadLeavesTheIcon();
    void aboutBoxIsShownModally();
    void membersCarryTheirHelpTexts();

private:
    std::unique_ptr<FakePlatform> m_platform;
    QTemporaryDir m_dir;
    QString iniPath(const QString &name) const { return m_dir.filePath(name); }
};

void TestLumbraProperties::init()
{
    m_platform = std::make_unique<FakePlatform>();
}

void TestLumbraProperties::cleanup()
{
    m_platform.reset();
}

void TestLumbraProperties::newControl()
{
    Lumbrato ctl;
    QCOMPARE(ctl.MenuMax(), 1);
    QCOMPARE(ctl.MenuCorrente(), 1);
    QCOMPARE(ctl.MenuAvvio(), 1);
    QCOMPARE(ctl.SottoMenuMax(), 1);
    QCOMPARE(ctl.SottoMenuCorrente(), 1);
    QCOMPARE(ctl.MenuNome(), QStringLiteral("Menu1"));
    QCOMPARE(ctl.SottoMenuNome(), QStringLiteral("SottoMenu"));
    QCOMPARE(ctl.Enabled(), false);
    QCOMPARE(ctl.menus()->Count(), 1);
    QCOMPARE(ctl.menus()->Item(1)->Caption(), QStringLiteral("Menu1"));
    QVERIFY(!ctl.SottoMenuIcona().isNull());
    QCOMPARE(m_platform->messages.size(), 0);
}

void TestLumbraProperties::menuMaxOutOfRange_data()
{
    QTest::addColumn<int>("value");
    QTest::newRow("7") << 7;
    QTest::newRow("-1") << -1;
}

void TestLumbraProperties::menuMaxOutOfRange()
{
    QFETCH(int, value);
    auto ctl = makeControl(120, 300, {2, 1}, 1);
    QVERIFY(ctl);
    const QImage before = menuImage(*ctl);
    QSignalSpy changes(ctl.get(), &Lumbrato::PropertyChanged);
    ctl->setMenuMax(value);
    QCOMPARE(m_platform->beeps, 1);
    QCOMPARE(m_platform->titles, QStringList{QStringLiteral("Lumbrato")});
    QCOMPARE(m_platform->messages,
             QStringList{QStringLiteral("La proprietà MenuMax deve essere compresa tra 0 e 6")});
    QCOMPARE(ctl->MenuMax(), 2);
    QCOMPARE(ctl->menus()->Count(), 2);
    QCOMPARE(changes.size(), 0);
    QCOMPARE(menuImage(*ctl), before);
}

void TestLumbraProperties::menuMaxZeroLeavesBareBackground()
{
    auto ctl = makeControl(120, 300, {2, 1}, 2);
    QVERIFY(ctl);
    QSignalSpy changes(ctl.get(), &Lumbrato::PropertyChanged);
    ctl->setMenuMax(0);
    QCOMPARE(ctl->MenuMax(), 0);
    QCOMPARE(ctl->menus()->Count(), 0);
    QCOMPARE(m_platform->messages.size(), 0);
    QVERIFY(blockIs(menuImage(*ctl), 0, 0, 120, 300, SystemColours::buttonShadow()));
    QCOMPARE(changes.last().at(0).toString(), QStringLiteral("MenuMax"));
    // And groups come back whole.
    ctl->setMenuMax(2);
    QCOMPARE(ctl->menus()->Item(2)->Caption(), QStringLiteral("Menu2"));
    QCOMPARE(ctl->menus()->Item(2)->MenuItemCount(), 1);
}

void TestLumbraProperties::menuMaxLowerMovesCurrentGroup()
{
    auto ctl = makeControl(120, 300, {1, 1, 1, 1}, 4);
    QVERIFY(ctl);
    ctl->setMenuMax(2);
    QCOMPARE(ctl->MenuCorrente(), 2);
    QCOMPARE(ctl->menus()->MenuCorrente(), 2);
    QCOMPARE(ctl->MenuNome(), QStringLiteral("Menu2"));
}

void TestLumbraProperties::sottoMenuMaxUpAndDown()
{
    Lumbrato ctl;
    QSignalSpy changes(&ctl, &Lumbrato::PropertyChanged);
    ctl.setSottoMenuMax(3);
    QCOMPARE(ctl.SottoMenuMax(), 3);
    QCOMPARE(ctl.SottoMenuCorrente(), 1);
    VMenu *group = ctl.menus()->Item(1);
    QCOMPARE(group->MenuItemCount(), 3);
    QCOMPARE(group->MenuItemItem(1)->Caption(), QStringLiteral("SottoMenu"));
    QCOMPARE(group->MenuItemItem(2)->Caption(), QStringLiteral("SottoMenu2"));
    QCOMPARE(group->MenuItemItem(3)->Caption(), QStringLiteral("SottoMenu3"));
    QCOMPARE(group->MenuItemItem(3)->Button().cacheKey(), ctl.MenuItemIcon0().cacheKey());
    QCOMPARE(changes.last().at(0).toString(), QStringLiteral("SottoMenuMax"));
    QCOMPARE(ctl.picCache().image().height(), 68 + 32 * 3);

    ctl.setSottoMenuCorrente(3);
    ctl.setSottoMenuMax(1);
    QCOMPARE(ctl.SottoMenuCorrente(), 1);
    QCOMPARE(group->MenuItemCount(), 1);
    QCOMPARE(ctl.picCache().image().height(), 68 + 32);
    QCOMPARE(m_platform->messages.size(), 0);
}

void TestLumbraProperties::sottoMenuMaxOutOfRange()
{
    Lumbrato ctl;
    ctl.setSottoMenuMax(11);
    ctl.setSottoMenuMax(-1);
    QCOMPARE(m_platform->beeps, 2);
    QCOMPARE(m_platform->messages.at(0),
             QStringLiteral("La proprietà SottoMenuMax deve essere compresa tra 0 e 10"));
    QCOMPARE(ctl.SottoMenuMax(), 1);
    QCOMPARE(ctl.menus()->Item(1)->MenuItemCount(), 1);
}

void TestLumbraProperties::sottoMenuCorrenteRange_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("max + 1") << 4 << false;
    QTest::newRow("-1") << -1 << false;
    QTest::newRow("0") << 0 << true;
    QTest::newRow("max") << 3 << true;
}

void TestLumbraProperties::sottoMenuCorrenteRange()
{
    QFETCH(int, value);
    QFETCH(bool, accepted);
    Lumbrato ctl;
    ctl.setSottoMenuMax(3);
    ctl.setSottoMenuCorrente(2);
    ctl.setSottoMenuCorrente(value);
    QCOMPARE(ctl.SottoMenuCorrente(), accepted ? value : 2);
    QCOMPARE(m_platform->beeps, accepted ? 0 : 1);
    if (!accepted)
        QCOMPARE(m_platform->messages.at(0),
                 QStringLiteral("Il valore corrente deve essere compreso tra 0 e SottoMenuMax"));
}

void TestLumbraProperties::itemPropertiesActOnCurrentItem()
{
    Lumbrato ctl;
    ctl.setSottoMenuMax(2);
    ctl.setSottoMenuCorrente(2);
    ctl.setSottoMenuNome(QStringLiteral("Apri"));
    ctl.setSottoMenuChiave(QStringLiteral("k2"));
    ctl.setSottoMenuTag(QStringLiteral("t2"));
    VMenu *group = ctl.menus()->Item(1);
    QCOMPARE(group->MenuItemItem(2)->Caption(), QStringLiteral("Apri"));
    QCOMPARE(group->MenuItemItem(2)->Key(), QStringLiteral("k2"));
    QCOMPARE(group->MenuItemItem(2)->Tag(), QStringLiteral("t2"));
    QCOMPARE(group->MenuItemItem(1)->Key(), QString());
    // Item 0: no item, the properties read empty or the last caption.
    ctl.setSottoMenuCorrente(0);
    QCOMPARE(ctl.SottoMenuChiave(), QString());
    QVERIFY(ctl.SottoMenuIcona().isNull());
    QCOMPARE(ctl.SottoMenuNome(), QStringLiteral("Apri"));
    ctl.setSottoMenuTag(QStringLiteral("nowhere"));
    QCOMPARE(group->MenuItemItem(1)->Tag(), QString());
}

void TestLumbraProperties::keptOnlyProperties()
{
    Lumbrato ctl;
    QSignalSpy changes(&ctl, &Lumbrato::PropertyChanged);
    ctl.setProperty("WhatsThisHelpID", 42);
    ctl.setProperty("ToolTipText", QStringLiteral("suggerimento"));
    ctl.setProperty("Enabled", true);
    ctl.setProperty("ClipControls", true);
    ctl.setProperty("MousePointer", 11);
    QCOMPARE(ctl.WhatsThisHelpID(), 42);
    QCOMPARE(ctl.ToolTipText(), QStringLiteral("suggerimento"));
    QCOMPARE(ctl.Enabled(), true);
    QCOMPARE(ctl.ClipControls(), true);
    QCOMPARE(ctl.MousePointer(), 11);
    QCOMPARE(changes.size(), 5);
    QCOMPARE(changes.at(0).at(0).toString(), QStringLiteral("WhatsThisHelpID"));
    // The control's own working is not affected.
    QVERIFY(ctl.isEnabled());
    QVERIFY(ctl.toolTip().isEmpty());

    const QString file = iniPath(QStringLiteral("kept.ini"));
    {
        IniPropertyBag bag(file);
        ctl.WriteProperties(bag);
        QVERIFY(bag.sync());
    }
    Lumbrato back;
    IniPropertyBag bag(file);
    back.ReadProperties(bag);
    QCOMPARE(back.WhatsThisHelpID(), 42);
    QCOMPARE(back.ToolTipText(), QStringLiteral("suggerimento"));
    QCOMPARE(back.Enabled(), true);
    QCOMPARE(back.ClipControls(), true);
    QCOMPARE(back.MousePointer(), 11);
}

void TestLumbraProperties::designReopensOnStartupGroup()
{
    const QString file = iniPath(QStringLiteral("design.ini"));
    {
        Lumbrato ctl;
        ctl.setMenuMax(3);
        ctl.setMenuCorrente(3);
        ctl.setSottoMenuMax(4);
        ctl.setMenuNome(QStringLiteral("Strumenti"));
        ctl.setMenuCorrente(2);
        ctl.setSottoMenuMax(2);
        ctl.setSottoMenuCorrente(2);
        ctl.setSottoMenuNome(QStringLiteral("Mutuo"));
        ctl.setMenuAvvio(3);
        IniPropertyBag bag(file);
        ctl.WriteProperties(bag);
        QVERIFY(bag.sync());
        // Writing put the cursor back.
        QCOMPARE(ctl.MenuCorrente(), 2);
        QCOMPARE(ctl.SottoMenuCorrente(), 2);
    }
    auto ctl = std::make_unique<Lumbrato>();
    IniPropertyBag bag(file);
    ctl->ReadProperties(bag);
    QCOMPARE(ctl->MenuMax(), 3);
    QCOMPARE(ctl->MenuAvvio(), 3);
    QCOMPARE(ctl->MenuCorrente(), 3);
    QCOMPARE(ctl->menus()->MenuCorrente(), 3);
    QCOMPARE(ctl->MenuNome(), QStringLiteral("Strumenti"));
    QCOMPARE(ctl->SottoMenuMax(), 4);
    QCOMPARE(ctl->SottoMenuCorrente(), 1);
    QCOMPARE(ctl->menus()->Item(2)->MenuItemItem(2)->Caption(), QStringLiteral("Mutuo"));
    QCOMPARE(ctl->menus()->Item(3)->MenuItemItem(4)->Caption(), QStringLiteral("SottoMenu4"));
    QCOMPARE(ctl->picCache().image().height(), 68 + 32 * (1 + 2 + 4));
    QCOMPARE(m_platform->messages.size(), 0);
    // The first paint is static, on the start-up group.
    ctl->resize(120, 300);
    ctl->show();
    QVERIFY(QTest::qWaitForWindowExposed(ctl.get()));
    QCOMPARE(ctl->menus()->PreviousMenu(), 3);
    QCOMPARE(ctl->menus()->Item(3)->ButtonRect(), PixelRect(0, 36, 120, 54));
}

void TestLumbraProperties::keyNamesInTheIniBag()
{
    const QString file = iniPath(QStringLiteral("keys.ini"));
    {
        Lumbrato ctl;
        ctl.setSottoMenuMax(10);
        ctl.setMenuMax(2);
        ctl.setMenuNome(QStringLiteral("Primo"));
        IniPropertyBag bag(file);
        ctl.WriteProperties(bag);
        QVERIFY(bag.sync());
    }
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    QVERIFY(text.contains(QStringLiteral("[Lumbrato]")));
    QVERIFY(text.contains(QStringLiteral("SottoMenuNome110=SottoMenu10")));
    QVERIFY(text.contains(QStringLiteral("SottoMenuNome12=SottoMenu2")));
    QVERIFY(text.contains(QStringLiteral("SottoMenuMax1=10")));
    QVERIFY(text.contains(QStringLiteral("MenuMax=2")));
    QVERIFY(text.contains(QStringLiteral("MenuNome1=Primo")));
    // Values equal to their defaults are not stored.
    QVERIFY(text.contains(QStringLiteral("MenuNome2=Menu2")));
    QVERIFY(!text.contains(QStringLiteral("Enabled=")));
    QVERIFY(!text.contains(QStringLiteral("SottoMenuNome11=")));
    QVERIFY(!text.contains(QStringLiteral("SottoMenuMax2=")));
    QVERIFY(!text.contains(QStringLiteral("MenuItemIcon0")));

    Lumbrato back;
    IniPropertyBag bag(file);
    back.ReadProperties(bag);
    QCOMPARE(back.menus()->Item(1)->MenuItemCount(), 10);
    QCOMPARE(back.menus()->Item(1)->MenuItemItem(10)->Caption(), QStringLiteral("SottoMenu10"));
    QCOMPARE(back.menus()->Item(1)->MenuItemItem(1)->Caption(), QStringLiteral("SottoMenu"));
    QCOMPARE(back.menus()->Item(2)->Caption(), QStringLiteral("Menu2"));
}

void TestLumbraProperties::keysWrittenInOrderWithTheirDefaults()
{
    Lumbrato ctl;
    ctl.setSottoMenuMax(2);
    ctl.setMenuMax(2);
    RecordingBag bag;
    ctl.WriteProperties(bag);
    const QStringList item11 = {"SottoMenuIcona11", "SottoMenuNome11", "SottoMenuChiave11",
                                "SottoMenuTag11"};
    const QStringList item12 = {"SottoMenuIcona12", "SottoMenuNome12", "SottoMenuChiave12",
                                "SottoMenuTag12"};
    const QStringList item21 = {"SottoMenuIcona21", "SottoMenuNome21", "SottoMenuChiave21",
                                "SottoMenuTag21"};
    const QStringList expected = QStringList{"Enabled", "ToolTipText", "WhatsThisHelpID",
                                             "MenuMax", "MenuCorrente", "MenuAvvio",
                                             "MenuNome1", "SottoMenuMax1"}
        + item11 + item12 + QStringList{"MenuNome2", "SottoMenuMax2"} + item21
        + QStringList{"MenuItemIcon0", "WhatsThisHelpID", "ToolTipText", "Enabled",
                      "AutoRedraw", "ClipControls", "MousePointer"};
    QCOMPARE(bag.writes, expected);

    const auto &d = bag.writeDefaults;
    QCOMPARE(d.value("Enabled"), QVariant(false));
    QCOMPARE(d.value("ToolTipText").toString(), QString());
    QCOMPARE(d.value("WhatsThisHelpID"), QVariant(0));
    QCOMPARE(d.value("MenuMax"), QVariant(1));
    QCOMPARE(d.value("MenuCorrente"), QVariant(1));
    QCOMPARE(d.value("MenuAvvio"), QVariant(1));
    QCOMPARE(d.value("MenuNome2"), QVariant(QStringLiteral("Menu")));
    QCOMPARE(d.value("SottoMenuMax2"), QVariant(1));
    QVERIFY(d.value("SottoMenuIcona12").value<QPixmap>().isNull());
    QCOMPARE(d.value("SottoMenuNome12"), QVariant(QStringLiteral("SottoMenu")));
    QCOMPARE(d.value("SottoMenuChiave12").toString(), QString());
    QCOMPARE(d.value("SottoMenuTag12").toString(), QString());
    QCOMPARE(d.value("MenuItemIcon0").value<QPixmap>().cacheKey(), ctl.MenuItemIcon0().cacheKey());
    QCOMPARE(d.value("AutoRedraw"), QVariant(false));
    QCOMPARE(d.value("ClipControls"), QVariant(false));
    QCOMPARE(d.value("MousePointer"), QVariant(0));
}

void TestLumbraProperties::keysReadInOrderWithTheirDefaults()
{
    Lumbrato ctl;
    RecordingBag bag;
    ctl.ReadProperties(bag);
    const QStringList expected = {"Enabled", "ToolTipText", "WhatsThisHelpID", "MenuItemIcon0",
                                  "MenuMax", "MenuNome1", "SottoMenuMax1", "SottoMenuIcona11",
                                  "SottoMenuNome11", "SottoMenuChiave11", "SottoMenuTag11",
                                  "MenuCorrente", "MenuAvvio", "WhatsThisHelpID", "ToolTipText",
                                  "Enabled", "AutoRedraw", "ClipControls", "MousePointer"};
    QCOMPARE(bag.reads, expected);

    const auto &d = bag.readDefaults;
    QVERIFY(!d.value("MenuItemIcon0").isValid());
    QCOMPARE(d.value("MenuMax"), QVariant(1));
    QCOMPARE(d.value("MenuNome1"), QVariant(QStringLiteral("Menu")));
    QCOMPARE(d.value("SottoMenuMax1"), QVariant(1));
    QCOMPARE(d.value("SottoMenuIcona11").value<QPixmap>().cacheKey(), ctl.MenuItemIcon0().cacheKey());
    QCOMPARE(d.value("SottoMenuNome11"), QVariant(QStringLiteral("SottoMenu")));
    QCOMPARE(d.value("MenuCorrente"), QVariant(1));
    QCOMPARE(d.value("MenuAvvio"), QVariant(1));
    QCOMPARE(d.value("MousePointer"), QVariant(0));
    // A design of nothing but defaults: the new control's menu.
    QCOMPARE(ctl.MenuMax(), 1);
    QCOMPARE(ctl.MenuNome(), QStringLiteral("Menu"));
    QCOMPARE(m_platform->messages.size(), 0);
}

void TestLumbraProperties::iconsSavedByTheProbe_data()
{
    QTest::addColumn<bool>("asPictures");
    QTest::newRow("pictures") << true;
    QTest::newRow("addresses") << false;
}

void TestLumbraProperties::iconsSavedByTheProbe()
{
    QFETCH(bool, asPictures);
    const QString file = iniPath(QStringLiteral("icons%1.ini").arg(asPictures));
    const QString png = iniPath(QStringLiteral("blue.png"));
    QVERIFY(solidIcon(Qt::blue).save(png));
    {
        Lumbrato ctl;
        ctl.setHasContainerParent(asPictures);
        ctl.InitProperties();
        QCOMPARE(ctl.IconsAsPictures(), asPictures);
        ctl.setSottoMenuIcona(solidIcon(Qt::red));
        ctl.setSottoMenuPictureURL(png);
        IniPropertyBag bag(file);
        ctl.WriteProperties(bag);
        QVERIFY(bag.sync());
        QCOMPARE(bag.contains(QStringLiteral("SottoMenuIcona11")), asPictures);
        QCOMPARE(bag.contains(QStringLiteral("SottoMenuPictureURL11")), !asPictures);
    }
    Lumbrato back;
    back.setHasContainerParent(asPictures);
    IniPropertyBag bag(file);
    back.ReadProperties(bag);
    if (asPictures) {
        QCOMPARE(back.SottoMenuIcona().toImage().pixel(5, 5), qRgb(255, 0, 0));
    } else {
        QCOMPARE(back.SottoMenuPictureURL(), png);
        // The icon arrives from its address.
        QTRY_COMPARE(back.SottoMenuIcona().toImage().pixel(5, 5), qRgb(0, 0, 255));
    }
}

void TestLumbraProperties::damagedBagKeepsDefaults()
{
    const QString file = iniPath(QStringLiteral("damaged.ini"));
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[Lumbrato]\nMenuMax=due\nEnabled=forse\nSottoMenuIcona11=@ByteArray(nonsense)\n"
                "MenuAvvio=x\n");
    }
    Lumbrato ctl;
    IniPropertyBag bag(file);
    ctl.ReadProperties(bag);
    QCOMPARE(ctl.MenuMax(), 1);
    QCOMPARE(ctl.Enabled(), false);
    QCOMPARE(ctl.MenuCorrente(), 1);
    QVERIFY(!ctl.SottoMenuIcona().isNull());
    QCOMPARE(m_platform->messages.size(), 0);
}

void TestLumbraProperties::loadedItemsTakeTheDesignDefaultIcon_data()
{
    QTest::addColumn<bool>("asPictures");
    QTest::addColumn<QVariant>("firstIcon");
    QTest::newRow("icons by address") << false << QVariant();
    QTest::newRow("damaged icon of the first item")
        << true << QVariant(QByteArray("not a picture"));
}

void TestLumbraProperties::loadedItemsTakeTheDesignDefaultIcon()
{
    QFETCH(bool, asPictures);
    QFETCH(QVariant, firstIcon);
    // Every item made while a design is read carries the design's own
    // default icon, the first item of the first group as much as the others.
    QMap<QString, QVariant> values = {
        {QStringLiteral("MenuItemIcon0"), QVariant::fromValue(solidIcon(Qt::red))},
        {QStringLiteral("MenuMax"), 2},
        {QStringLiteral("SottoMenuMax1"), 2},
        {QStringLiteral("SottoMenuMax2"), 1},
    };
    if (firstIcon.isValid())
        values.insert(QStringLiteral("SottoMenuIcona11"), firstIcon);
    Lumbrato ctl;
    ctl.setHasContainerParent(asPictures);
    MapBag bag(values);
    ctl.ReadProperties(bag);
    QCOMPARE(ctl.MenuMax(), 2);
    const QList<QPair<int, int>> items = {{1, 1}, {1, 2}, {2, 1}};
    for (const auto &[n, k] : items) {
        MenuItem *item = ctl.menus()->Item(n)->MenuItemItem(k);
        QVERIFY(item);
        QCOMPARE(item->Button().toImage().pixel(5, 5), qRgb(255, 0, 0));
    }
    QCOMPARE(m_platform->messages.size(), 0);
}

void TestLumbraProperties::pictureByAddressArrivesLater()
{
    const QString png = iniPath(QStringLiteral("green.png"));
    QVERIFY(solidIcon(Qt::green).save(png));
    auto ctl = makeControl(120, 300, {1, 3}, 2);
    QVERIFY(ctl);
    ctl->setSottoMenuCorrente(3);
    ctl->setSottoMenuPictureURL(QUrl::fromLocalFile(png).toString());
    ctl->setMenuCorrente(1); // the cursor moves on before the picture arrives
    MenuItem *item = ctl->menus()->Item(2)->MenuItemItem(3);
    QTRY_COMPARE(item->Button().toImage().pixel(3, 3), qRgb(0, 255, 0));
    QCOMPARE(ctl->MenuCorrente(), 1);
    QCOMPARE(ctl->SottoMenuCorrente(), 1);
    QCOMPARE(ctl->menus()->MenuCorrente(), 1);
    // The cache was rebuilt with it: overall item 3 (1 + 2).
    QVERIFY(blockIs(ctl->picCache().image(), 0, 68 + 32 * 3, 32, 32, Qt::green));
}

void TestLumbraProperties::failedPictureReadLeavesTheIcon()
{
    Lumbrato ctl;
    const qint64 before = ctl.SottoMenuIcona().cacheKey();
    ctl.setSottoMenuPictureURL(QUrl::fromLocalFile(iniPath(QStringLiteral("missing.png"))).toString());
    ctl.setSottoMenuPictureURL(QStringLiteral("ftp://example.org/icon.png"));
    ctl.setSottoMenuPictureURL(QStringLiteral("relative/icon.png"));
    QTest::qWait(100);
    QCOMPARE(ctl.SottoMenuIcona().cacheKey(), before);
    QCOMPARE(ctl.SottoMenuPictureURL(), QStringLiteral("relative/icon.png"));
}

void TestLumbraProperties::aboutBoxIsShownModally()
{
    Lumbrato ctl;
    ctl.AboutBox();
    QCOMPARE(m_platform->modalShown, 1);
    QCOMPARE(m_platform->modalName, QStringLiteral("dlgAbout"));
    QCOMPARE(m_platform->modalTitle, QStringLiteral("Informazioni sul Controllo ActiveX Lumbrato"));
}

void TestLumbraProperties::membersCarryTheirHelpTexts()
{
    const QList<std::pair<const char *, QString>> expected = {
        {"MenuMax", "Numero massimo di menu nel controllo."},
        {"MenuCorrente", "Il menu selezionato correntemente."},
        {"MenuAvvio", "Rappresenta il primo menu visualizzato all'avvio del controllo."},
        {"MenuNome", "Nome del menu selezionato."},
        {"SottoMenuNome", "Nome del sottomenu selezionato correntemente."},
        {"SottoMenuIcona", "Icona associata alla voce di sotto menu selezionata correntemente."},
        {"SottoMenuPictureURL", "PictureURL del sottomenu selezionato correntemente."},
        {"SottoMenuChiave", "Chiave del sotto menu."},
        {"SottoMenuTag", "Dati aggiuntivi del sottomenu selezionato correntemente."},
        {"SottoMenuMax", "Numero massimo di sottomenu del menu attualmente selezionato."},
        {"SottoMenuCorrente", "SottoMenu selezionato correntemente."},
        {"WhatsThisHelpID", "Restituisce o imposta il numero di contesto associato ad un oggetto."},
        {"ToolTipText", "Restituisce o imposta il testo visualizzato quando il mouse viene "
                        "posizionato per un breve intervallo di tempo sul controllo."},
        {"Refresh", "Forza il completamento del ridisegno dell'oggetto."},
        {"Enabled", QString::fromUtf8("Restituisce o imposta un valore che determina se un "
                                      "oggetto \xc3\xa8 in grado di rispondere agli eventi "
                                      "generati dall'utente.")},
        {"ClipControls", "Determina se i metodi grafici per gli eventi Paint ridisegnano un "
                         "intero oggetto o le aree appena esposte."},
        {"AboutBox", "Informazioni sul controllo"},
        {"MousePointer", "Restituisce o imposta il tipo di puntatore del mouse visualizzato "
                         "quando il puntatore si trova su una parte specifica di un oggetto."},
    };
    const QMetaObject &mo = Lumbrato::staticMetaObject;
    for (const auto &[name, text] : expected) {
        const int i = mo.indexOfClassInfo(name);
        QVERIFY2(i >= 0, name);
        QCOMPARE(QString::fromUtf8(mo.classInfo(i).value()), text);
    }
    // SetupCache carries none.
    QCOMPARE(mo.indexOfClassInfo("SetupCache"), -1);
}

QTEST_MAIN(TestLumbraProperties)
#include "tst_lumbra_properties.moc"
