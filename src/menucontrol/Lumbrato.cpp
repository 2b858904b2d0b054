/*
 * Implements the vertical menu control on top of Menus and VMenu. Most per-item properties act on
 * the item chosen by m_MenuCorrente and m_SottoMenuCorrente. Code that walks many groups or items
 * (setMenuMax, setSottoMenuMax, ReadProperties, WriteProperties, pictureReadDone) moves these two
 * indices, calls the single-item setters, and then restores them. Menus paints onto picMenu,
 * SetupCache fills picCache with the header face and every item's icon, and paintEvent copies
 * picMenu to the screen. m_Initializing holds back drawing while a design is built or read. Mouse
 * events go to Menus::MouseProcess, and a click on an item raises MenuItemClick.
 */
#include "Lumbrato.h"

#include "EdgePainter.h"
#include "LumbraPictures.h"
#include "LumbraPlatform.h"
#include "MenuItem.h"
#include "Menus.h"
#include "PropertyBag.h"
#include "SystemColours.h"
#include "VMenu.h"
#include "dlgAbout.h"

#include <QDir>
#include <QMouseEvent>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>
#include <QPointer>
#include <QUrl>

namespace {

const QString kTitle = QStringLiteral("Lumbrato");
constexpr int kButtonHeight = 18;

// Values read back from a property bag; false when the stored value is
// not of the wanted kind, and the property is then left alone.
bool asInt(const QVariant &v, int &out)
{
    // Any value that QVariant converts to int is taken, so numeric text such as "3" read back from
    // an INI file is also accepted.
    bool ok = false;
    const int i = v.toInt(&ok);
    if (ok)
        out = i;
    return ok;
}

bool asBool(const QVariant &v, bool &out)
{
    if (v.metaType().id() == QMetaType::Bool) {
        out = v.toBool();
        return true;
    }
    // A non-bool value is matched as text: "true", "1" or "-1" give true, and "false" or "0" give
    // false. Case and surrounding spaces do not matter, and any other text is refused.
    const QString s = v.toString().trimmed().toLower();
    if (s == QLatin1String("true") || s == QLatin1String("1") || s == QLatin1String("-1")) {
        out = true;
        return true;
    }
    if (s == QLatin1String("false") || s == QLatin1String("0")) {
        out = false;
        return true;
    }
    return false;
}

bool asPicture(const QVariant &v, QPixmap &out)
{
    // An invalid or empty stored value means no picture. It yields a null pixmap and counts as
    // read.
    if (!v.isValid()) {
        out = QPixmap();
        return true;
    }
    if (v.metaType().id() == QMetaType::QPixmap) {
        out = v.value<QPixmap>();
        return true;
    }
    if (v.metaType().id() == QMetaType::QByteArray) {
        const QByteArray data = v.toByteArray();
        if (data.isEmpty()) {
            out = QPixmap();
            return true;
        }
        QPixmap pic;
        // Bytes that do not decode as an image leave `out` unchanged and report failure.
        if (!pic.loadFromData(data))
            return false;
        out = pic;
        return true;
    }
    return false;
}

// Joins the name and the number with no separator, for example "MenuNome" and 2 give "MenuNome2".
QString groupKey(const char *name, int n)
{
    return QLatin1String(name) + QString::number(n);
}

// Joins the group and item numbers directly: "SottoMenuNome", 2 and 10 give "SottoMenuNome210".
QString itemKey(const char *name, int n, int k)
{
    return QLatin1String(name) + QString::number(n) + QString::number(k);
}

} // namespace

Lumbrato::Lumbrato(QWidget *parent)
    : QWidget(parent), m_menus(std::make_unique<Menus>())
{
    setObjectName(QStringLiteral("Lumbrato"));
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_imgUp = LumbraPictures::upArrow();
    m_imgDown = LumbraPictures::downArrow();
    m_picMenu.setFont(font());
    // Menus' step handler redraws the screen at once from picMenu; showMenuImage guards against
    // being re-entered from paintEvent.
    m_picMenu.setStepHandler([this] { showMenuImage(); });
    m_picMenu.resize(width(), height());
    m_menus->setMenu(&m_picMenu);
    m_menus->setCache(&m_picCache);
    m_menus->setButtonHeight(kButtonHeight);
    // Must come last, because it uses the menu model and both picture boxes wired up above.
    InitProperties();
}

