/*
 * Builds the "Sotto Menu" property page: three text boxes tied to the Lumbrato group caption, item
 * count and current item. paintEvent draws a column with a header at each end and three item
 * placeholders between them. Labelled pointers run from the page text to the first header and to
 * the second and third placeholders.
 */
#include "MenuObjects.h"

#include "Lumbrato.h"
#include "PageDrawing.h"

#include <QLineEdit>
#include <QPainter>

MenuObjects::MenuObjects(QWidget *parent) : PropertyPage(QStringLiteral("Sotto Menu"), parent)
{
    setObjectName(QStringLiteral("MenuObjects"));
    QLineEdit *txtMenuCaption = addTextBox("txtMenuCaption", "lblMenuCaption",
                                           QStringLiteral("Nome del Menu:"), 180, 450, 1590, 330);
    QLineEdit *txtMenuItemCur = addTextBox("txtMenuItemCur", "lblMenuItemCur",
                                           QStringLiteral("Sotto Menu corrente:"), 180, 1125, 690,
                                           330);
    QLineEdit *txtMenuItemsMax = addTextBox("txtMenuItemsMax", "lblMenuItemsMax",
                                            QStringLiteral("Numero massimo di sottoMenu"), 180,
                                            1845, 690, 330);
    // The count before the current item, so that the current item is
    // measured against the new count; the caption renames the group that
    // is current then.
    tieNumber(txtMenuItemsMax, &Lumbrato::SottoMenuMax, &Lumbrato::setSottoMenuMax);
    tieNumber(txtMenuItemCur, &Lumbrato::SottoMenuCorrente, &Lumbrato::setSottoMenuCorrente);
    tieText(txtMenuCaption, &Lumbrato::MenuNome, &Lumbrato::setMenuNome);
}

void MenuObjects::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // diagram sets the column and text areas from the page size and px(2670). The column sides run
    // between the headers, from 34 rows down to 34 rows above the bottom.
    const PageDrawing::Diagram d = PageDrawing::diagram(p, px(2670), 12, 84, size());
    const auto [left, w, textLeft, textWidth] = d;
    PageDrawing::header(p, QRect(left, 16, w, 18), QStringLiteral("Menu 1"));
    PageDrawing::header(p, QRect(left, height() - 34, w, 18), QStringLiteral("Menu 2"));
    PageDrawing::columnSides(p, d, 34, height() - 34);
    const QStringList items = {QStringLiteral("SottoMenu 1"), QStringLiteral("SottoMenu 2"),
                               QStringLiteral("SottoMenu n")};
    for (int i = 0; i < items.size(); ++i) {
        // Placeholders sit 58 rows apart from y = 44, at 44, 102 and 160.
        const int y = 44 + i * 58;
        // drawRect outlines one pixel beyond its size, so 19 frames the same 20 × 20 square that
        // is filled white.
        p.fillRect(QRect(left + w / 2 - 10, y, 20, 20), Qt::white);
        p.setPen(Qt::black);
        p.drawRect(QRect(left + w / 2 - 10, y, 19, 19));
        // Each label goes 2 rows under its square, centred across the column.
        p.drawText(QRect(left, y + 22, w, 14), Qt::AlignCenter, items.at(i));
    }
    // Each pointer aims at the middle of its target: the first header's right end at 16 + 9 = 25,
    // and the right sides of the second and third placeholders at 102 + 10 = 112 and 160 + 10 =
    // 170.
    PageDrawing::pointer(p, QRect(textLeft, 10, textWidth, 30), QStringLiteral("Nome del Menu"),
                         QPoint(left + w - 4, 25));
    PageDrawing::pointer(p, QRect(textLeft, 98, textWidth, 30), QStringLiteral("SottoMenu corrente"),
                         QPoint(left + w / 2 + 11, 112));
    PageDrawing::pointer(p, QRect(textLeft, 156, textWidth, 30),
                         QStringLiteral("Numero massimo di SottoMenu"),
                         QPoint(left + w / 2 + 11, 170));
}
