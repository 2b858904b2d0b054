/*
 * Builds a fixed-size about box by hand, with labels at absolute pixel rectangles sized from twip
 * measures. A grey copy lies beneath the red title as a shadow. The dialog's event filter catches
 * mouse releases on the two link labels and opens the mail and web addresses through the platform
 * layer. The OK button accepts the dialog, which is centred on the free area of the primary
 * screen.
 */
#include "dlgAbout.h"

#include "LumbraPictures.h"
#include "LumbraPlatform.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

namespace {

// Twips to pixels at the usual 15 twips a pixel.
constexpr int px(int twips)
{
    // Integer division truncates: 4545 twips give 303 pixels and 2880 give 192.
    return twips / 15;
}

QLabel *label(QWidget *parent, const char *name, const QString &text, const QRect &r)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(r);
    return l;
}

} // namespace

QString dlgAbout::mailAddress()
{
    return QStringLiteral("lumbra@example.org");
}

QString dlgAbout::webAddress()
{
    return QStringLiteral("https://www.example.org/lumbra");
}

dlgAbout::dlgAbout(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgAbout"));
    setWindowTitle(QStringLiteral("Informazioni sul Controllo ActiveX Lumbrato"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setWindowIcon(QIcon(LumbraPictures::controlIcon()));
    // This is set before any label is placed, because the centred labels and the OK button take
    // their size and position from width() and height().
    setFixedSize(px(4545), px(2880));

    auto *icon = label(this, "imgIcon", QString(), QRect(12, 12, 32, 32));
    icon->setPixmap(windowIcon().pixmap(32, 32));

    QFont title(QStringLiteral("Arial Black"), 18);
    title.setBold(true);
    // The shadow is made first and sits 2 pixels left of and above the title; siblings created
    // later paint on top, so the red text covers it.
    auto *shadow = label(this, "lblTitoloOmbra", QStringLiteral("Lumbrato"), QRect(58, 6, 220, 34));
    shadow->setFont(title);
    shadow->setStyleSheet(QStringLiteral("color: #808080"));
    auto *name = label(this, "lblTitolo", QStringLiteral("Lumbrato"), QRect(60, 8, 220, 34));
    name->setFont(title);
    name->setStyleSheet(QStringLiteral("color: #c00000"));

    auto *version = label(this, "lblVersione", QStringLiteral("Controllo ActiveX - Versione 1.0"),
                          QRect(60, 44, 230, 18));
    QFont bold = version->font();
    bold.setBold(true);
    version->setFont(bold);

    auto *purpose = label(this, "lblDescrizione",
                          QStringLiteral("Menu verticale a gruppi con icone scorrevoli."),
                          QRect(8, 68, width() - 16, 18));
    purpose->setAlignment(Qt::AlignHCenter);
    label(this, "lblCrediti", QStringLiteral("Realizzato dagli sviluppatori di VRN."),
          QRect(8, 88, width() - 16, 18))
        ->setAlignment(Qt::AlignHCenter);

    label(this, "lblEtichettaEmail", QStringLiteral("E-mail:"), QRect(12, 112, 80, 18));
    label(this, "lblEtichettaSito", QStringLiteral("Sito Internet:"), QRect(12, 132, 80, 18));
    QFont link = bold;
    link.setUnderline(true);
    m_mail = label(this, "lblEmail", mailAddress(), QRect(96, 112, 200, 18));
    // Shows the address without its scheme, as host followed by path; a click still opens the full
    // address.
    m_web = label(this, "lblSito", QUrl(webAddress()).host() + QUrl(webAddress()).path(),
                  QRect(96, 132, 200, 18));
    for (QLabel *l : {m_mail, m_web}) {
        l->setFont(link);
        l->setStyleSheet(QStringLiteral("color: #0000ff"));
        l->setCursor(Qt::PointingHandCursor);
        // Mouse events on the label reach eventFilter below first.
        l->installEventFilter(this);
    }

    auto *ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    // Centred at the bottom: with the 303 by 192 size, x is 111 and y is 158.
    ok->setGeometry(width() / 2 - 40, height() - 34, 80, 26);
    ok->setDefault(true);
    ok->setAutoDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    // When there is no primary screen this is skipped, and the window system places the dialog.
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - rect().center());
    }
}

bool dlgAbout::eventFilter(QObject *watched, QEvent *event)
{
    // Only a left-button release on either link is consumed; every other event goes on to the
    // label as usual.
    if (event->type() == QEvent::MouseButtonRelease) {
        auto *me = static_cast<QMouseEvent *>(event);
        if (me->button() == Qt::LeftButton) {
            if (watched == m_mail) {
                LumbraPlatform::instance()->openUrl(QUrl(QStringLiteral("mailto:") + mailAddress()));
                return true;
            }
            if (watched == m_web) {
                LumbraPlatform::instance()->openUrl(QUrl(webAddress()));
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}