Lumbrato::~Lumbrato() = default;

QSize Lumbrato::sizeHint() const
{
    return QSize(120, 300);
}

VMenu *Lumbrato::currentGroup() const
{
    return m_menus->Item(m_MenuCorrente);
}

MenuItem *Lumbrato::currentItem() const
{
    VMenu *group = currentGroup();
    // Null when the current group does not exist, for example after MenuMax is set to 0.
    return group ? group->MenuItemItem(m_SottoMenuCorrente) : nullptr;
}

template <class V>
V Lumbrato::itemValue(V (MenuItem::*get)() const) const
{
    MenuItem *item = currentItem();
    return item ? (item->*get)() : V();
}

template <class V>
void Lumbrato::setItemValue(void (MenuItem::*set)(const V &), const V &v)
{
    if (MenuItem *item = currentItem())
        (item->*set)(v);
}

template <class V>
void Lumbrato::keep(V &field, const V &v, const char *name)
{
    field = v;
    emit PropertyChanged(QLatin1String(name));
}

void Lumbrato::refuse(const QString &text)
{
    // Beeps, then shows the message. Callers return without changing the property.
    LumbraPlatform::instance()->beep();
    LumbraPlatform::instance()->message(this, kTitle, text);
}

// ---- properties ----------------------------------------------------------

void Lumbrato::setMenuMax(int v)
{
    if (v < 0 || v > 6) {
        refuse(QStringLiteral("La proprietà MenuMax deve essere compresa tra 0 e 6"));
        return;
    }
    const int m = m_MenuMax;
    if (v > m) {
        // makeGroup names the current group, so the index is moved to each new group in turn and
        // restored afterwards. Going from 1 to 3 creates Menu2 and Menu3, and the current group
        // stays 1.
        const int saved = m_MenuCorrente;
        for (int n = m + 1; n <= v; ++n) {
            m_MenuCorrente = n;
            makeGroup(n);
        }
        m_MenuCorrente = saved;
    } else if (v < m) {
        // Groups are deleted from the highest number down. If the current group was removed, the
        // new highest group becomes current. Going from 4 to 2 with current 3 leaves current 2.
        for (int n = m; n >= v + 1; --n) {
            m_menus->Delete(n);
            if (v < m_MenuCorrente)
                setMenuCorrente(v);
        }
    }
    m_MenuMax = v;
    m_menus->setNumberOfMenusChanged(true);
    // The cache is rebuilt because the number of items, and so the cache height, has changed.
    SetupCache();
    paintControl();
    emit PropertyChanged(QStringLiteral("MenuMax"));
}

void Lumbrato::makeGroup(int n)
{
    // Precondition: m_MenuCorrente must equal n, because setMenuNome captions the current group.
    m_menus->Add(QString(), n, &m_picMenu);
    setMenuNome(QStringLiteral("Menu") + QString::number(n));
    VMenu *group = m_menus->Item(n);
    if (!group)
        return;
    group->setUpBitmap(m_imgUp);
    group->setDownBitmap(m_imgDown);
    group->setImageCache(&m_picCache);
    // Every new group starts with one item that carries the default icon m_MenuItemIcon0.
    group->AddMenuItem(QStringLiteral("SottoMenu"), 1, m_MenuItemIcon0);
}

