#include "IntestazioneElenco.h"

#include <QFontMetricsF>
#include <QListWidget>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace {

// The heading is drawn no smaller than this, even when its groups then
// touch.
constexpr double PuntiMinimi = 5.0;

} // namespace

IntestazioneElenco::IntestazioneElenco(const QString &testo, QWidget *parent) : QLabel(testo, parent)
{
    setTextFormat(Qt::PlainText);
}

void IntestazioneElenco::setElenco(QListWidget *elenco, const QList<ElencoTassi::Colonna> &colonne)
{
    elenco_ = elenco;
    colonne_ = colonne;
    if (elenco)
        connect(elenco->horizontalScrollBar(), &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
    update();
}

QStringList IntestazioneElenco::gruppi() const
{
    static const QRegularExpression separatore(QStringLiteral("\\s{2,}"));
    return text().trimmed().split(separatore, Qt::SkipEmptyParts);
}

double IntestazioneElenco::ascissa(int colonna) const
{
    if (!elenco_)
        return 0;
    // The listing draws an item's text from the item's left edge plus the
    // style's text margin; the first item's edge follows the sideways
    // scrolling.
    const QWidget *vista = elenco_->viewport();
    int sinistra = -elenco_->horizontalScrollBar()->value();
    if (elenco_->count() > 0)
        sinistra = elenco_->visualItemRect(elenco_->item(0)).left();
    const int margine = elenco_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, elenco_) + 1;
    const QPoint origine = mapFrom(window(), vista->mapTo(window(), QPoint(sinistra + margine, 0)));
    const QFontMetricsF fm(elenco_->font());
    return origine.x() + fm.horizontalAdvance(QString(colonna, QLatin1Char('0')));
}

QList<QRect> IntestazioneElenco::disponi(const QFont &f) const
{
    const QFontMetricsF fm(f);
    const QStringList g = gruppi();
    const qsizetype n = std::min(g.size(), colonne_.size());
    const double spazio = std::max(2.0, fm.horizontalAdvance(QLatin1Char(' ')));

    // Each group centred over its column; groups that would then touch are
    // pushed apart, as little as the ones around them allow: a run of
    // touching groups is packed with a blank between them and placed where
    // its groups stand, on the whole, nearest their columns.
    struct Blocco
    {
        qsizetype primo;
        qsizetype ultimo;
        double x;        // left edge of the run
        double larghezza;
        double scarti;   // sum over its groups of (ideal left edge - place in the run)
    };
    QList<double> larghezze;
    QList<double> ideali;
    for (qsizetype i = 0; i < n; ++i) {
        const ElencoTassi::Colonna &c = colonne_.at(i);
        const double centro = (ascissa(c.primo) + ascissa(c.primo + c.lunghezza)) / 2;
        larghezze.append(std::ceil(fm.horizontalAdvance(g.at(i))));
        ideali.append(centro - larghezze.last() / 2);
    }
    QList<Blocco> blocchi;
    for (qsizetype i = 0; i < n; ++i) {
        Blocco b{i, i, ideali.at(i), larghezze.at(i), ideali.at(i)};
        while (!blocchi.isEmpty() && blocchi.last().x + blocchi.last().larghezza + spazio > b.x) {
            const Blocco a = blocchi.takeLast();
            // b's groups now stand after a's run and a blank.
            const double spostamento = a.larghezza + spazio;
            const double scarti = a.scarti + b.scarti - spostamento * double(b.ultimo - b.primo + 1);
            const qsizetype quanti = b.ultimo - a.primo + 1;
            b = Blocco{a.primo, b.ultimo, scarti / double(quanti), a.larghezza + spazio + b.larghezza, scarti};
        }
        blocchi.append(b);
    }

    QList<QRect> r;
    for (const Blocco &b : std::as_const(blocchi)) {
        double x = std::clamp(b.x, 0.0, std::max(0.0, width() - b.larghezza));
        for (qsizetype i = b.primo; i <= b.ultimo; ++i) {
            r.append(QRect(int(std::lround(x)), 0, int(larghezze.at(i)), height()));
            x += larghezze.at(i) + spazio;
        }
    }
    return r;
}

bool IntestazioneElenco::stanno(const QList<QRect> &r, const QFont &f) const
{
    // Side by side with a blank between them, inside the heading, and each
    // centred over some point of its own column.
    const int spazio = std::max(2, int(std::floor(QFontMetricsF(f).horizontalAdvance(QLatin1Char(' ')))));
    for (qsizetype i = 0; i < r.size(); ++i) {
        const ElencoTassi::Colonna &c = colonne_.at(i);
        const double centro = r.at(i).left() + r.at(i).width() / 2.0;
        if (centro < ascissa(c.primo) || centro > ascissa(c.primo + c.lunghezza))
            return false;
        if (r.at(i).left() < 0 || r.at(i).right() >= width())
            return false;
        if (i > 0 && r.at(i).left() - r.at(i - 1).right() - 1 < spazio)
            return false;
    }
    return true;
}

QFont IntestazioneElenco::carattere() const
{
    QFont f = font();
    while (!stanno(disponi(f), f) && f.pointSizeF() - 0.5 >= PuntiMinimi)
        f.setPointSizeF(f.pointSizeF() - 0.5);
    return f;
}

QList<QRect> IntestazioneElenco::riquadri() const
{
    return disponi(carattere());
}

void IntestazioneElenco::paintEvent(QPaintEvent *event)
{
    if (!elenco_ || colonne_.isEmpty()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter p(this);
    const QFont f = carattere();
    p.setFont(f);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    const QStringList g = gruppi();
    const QList<QRect> r = disponi(f);
    for (qsizetype i = 0; i < r.size(); ++i)
        p.drawText(r.at(i), Qt::AlignLeft | Qt::AlignVCenter, g.at(i));
}
