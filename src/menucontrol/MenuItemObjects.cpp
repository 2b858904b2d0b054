/*
 * Builds the property page that edits the current sub-menu item's caption, icon, key and tag, with
 * a product panel below a divider. Each text box is tied to a pair of Lumbrato accessors, and the
 * icon to a pair of lambdas. Through these ties the PropertyPage base fills the widgets from the
 * control and writes them back on apply. The icon is held in m_picture. Both loading and browse go
 * through setPicture, which also refreshes the 32 × 32 preview, and browse marks the page changed.
 */
#include "MenuItemObjects.h"

#include "LumbraPictures.h"
#include "LumbraPlatform.h"
#include "Lumbrato.h"
#include "PageDrawing.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

MenuItemObjects::MenuItemObjects(QWidget *parent)
    : PropertyPage(QStringLiteral("Oggetti del Sotto Menu"), parent)
{
    setObjectName(QStringLiteral("MenuItemObjects"));
    m_txtMenuItemCaption = addTextBox("txtMenuItemCaption", "lblMenuItemCaption",
                                      QStringLiteral("Nome sotto Menu:"), 90, 370, 1830, 330);
    addLabel("Label1", QStringLiteral("Icona del sotto Menu:"), 180, 1095, 2200, 240);
    m_imgPicture = new QLabel(this);
    m_imgPicture->setObjectName(QStringLiteral("imgPicture"));
    // Only the origin goes through px(); the preview stays 32 pixels square, the size of a menu
    // icon.
    m_imgPicture->setGeometry(px(180), px(1350), 32, 32);
    m_cmdBrowse = new QPushButton(QStringLiteral("Seleziona..."), this);
    m_cmdBrowse->setObjectName(QStringLiteral("cmdBrowse"));
    m_cmdBrowse->setGeometry(px(990), px(1395), px(1365), px(375));
    m_cmdBrowse->setFocusPolicy(Qt::StrongFocus);
    connect(m_cmdBrowse, &QPushButton::clicked, this, &MenuItemObjects::browse);
    QLineEdit *txtMenuItemKey = addTextBox("txtMenuItemKey", "lblMenuItemKey",
                                           QStringLiteral("Chiave sotto Menu:"), 3240, 345, 1830,
                                           330);
    QLineEdit *txtMenuItemTag = addTextBox("txtMenuItemTag", "lblMenuItemTag",
                                           QStringLiteral("Tag sotto Menu:"), 3240, 1155, 1830,
                                           330);
    tieText(m_txtMenuItemCaption, &Lumbrato::SottoMenuNome, &Lumbrato::setSottoMenuNome);
    // Applying writes back the icon the page holds, chosen or as it was read.
    tie([this](Lumbrato &c) { setPicture(c.SottoMenuIcona()); },
        [this](Lumbrato &c) { c.setSottoMenuIcona(m_picture); });
    tieText(txtMenuItemKey, &Lumbrato::SottoMenuChiave, &Lumbrato::setSottoMenuChiave);
    tieText(txtMenuItemTag, &Lumbrato::SottoMenuTag, &Lumbrato::setSottoMenuTag);

    // The product panel under the divider.
    auto *icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("imgProdotto"));
    icon->setPixmap(LumbraPictures::controlIcon());
    icon->setGeometry(px(180), px(2400), 32, 32);
    auto *name = addLabel("lblProdotto", QStringLiteral("Lumbrato"), 900, 2280, 2400, 330);
    // The product name's font is copied from the label and then enlarged and bolded, so its other
    // font settings stay as they are.
    QFont f = name->font();
    f.setPointSize(12);
    f.setBold(true);
    name->setFont(f);
    name->setStyleSheet(QStringLiteral("color: #0000ff"));
    addLabel("lblVersione", QStringLiteral("Controllo ActiveX - Versione 1.0"), 900, 2640, 4000,
             240);
    addLabel("lblCrediti", QStringLiteral("Realizzato dagli sviluppatori di VRN."), 900, 2900,
             4800, 240);
}

void MenuItemObjects::setPicture(const QPixmap &pic)
{
    m_picture = pic;
    // m_picture keeps the icon at its own size for apply, and only the preview is scaled to 32 ×
    // 32. A null icon clears the preview.
    m_imgPicture->setPixmap(pic.isNull() ? QPixmap() : pic.scaled(32, 32));
}

void MenuItemObjects::browse()
{
    // The dialog is opened through the platform layer, filtered to .ico files and starting in the
    // current directory.
    const QString file = LumbraPlatform::instance()->openFileName(
        m_txtMenuItemCaption, QStringLiteral("Seleziona icona"),
        QStringLiteral("File icona (*.ico)"), QDir::currentPath(), QStringLiteral("ico"));
    // An empty name means nothing was chosen, so the page stays unchanged.
    if (file.isEmpty())
        return;
    QPixmap pic;
    if (pic.load(file))
        setPicture(pic);
    // Any chosen file marks the page changed, even when QPixmap cannot load it and the held icon
    // stays as it was.
    setChanged(true);
}

void MenuItemObjects::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The divider at px(2145) lies between the fields and the product panel, which starts at
    // px(2280). It runs 4 pixels in from each side.
    PageDrawing::horizontalDivider(p, px(2145), 4, width() - 4);
}