void Lumbrato::setMenuCorrente(int v)
{
    // Ignored while a downloaded picture is being applied, so that the borrowed indices stay put
    // until pictureReadDone restores them.
    if (m_ApplyingDownload)
        return;
    m_MenuCorrente = v;
    // Changing the group always makes its first item current, and takes the group's item count and
    // caption.
    m_SottoMenuCorrente = 1;
    m_menus->setMenuCorrente(v);
    if (VMenu *group = m_menus->Item(v)) {
        m_SottoMenuMax = group->MenuItemCount();
        setMenuNome(group->Caption());
    }
    emit PropertyChanged(QStringLiteral("MenuCorrente"));
}

void Lumbrato::setMenuAvvio(int v)
{
    keep(m_MenuAvvio, v, "MenuAvvio");
}

void Lumbrato::setMenuNome(const QString &s)
{
    m_MenuNome = s;
    m_menus->setCaption(m_MenuCorrente, s);
    paintControl();
    emit PropertyChanged(QStringLiteral("MenuNome"));
}

QString Lumbrato::SottoMenuNome() const
{
    // Refreshes the cached name from the item when there is one. With no current item, the last
    // name set or read is returned.
    if (MenuItem *item = currentItem())
        m_SottoMenuNome = item->Caption();
    return m_SottoMenuNome;
}

void Lumbrato::setSottoMenuNome(const QString &s)
{
    setItemValue(&MenuItem::setCaption, s);
    m_SottoMenuNome = s;
    // While the design is being built or read, the clear and repaint are skipped and done once at
    // the end.
    if (!m_Initializing) {
        m_picMenu.Cls();
        paintControl();
    }
    emit PropertyChanged(QStringLiteral("SottoMenuNome"));
}

QPixmap Lumbrato::SottoMenuIcona() const
{
    return itemValue(&MenuItem::Button);
}

void Lumbrato::setSottoMenuIcona(const QPixmap &pic)
{
    setItemValue(&MenuItem::setButton, pic);
    if (!m_Initializing) {
        // The cache holds every item's icon, so a new icon needs the whole cache rebuilt.
        SetupCache();
        paintControl();
    }
    emit PropertyChanged(QStringLiteral("SottoMenuIcona"));
}

QString Lumbrato::SottoMenuPictureURL() const
{
    return itemValue(&MenuItem::PictureURL);
}

void Lumbrato::setSottoMenuPictureURL(const QString &s)
{
    setItemValue(&MenuItem::setPictureURL, s);
    // The download is keyed by group and item number joined together, because the current item may
    // differ by the time the reply arrives.
    startPictureRead(s, QString::number(m_MenuCorrente) + QString::number(m_SottoMenuCorrente));
    emit PropertyChanged(QStringLiteral("SottoMenuPictureURL"));
}

QString Lumbrato::SottoMenuChiave() const
{
    return itemValue(&MenuItem::Key);
}

void Lumbrato::setSottoMenuChiave(const QString &s)
{
    setItemValue(&MenuItem::setKey, s);
    emit PropertyChanged(QStringLiteral("SottoMenuChiave"));
}

QString Lumbrato::SottoMenuTag() const
{
    return itemValue(&MenuItem::Tag);
}

void Lumbrato::setSottoMenuTag(const QString &s)
{
    setItemValue(&MenuItem::setTag, s);
    emit PropertyChanged(QStringLiteral("SottoMenuTag"));
}

void Lumbrato::setSottoMenuMax(int v)
{
    if (v < 0 || v > 10) {
        refuse(QStringLiteral("La proprietà SottoMenuMax deve essere compresa tra 0 e 10"));
        return;
    }
    const int m = m_SottoMenuMax;
    const int s = m_SottoMenuCorrente;
    if (v > m) {
        // New items are added to the current group at the end. Each is named through
        // setSottoMenuNome while it is made current.
        for (int k = m + 1; k <= v; ++k) {
            m_SottoMenuCorrente = k;
            if (VMenu *group = currentGroup())
                group->AddMenuItem(QStringLiteral("SottoMenu"), k, m_MenuItemIcon0);
            setSottoMenuNome(QStringLiteral("SottoMenu") + QString::number(k));
        }
        m_SottoMenuCorrente = s;
    } else if (v < m) {
        for (int k = m; k >= v + 1; --k) {
            if (VMenu *group = currentGroup())
                group->DeleteMenuItem(k);
        }
        // Keeps the current item within range: with 5 items and item 4 current, setting 2 makes
        // item 2 current.
        m_SottoMenuCorrente = v < s ? v : s;
    }
    m_SottoMenuMax = v;
    SetupCache();
    paintControl();
    emit PropertyChanged(QStringLiteral("SottoMenuMax"));
}

