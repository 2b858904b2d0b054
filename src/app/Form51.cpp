#include "Form51.h"

#include "widgets/ChildWindows.h"
#include "widgets/Pictures.h"
#include "common/Twips.h"

#include <QLabel>
#include <QVBoxLayout>

Form51::Form51(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form51"));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    const QSize inner(Twips::toPixels(WidthTwips), Twips::toPixels(HeightTwips));
    setFixedSize(inner);

    auto *box = new QVBoxLayout(this);
    const int margin = Twips::toPixels(300);
    box->setContentsMargins(margin, margin, margin, margin);
    box->setSpacing(Twips::toPixels(200));

    const int logoSide = inner.width() - 2 * margin;
    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAlignment(Qt::AlignCenter);
    Picture1->setPixmap(Pictures::pixmap(QStringLiteral("logo"), QSize(logoSide, logoSide)));
    box->addWidget(Picture1, 1);

    Picture2 = new QLabel(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setAlignment(Qt::AlignCenter);
    Picture2->setPixmap(Pictures::pixmap(QStringLiteral("titolo"), QSize(logoSide, logoSide * 100 / 340)));
    box->addWidget(Picture2);
}

void Form51::load()
{
    ChildWindows::place(this, [](QSize main, QSize own) {
        return QPoint((main.width() - own.width()) / 2, (main.height() - own.height() - Twips::toPixels(2000)) / 2);
    });
    ChildWindows::show(this);
}

void Form51::centra()
{
    ChildWindows::place(this, [](QSize main, QSize own) {
        return QPoint((main.width() - own.width()) / 2, (main.height() - own.height()) / 2);
    });
}
