/*
 * Builds the "Menu principali" property page. Its text boxes for the current group, the group
 * count and the start-up group are each tied to a number accessor of Lumbrato. paintEvent draws a
 * diagram of stacked headers that points out the current group and the last one.
 */
#include "Menues.h"

#include "Lumbrato.h"
#include "PageDrawing.h"

#include <QLineEdit>
#include <QPainter>

Menues::Menues(QWidget *parent) : PropertyPage(QStringLiteral("Menu principali"), parent)
{
    setObjectName(QStringLiteral("Menues"));
    QLineEdit *txtMenuCur = addTextBox("txtMenuCur", "lblMenuCur",
                                       QStringLiteral("Menu Corrente:"), 180, 450, 690, 330);
    QLineEdit *txtMenusMax = addTextBox("txtMenusMax", "lblMenusMax",
                                        QStringLiteral("Numero massimo di menu:"), 180, 1125, 690,
                                        330);
    QLineEdit *txtMenuStartup = addTextBox("txtMenuStartup", "lblMenuStartup",
                                           QStringLiteral("Menu di avvio:"), 180, 1845, 690, 330);
    // The count before the current group, so that the current group is
    // the one in its box even when a lower count moved it.
    tieNumber(txtMenuStartup, &Lumbrato::MenuAvvio, &Lumbrato::setMenuAvvio);
    tieNumber(txtMenusMax, &Lumbrato::MenuMax, &Lumbrato::setMenuMax);
    tieNumber(txtMenuCur, &Lumbrato::MenuCorrente, &Lumbrato::setMenuCorrente);
}

void Menues::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const PageDrawing::Diagram d = PageDrawing::diagram(p, px(2400), 14, 96, size());
    const auto [left, w, textLeft, textWidth] = d;
    // The two top headers touch: "Menu 2" starts at 24 + 18 = 42, so the column sides begin at 60.
    PageDrawing::header(p, QRect(left, 24, w, 18), QStringLiteral("Menu 1"));
    PageDrawing::header(p, QRect(left, 42, w, 18), QStringLiteral("Menu 2"));
    PageDrawing::header(p, QRect(left, height() - 60, w, 18), QStringLiteral("Menu n"));
    PageDrawing::columnSides(p, d, 60, height() - 60);
    // The pointers aim at the middle of the "Menu 2" header (42 + 9 = 51) and of the last header
    // (height - 60 + 9 = height - 51), 4 pixels inside the column's right edge.
    PageDrawing::pointer(p, QRect(textLeft, 36, textWidth, 30), QStringLiteral("Menu corrente"),
                         QPoint(left + w - 4, 51));
    PageDrawing::pointer(p, QRect(textLeft, height() - 66, textWidth, 30),
                         QStringLiteral("Numero massimo di Menu"),
                         QPoint(left + w - 4, height() - 51));
}