void Lumbrato::setSottoMenuCorrente(int v)
{
    if (m_ApplyingDownload)
        return;
    // Zero is accepted, as the bottom of the range.
    if (v > m_SottoMenuMax || v < 0) {
        refuse(QStringLiteral("Il valore corrente deve essere compreso tra 0 e SottoMenuMax"));
        return;
    }
    m_SottoMenuCorrente = v;
    emit PropertyChanged(QStringLiteral("SottoMenuCorrente"));
}

void Lumbrato::setWhatsThisHelpID(int v)
{
    keep(m_WhatsThisHelpID, v, "WhatsThisHelpID");
}

void Lumbrato::setToolTipText(const QString &s)
{
    keep(m_ToolTipText, s, "ToolTipText");
}

void Lumbrato::setEnabledProperty(bool b)
{
    keep(m_Enabled, b, "Enabled");
}

void Lumbrato::setClipControls(bool b)
{
    keep(m_ClipControls, b, "ClipControls");
}

void Lumbrato::setMousePointer(int v)
{
    // A 16-bit value: anything wider is not taken.
    if (v < -32768 || v > 32767)
        return;
    keep(m_MousePointer, static_cast<short>(v), "MousePointer");
}

// ---- methods -------------------------------------------------------------

void Lumbrato::drawHeaderButton()
{
    m_picCache.drawEdge(PixelRect(0, 0, m_picCache.ScaleWidth(), kButtonHeight),
                        EdgePainter::Raised, EdgePainter::AllSides | EdgePainter::Middle);
}

void Lumbrato::SetupCache()
{
    // The cache is cleared to the button-shadow colour.
    m_picCache.setBackColor(SystemColours::buttonShadow());
    const int total = m_menus->TotalMenuItems();
    // A new size clears the cache to its background.
    m_picCache.resize(m_picMenu.ScaleWidth(), 68 + 32 * total);
    drawHeaderButton();
    int g = 0;
    for (int j = 1; j <= m_menus->Count(); ++j) {
        VMenu *group = m_menus->Item(j);
        // `g` counts items across all groups, so each icon gets its own 32-pixel row. The third
        // item overall (g = 2) goes at y 68 + 64 = 132.
        for (int i = 1; i <= group->MenuItemCount(); ++i) {
            if (MenuItem *item = group->MenuItemItem(i))
                m_picCache.drawPicture(item->Button(), 0, 68 + 32 * g, 32, 32);
            ++g;
        }
    }
}

void Lumbrato::Refresh()
{
    paintControl();
}

void Lumbrato::AboutBox()
{
    dlgAbout box(this);
    LumbraPlatform::instance()->execModal(&box);
}

void Lumbrato::InitDefaultIcon()
{
    if (m_MenuItemIcon0.isNull())
        m_MenuItemIcon0 = LumbraPictures::defaultIcon();
}

// ---- design --------------------------------------------------------------

