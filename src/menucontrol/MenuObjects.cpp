#include "MenuObjects.h"

#include "Lumbrato.h"
#include "PageDrawing.h"

#include <QLineEdit>
#include <QPainter>

MenuObjects::MenuObjects(QWidget *parent) : PropertyPage(QStringLiteral("Sotto Menu"), parent)
{
    setObjectName(QStringLiteral("MenuObjects"));
    m_txtMenuCaption = addTextBox("txtMenuCaption", "lblMenuCaption",
                                  QStringLiteral("Nome del Menu:"), 180, 450, 1590, 330);
    m_txtMenuItemCur = addTextBox("txtMenuItemCur", "lblMenuItemCur",
                                  QStringLiteral("Sotto Menu corrente:"), 180, 1125, 690, 330);
    m_txtMenuItemsMax = addTextBox("txtMenuItemsMax", "lblMenuItemsMax",
                                   QStringLiteral("Numero massimo di sottoMenu"), 180, 1845, 690,
                                   330);
}

void MenuObjects::SelectionChanged()
{
    Lumbrato *c = firstControl();
    if (!c)
        return;
    m_txtMenuItemsMax->setText(QString::number(c->SottoMenuMax()));
    m_txtMenuItemCur->setText(QString::number(c->SottoMenuCorrente()));
    m_txtMenuCaption->setText(c->MenuNome());
}

void MenuObjects::ApplyChanges()
{
    Lumbrato *c = firstControl();
    if (!c)
        return;
    int v = 0;
    if (number(m_txtMenuItemsMax, v))
        c->setSottoMenuMax(v);
    if (number(m_txtMenuItemCur, v))
        c->setSottoMenuCorrente(v);
    c->setMenuNome(m_txtMenuCaption->text());
}

void MenuObjects::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    PageDrawing::verticalDivider(p, px(2670), 8, height() - 8);
    const int left = px(2670) + 12;
    const int w = 84;
    const int textLeft = left + w + 14;
    const int textWidth = width() - textLeft - 4;
    PageDrawing::header(p, QRect(left, 16, w, 18), QStringLiteral("Menu 1"));
    PageDrawing::header(p, QRect(left, height() - 34, w, 18), QStringLiteral("Menu 2"));
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawLine(left, 34, left, height() - 34);
    p.drawLine(left + w, 34, left + w, height() - 34);
    const QStringList items = {QStringLiteral("SottoMenu 1"), QStringLiteral("SottoMenu 2"),
                               QStringLiteral("SottoMenu n")};
    for (int i = 0; i < items.size(); ++i) {
        const int y = 44 + i * 58;
        p.fillRect(QRect(left + w / 2 - 10, y, 20, 20), Qt::white);
        p.setPen(Qt::black);
        p.drawRect(QRect(left + w / 2 - 10, y, 19, 19));
        p.drawText(QRect(left, y + 22, w, 14), Qt::AlignCenter, items.at(i));
    }
    PageDrawing::pointer(p, QRect(textLeft, 10, textWidth, 30), QStringLiteral("Nome del Menu"),
                         QPoint(left + w - 4, 25));
    PageDrawing::pointer(p, QRect(textLeft, 98, textWidth, 30), QStringLiteral("SottoMenu corrente"),
                         QPoint(left + w / 2 + 11, 112));
    PageDrawing::pointer(p, QRect(textLeft, 156, textWidth, 30),
                         QStringLiteral("Numero massimo di SottoMenu"),
                         QPoint(left + w / 2 + 11, 170));
}
