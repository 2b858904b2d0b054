/*
 * Draws each report-button picture in code on a 24 by 24 transparent pixmap and returns it as an
 * icon. One painter draws in blue with antialiasing. A switch on the type draws the shapes, using
 * three helpers: an arrow, the lines of a list, and a cross. Red is set for the part of a picture
 * that marks the action.
 */
#include "IconeReport.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>
#include <cmath>

namespace {

// Side in pixels of every picture; all coordinates below assume a 24 by 24 square running from 0
// to 24.
constexpr int Lato = 24;

// Draws a shaft from `da` to `a` and a head at `a`, with both strokes of the head going back 5
// pixels along the shaft and 4 pixels to either side.
void freccia(QPainter &p, QPointF da, QPointF a)
{
    p.drawLine(da, a);
    const QPointF d = a - da;
    // The length is at least 1, so an arrow whose ends coincide divides by 1 rather than by zero.
    const double len = std::max(1.0, std::hypot(d.x(), d.y()));
    const QPointF u = d / len;
    // n is u turned a quarter turn. For (12,3) to (12,21): u = (0,1) and n = (-1,0), so the head
    // strokes end at (8,16) and (16,16).
    const QPointF n(-u.y(), u.x());
    p.drawLine(a, a - u * 5 + n * 4);
    p.drawLine(a, a - u * 5 - n * 4);
}

// Lines of text in a list, the picture all report buttons start from.
void lista(QPainter &p, double x, double larghezza)
{
    // Four lines at heights 5, 10, 15 and 20 pixels.
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(x, 5 + i * 5), QPointF(x + larghezza, 5 + i * 5));
}

// Two strokes crossing at `centro`, each `braccio` long on either side of
// it: an x, or a + when not `diagonale`.
void croce(QPainter &p, QPointF centro, double braccio, bool diagonale)
{
    if (diagonale) {
        p.drawLine(centro + QPointF(-braccio, -braccio), centro + QPointF(braccio, braccio));
        p.drawLine(centro + QPointF(braccio, -braccio), centro + QPointF(-braccio, braccio));
    } else {
        p.drawLine(centro + QPointF(0, -braccio), centro + QPointF(0, braccio));
        p.drawLine(centro + QPointF(-braccio, 0), centro + QPointF(braccio, 0));
    }
}

} // namespace

QIcon IconeReport::icona(Tipo tipo)
{
    QPixmap pm(Lato, Lato);
    pm.fill(Qt::transparent);
    // The painter must finish (end) before the pixmap is turned into an icon, so it stays open
    // only until the end of this function.
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor blu(0, 0, 128);
    const QColor rosso(176, 0, 0);
    QPen penna(blu, 1.8);
    p.setPen(penna);
    // Each picture starts with the blue pen set above. Where a case changes the pen, the change
    // holds only for the strokes after it.
    switch (tipo) {
    case Tipo::Rimetti:
        lista(p, 12, 9);
        p.setPen(QPen(rosso, 1.8));
        freccia(p, QPointF(3, 4), QPointF(3, 13));
        freccia(p, QPointF(3, 13), QPointF(10, 13));
        break;
    case Tipo::Giu:
        freccia(p, QPointF(12, 3), QPointF(12, 21));
        break;
    case Tipo::Su:
        freccia(p, QPointF(12, 21), QPointF(12, 3));
        break;
    case Tipo::InTesta:
        p.drawLine(QPointF(3, 3), QPointF(21, 3));
        freccia(p, QPointF(12, 21), QPointF(12, 7));
        break;
    case Tipo::InFondo:
        p.drawLine(QPointF(3, 21), QPointF(21, 21));
        freccia(p, QPointF(12, 3), QPointF(12, 17));
        break;
    case Tipo::SuSelezione:
        lista(p, 13, 8);
        p.setPen(QPen(rosso, 1.8));
        freccia(p, QPointF(2, 15), QPointF(10, 15));
        break;
    case Tipo::Pulisci:
        lista(p, 4, 16);
        p.setPen(QPen(rosso, 2.2));
        croce(p, QPointF(12, 12), 8, true);
        break;
    case Tipo::Salva:
        p.drawRect(QRectF(3, 3, 18, 18));
        p.fillRect(QRectF(7, 3, 10, 6), blu);
        p.drawRect(QRectF(6, 13, 12, 8));
        break;
    case Tipo::Carica: {
        QPainterPath cartella;
        cartella.moveTo(2, 6);
        cartella.lineTo(9, 6);
        cartella.lineTo(11, 8);
        cartella.lineTo(22, 8);
        cartella.lineTo(22, 20);
        cartella.lineTo(2, 20);
        cartella.closeSubpath();
        p.drawPath(cartella);
        break;
    }
    case Tipo::Stampa:
        p.drawRect(QRectF(7, 2, 10, 7));
        p.drawRect(QRectF(2, 9, 20, 9));
        p.drawRect(QRectF(7, 15, 10, 7));
        break;
    case Tipo::Nuova:
        p.drawRect(QRectF(4, 2, 13, 18));
        p.setPen(QPen(rosso, 2));
        croce(p, QPointF(18, 18), 5, false);
        break;
    case Tipo::Chiudi:
        p.drawRect(QRectF(5, 2, 12, 20));
        p.setPen(QPen(rosso, 1.8));
        freccia(p, QPointF(11, 12), QPointF(22, 12));
        break;
    }
    // Ends painting so that every stroke is in the pixmap before QIcon takes it.
    p.end();
    return QIcon(pm);
}