void Lumbrato::InitProperties()
{
    // Set first so that the setters below change the model without drawing. It is cleared before
    // the function returns.
    m_Initializing = true;
    m_IconsAsPictures = HasContainerParent();
    m_menus->setButtonHeight(kButtonHeight);
    m_Enabled = false;
    m_ToolTipText.clear();
    m_WhatsThisHelpID = 0;
    m_MenuNome = QStringLiteral("Menu");
    m_SottoMenuNome = QStringLiteral("SottoMenu");
    m_SottoMenuCorrente = 1;
    m_SottoMenuMax = 1;
    // Needed before setMenuMax(1), because makeGroup gives the first item this icon.
    InitDefaultIcon();
    m_picCache.setBackColor(SystemColours::buttonShadow());
    m_picCache.resize(m_picMenu.ScaleWidth(), 69);
    m_picMenu.setBackColor(SystemColours::buttonShadow());
    // Since m_MenuMax starts at 0 in a new control, this creates group 1 with one item.
    setMenuMax(1);
    setMenuCorrente(1);
    // setMenuAvvio only stores the value; it does not change the current group.
    setMenuAvvio(1);
    m_WhatsThisHelpID = 0;
    m_ToolTipText.clear();
    m_Enabled = false;
    m_AutoRedraw = false;
    m_ClipControls = false;
    SetupCache();
    m_Initializing = false;
    m_MousePointer = 0;
}

void Lumbrato::ReadProperties(PropertyBag &bag)
{
    // Each reader calls `apply` only when the stored value has the right kind. A value of the
    // wrong kind leaves the property as it was.
    auto readInt = [&bag](const QString &key, int def, auto apply) {
        int v = def;
        if (asInt(bag.ReadProperty(key, def), v))
            apply(v);
    };
    auto readText = [&bag](const QString &key, const QString &def, auto apply) {
        const QVariant v = bag.ReadProperty(key, def);
        if (v.canConvert<QString>())
            apply(v.toString());
    };
    auto readBool = [&bag](const QString &key, bool def, auto apply) {
        bool v = def;
        if (asBool(bag.ReadProperty(key, def), v))
            apply(v);
    };
    auto readEnabled = [&] {
        readBool(QStringLiteral("Enabled"), false, [this](bool b) { m_Enabled = b; });
    };
    auto readToolTipText = [&] {
        readText(QStringLiteral("ToolTipText"), QString(), [this](const QString &s) { m_ToolTipText = s; });
    };
    auto readWhatsThisHelpID = [&] {
        readInt(QStringLiteral("WhatsThisHelpID"), 0, [this](int v) { m_WhatsThisHelpID = v; });
    };

    m_Initializing = true;
    m_IconsAsPictures = HasContainerParent();
    m_picMenu.setBackColor(SystemColours::buttonShadow());

    readEnabled();
    readToolTipText();
    readWhatsThisHelpID();
    m_SottoMenuCorrente = 1;
    m_SottoMenuMax = 1;

    // The icon in use is kept before it is replaced. The loop below can then find items whose
    // button is still that same pixmap, compared by cacheKey.
    const QPixmap oldIcon0 = m_MenuItemIcon0;
    QPixmap icon0;
    if (asPicture(bag.ReadProperty(QStringLiteral("MenuItemIcon0"), QVariant()), icon0))
        m_MenuItemIcon0 = icon0;
    InitDefaultIcon();
    // The items this control was made with carry the new control's default
    // icon; an item of the design is made with the design's own.
    for (int n = 1; n <= m_menus->Count(); ++n) {
        VMenu *group = m_menus->Item(n);
        for (int k = 1; k <= group->MenuItemCount(); ++k) {
            MenuItem *item = group->MenuItemItem(k);
            if (item && item->Button().cacheKey() == oldIcon0.cacheKey())
                item->setButton(m_MenuItemIcon0);
        }
    }

    m_picCache.setBackColor(SystemColours::buttonShadow());
    m_picCache.resize(width(), 69);
    m_menus->setButtonHeight(kButtonHeight);

    readInt(QStringLiteral("MenuMax"), 1, [this](int v) { setMenuMax(v); });

    // Each group is made current so that its name and item count are read into it. Setting
    // SottoMenuMax adds or removes items there.
    for (int n = 1; n <= m_MenuMax; ++n) {
        setMenuCorrente(n);
        readText(groupKey("MenuNome", n), QStringLiteral("Menu"),
                 [this](const QString &s) { setMenuNome(s); });
        readInt(groupKey("SottoMenuMax", n), 1, [this](int v) { setSottoMenuMax(v); });
        const int before = m_SottoMenuCorrente;
        VMenu *group = m_menus->Item(n);
        const int count = group ? group->MenuItemCount() : 0;
        for (int k = 1; k <= count; ++k) {
            // The item setters act on the current item, so the index walks each item and is
            // restored after the group.
            m_SottoMenuCorrente = k;
            // The same host answer that chose pictures or addresses when writing decides which key
            // is read here.
            if (m_IconsAsPictures) {
                QPixmap pic = m_MenuItemIcon0;
                if (asPicture(bag.ReadProperty(itemKey("SottoMenuIcona", n, k),
                                               QVariant::fromValue(m_MenuItemIcon0)),
                              pic))
                    setSottoMenuIcona(pic);
            } else {
                readText(itemKey("SottoMenuPictureURL", n, k), QString(),
                         [this](const QString &s) { setSottoMenuPictureURL(s); });
            }
            readText(itemKey("SottoMenuNome", n, k), QStringLiteral("SottoMenu"),
                     [this](const QString &s) { setSottoMenuNome(s); });
            readText(itemKey("SottoMenuChiave", n, k), QString(),
                     [this](const QString &s) { setSottoMenuChiave(s); });
            readText(itemKey("SottoMenuTag", n, k), QString(),
                     [this](const QString &s) { setSottoMenuTag(s); });
        }
        m_SottoMenuCorrente = before;
    }

    // Set directly, without the setter, so no group change or repaint happens here.
    // setMenuCorrente(m_MenuAvvio) below sets the group that is current at the end.
    readInt(QStringLiteral("MenuCorrente"), 1, [this](int v) { m_MenuCorrente = v; });
    // A group without items has no first item to make current; asking for
    // it would only bring up the range message while the design is read.
    if (m_SottoMenuMax >= 1)
        setSottoMenuCorrente(1);
    readInt(QStringLiteral("MenuAvvio"), 1, [this](int v) { setMenuAvvio(v); });
    setMenuCorrente(m_MenuAvvio);

    // The three kept properties once more, in the opposite order.
    readWhatsThisHelpID();
    readToolTipText();
    readEnabled();
    readBool(QStringLiteral("AutoRedraw"), false, [this](bool b) { m_AutoRedraw = b; });
    readBool(QStringLiteral("ClipControls"), false, [this](bool b) { m_ClipControls = b; });

    // Built once, after every item's icon is read, while drawing is still held back.
    SetupCache();
    m_Initializing = false;
    // A MousePointer outside the 16-bit range is ignored silently, as setMousePointer does.
    readInt(QStringLiteral("MousePointer"), 0, [this](int v) {
        if (v >= -32768 && v <= 32767)
            m_MousePointer = static_cast<short>(v);
    });
}

