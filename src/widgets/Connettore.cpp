#include "Connettore.h"

#include <QPainter>

Connettore::Connettore(const QString &nome, const QList<QWidget *> &da, QWidget *a, QWidget *parent)
    : QWidget(parent), a_(a)
{
    setObjectName(nome);
    for (QWidget *w : da)
        da_.append(w);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

int Connettore::centro(const QWidget *w) const
{
    return mapFrom(parentWidget(), w->geometry().center()).y();
}

void Connettore::paintEvent(QPaintEvent *)
{
    if (!a_ || !parentWidget())
        return;
    QPainter p(this);
    p.setPen(QPen(palette().color(QPalette::WindowText), 1));
    const int meta = width() / 2;
    const int ya = centro(a_);
    int alto = ya;
    int basso = ya;
    for (const auto &w : da_) {
        if (!w)
            continue;
        const int y = centro(w);
        p.drawLine(0, y, meta, y);
        alto = std::min(alto, y);
        basso = std::max(basso, y);
    }
    p.drawLine(meta, alto, meta, basso);
    p.drawLine(meta, ya, width(), ya);
}
