#include "Menues.h"

#include "Lumbrato.h"
#include "PageDrawing.h"

#include <QLineEdit>
#include <QPainter>

Menues::Menues(QWidget *parent) : PropertyPage(QStringLiteral("Menu principali"), parent)
{
    setObjectName(QStringLiteral("Menues"));
    m_txtMenuCur = addTextBox("txtMenuCur", "lblMenuCur", QStringLiteral("Menu Corrente:"), 180,
                              450, 690, 330);
    m_txtMenusMax = addTextBox("txtMenusMax", "lblMenusMax",
                               QStringLiteral("Numero massimo di menu:"), 180, 1125, 690, 330);
    m_txtMenuStartup = addTextBox("txtMenuStartup", "lblMenuStartup",
                                  QStringLiteral("Menu di avvio:"), 180, 1845, 690, 330);
}

void Menues::SelectionChanged()
{
    Lumbrato *c = firstControl();
    if (!c)
        return;
    m_txtMenuStartup->setText(QString::number(c->MenuAvvio()));
    m_txtMenusMax->setText(QString::number(c->MenuMax()));
    m_txtMenuCur->setText(QString::number(c->MenuCorrente()));
}

void Menues::ApplyChanges()
{
    Lumbrato *c = firstControl();
    if (!c)
        return;
    int v = 0;
    if (number(m_txtMenuStartup, v))
        c->setMenuAvvio(v);
    if (number(m_txtMenusMax, v))
        c->setMenuMax(v);
    if (number(m_txtMenuCur, v))
        c->setMenuCorrente(v);
}

void Menues::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    PageDrawing::verticalDivider(p, px(2400), 8, height() - 8);
    const int left = px(2400) + 14;
    const int w = 96;
    const int textLeft = left + w + 14;
    const int textWidth = width() - textLeft - 4;
    PageDrawing::header(p, QRect(left, 24, w, 18), QStringLiteral("Menu 1"));
    PageDrawing::header(p, QRect(left, 42, w, 18), QStringLiteral("Menu 2"));
    PageDrawing::header(p, QRect(left, height() - 60, w, 18), QStringLiteral("Menu n"));
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawLine(left, 60, left, height() - 60);
    p.drawLine(left + w, 60, left + w, height() - 60);
    PageDrawing::pointer(p, QRect(textLeft, 36, textWidth, 30), QStringLiteral("Menu corrente"),
                         QPoint(left + w - 4, 51));
    PageDrawing::pointer(p, QRect(textLeft, height() - 66, textWidth, 30),
                         QStringLiteral("Numero massimo di Menu"),
                         QPoint(left + w - 4, height() - 51));
}