void Lumbrato::WriteProperties(PropertyBag &bag)
{
    auto writeEnabled = [&] { bag.WriteProperty(QStringLiteral("Enabled"), m_Enabled, false); };
    auto writeToolTipText = [&] {
        bag.WriteProperty(QStringLiteral("ToolTipText"), m_ToolTipText, QString());
    };
    auto writeWhatsThisHelpID = [&] {
        bag.WriteProperty(QStringLiteral("WhatsThisHelpID"), m_WhatsThisHelpID, 0);
    };
    writeEnabled();
    writeToolTipText();
    writeWhatsThisHelpID();
    bag.WriteProperty(QStringLiteral("MenuMax"), m_MenuMax, 1);
    bag.WriteProperty(QStringLiteral("MenuCorrente"), m_MenuCorrente, 1);
    bag.WriteProperty(QStringLiteral("MenuAvvio"), m_MenuAvvio, 1);

    // The item getters read the current item, so both indices walk each group and item and are
    // restored after the loop.
    const int savedMenu = m_MenuCorrente;
    const int savedItem = m_SottoMenuCorrente;
    for (int n = 1; n <= m_MenuMax; ++n) {
        m_MenuCorrente = n;
        VMenu *group = m_menus->Item(n);
        // A missing group writes nothing, so its keys keep whatever the bag held before.
        if (!group)
            continue;
        bag.WriteProperty(groupKey("MenuNome", n), group->Caption(), QStringLiteral("Menu"));
        const int count = group->MenuItemCount();
        // The group's real item count is written, not the cached m_SottoMenuMax, which only
        // reflects the current group.
        bag.WriteProperty(groupKey("SottoMenuMax", n), count, 1);
        for (int k = 1; k <= count; ++k) {
            m_SottoMenuCorrente = k;
            if (m_IconsAsPictures)
                bag.WriteProperty(itemKey("SottoMenuIcona", n, k),
                                  QVariant::fromValue(SottoMenuIcona()),
                                  QVariant::fromValue(QPixmap()));
            else
                bag.WriteProperty(itemKey("SottoMenuPictureURL", n, k), SottoMenuPictureURL(),
                                  QString());
            bag.WriteProperty(itemKey("SottoMenuNome", n, k), SottoMenuNome(),
                              QStringLiteral("SottoMenu"));
            bag.WriteProperty(itemKey("SottoMenuChiave", n, k), SottoMenuChiave(), QString());
            bag.WriteProperty(itemKey("SottoMenuTag", n, k), SottoMenuTag(), QString());
        }
    }
    m_MenuCorrente = savedMenu;
    m_SottoMenuCorrente = savedItem;

    bag.WriteProperty(QStringLiteral("MenuItemIcon0"), QVariant::fromValue(m_MenuItemIcon0),
                      QVariant::fromValue(m_MenuItemIcon0));
    // The three kept properties once more, in the opposite order.
    writeWhatsThisHelpID();
    writeToolTipText();
    writeEnabled();
    bag.WriteProperty(QStringLiteral("AutoRedraw"), m_AutoRedraw, false);
    bag.WriteProperty(QStringLiteral("ClipControls"), m_ClipControls, false);
    bag.WriteProperty(QStringLiteral("MousePointer"), static_cast<int>(m_MousePointer), 0);
}

// ---- pictures given by address -------------------------------------------

void Lumbrato::startPictureRead(const QString &address, const QString &name)
{
    const QString text = address.trimmed();
    if (text.isEmpty())
        return;
    QUrl url(text);
    // Text with no scheme, or an absolute path, is taken as a file path. A relative path is
    // ignored. An absolute path is checked first because a Windows drive letter would otherwise be
    // read as a scheme.
    if (url.scheme().isEmpty() || QDir::isAbsolutePath(text)) {
        if (!QDir::isAbsolutePath(text))
            return;
        url = QUrl::fromLocalFile(text);
    }
    const QString scheme = url.scheme().toLower();
    // Only local files and web addresses are read.
    if (!url.isValid() || (scheme != QLatin1String("file") && scheme != QLatin1String("http")
                           && scheme != QLatin1String("https")))
        return;
    // Made on the first request and parented to the control, so it lives as long as the control.
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    QNetworkReply *reply = m_network->get(QNetworkRequest(url));
    if (!reply)
        return;
    // The reply and the item key are captured, so the result goes to the item the request was made
    // for.
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, name] { pictureReadDone(reply, name); });
}

void Lumbrato::pictureReadDone(QNetworkReply *reply, const QString &name)
{
    // Scheduled first, so the reply is freed on every path below, including the early returns.
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError)
        return;
    QPixmap pic;
    if (!pic.loadFromData(reply->readAll()))
        return;
    m_ApplyingDownload = true;
    const int savedMenu = m_MenuCorrente;
    const int savedItem = m_SottoMenuCorrente;
    // The key is group then item digits. "210" gives group 2 and item 10. Group numbers never
    // exceed 6, so the first digit alone is the group.
    m_MenuCorrente = name.left(1).toInt();
    m_SottoMenuCorrente = name.mid(1).toInt();
    setSottoMenuIcona(pic);
    m_MenuCorrente = savedMenu;
    m_SottoMenuCorrente = savedItem;
    m_ApplyingDownload = false;
}

// ---- drawing -------------------------------------------------------------

void Lumbrato::paintControl()
{
    // Nothing is drawn while a design is built or read, or while picMenu is hidden.
    if (m_Initializing || !m_picMenu.Visible())
        return;
    m_menus->Paint();
    showMenuImage();
}

void Lumbrato::showMenuImage()
{
    // repaint is synchronous, so this guard keeps it from being called again from inside
    // paintEvent, for example through the step handler.
    if (m_painting || !isVisible())
        return;
    // Tells paintEvent only to copy picMenu as it stands, without clearing and repainting the
    // menu.
    m_showOnly = true;
    repaint();
    m_showOnly = false;
}

void Lumbrato::paintEvent(QPaintEvent *)
{
    // Marks that painting is in progress, so showMenuImage calls made during Menus::Paint return
    // at once.
    m_painting = true;
    // An exposed control is drawn again on a clean background, as the menu
    // has always been; a request to show the image as it stands is not.
    if (!m_showOnly && !m_Initializing && m_picMenu.Visible()) {
        m_picMenu.Cls();
        m_menus->Paint();
    }
    QPainter p(this);
    p.drawImage(0, 0, m_picMenu.image());
    m_painting = false;
}

void Lumbrato::resizeEvent(QResizeEvent *)
{
    // picMenu takes the control's size, and the cache is rebuilt to match it.
    m_picMenu.setFont(font());
    m_picMenu.resize(width(), height());
    // The cache follows the new width; every icon keeps its row.
    SetupCache();
}

// ---- mouse ---------------------------------------------------------------

void Lumbrato::menuPress(int x, int y)
{
    int hitType = 0;
    const int result = m_menus->MouseProcess(-1, x, y, hitType);
    // Only a hit of type 1 with a positive result changes the current group, to the number
    // returned.
    if (hitType == 1 && result > 0)
        setMenuCorrente(result);
}

void Lumbrato::menuMove(int x, int y)
{
    int hitType = 0;
    m_menus->MouseProcess(0, x, y, hitType);
}

void Lumbrato::menuRelease(int x, int y)
{
    int hitType = 0;
    const int result = m_menus->MouseProcess(1, x, y, hitType);
    if (hitType == 2 && result > 0) {
        // The image is brought up to date before the click is reported, so the handler sees the
        // menu as it now is.
        menuMove(x, y);
        showMenuImage();
        // The handler may destroy the control, so nothing further is touched if it has gone.
        QPointer<Lumbrato> alive(this);
        int item = result;
        // Sent by reference: a group number the handler writes goes straight into m_MenuCorrente.
        // The copy in `item` keeps the handler from reaching the result.
        emit MenuItemClick(m_MenuCorrente, item);
        if (!alive)
            return;
        // After the handler, a move to the corner is sent to the menu.
        menuMove(0, 0);
    }
}

void Lumbrato::mousePressEvent(QMouseEvent *event)
{
    // Only the left button works the menu. Other buttons are ignored, on both press and release.
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint p = event->position().toPoint();
    menuPress(p.x(), p.y());
    showMenuImage();
}

void Lumbrato::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    menuMove(p.x(), p.y());
    showMenuImage();
}

void Lumbrato::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Checked again after menuRelease, because the click handler may have destroyed the control.
    QPointer<Lumbrato> alive(this);
    const QPoint p = event->position().toPoint();
    menuRelease(p.x(), p.y());
    if (alive)
        showMenuImage();
}

void Lumbrato::mouseDoubleClickEvent(QMouseEvent *)
{
    // The second click of a double click is a press at the pointer's place.
    const QPoint p = mapFromGlobal(LumbraPlatform::instance()->cursorPos());
    menuPress(p.x(), p.y());
    showMenuImage();
}
