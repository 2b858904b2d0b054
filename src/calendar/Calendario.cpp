/*
 * Shows a small fixed-size window with two calendars. Clicking a date in either one writes into
 * `nrgg` the signed days from CAL1's date to Cal2's. Typing a count into `Giorni` moves Cal2 to
 * CAL1's date plus that count. All geometry is written in twips and converted to pixels. Both
 * calendars share the range primaData to ultimaData, and spostata returns an invalid date for any
 * count that would leave that range, so Cal2 only moves to a date it can show.
 */
#include "Calendario.h"

#include "CasellaGiorni.h"
#include "common/ItalianNumber.h"
#include "common/Step.h"
#include "common/Twips.h"
#include "widgets/ChildWindows.h"
#include "widgets/Pictures.h"

#include <QCalendarWidget>
#include <QLabel>

#include <cmath>

namespace {

QCalendarWidget *nuovoCalendario(const char *nome, QWidget *parent)
{
    auto *c = new QCalendarWidget(parent);
    c->setObjectName(QLatin1String(nome));
    // This is the same range that spostata checks, so a shifted date it accepts can always be
    // selected.
    c->setDateRange(Calendario::primaData(), Calendario::ultimaData());
    c->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    c->setGridVisible(false);
    return c;
}

QLabel *etichetta(const QString &testo, QWidget *parent, int left, int top, int width)
{
    auto *l = new QLabel(testo, parent);
    // Each label has the fixed height of 240 twips.
    l->setGeometry(Twips::toPixels(left), Twips::toPixels(top), Twips::toPixels(width), Twips::toPixels(240));
    return l;
}

} // namespace

Calendario::Calendario(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Calendario"));
    setWindowTitle(QStringLiteral("Calendario"));
    setWindowIcon(Pictures::icon(QStringLiteral("calendario")));
    setFixedSize(Twips::toPixels(WidthTwips), Twips::toPixels(HeightTwips));

    lblTitolo = new QLabel(QStringLiteral("Calendario"), this);
    lblTitolo->setObjectName(QStringLiteral("lblTitolo"));
    lblTitolo->setAlignment(Qt::AlignCenter);
    QFont grande = lblTitolo->font();
    grande.setBold(true);
    grande.setPointSize(grande.pointSize() + 4);
    lblTitolo->setFont(grande);
    lblTitolo->setGeometry(Twips::toPixels(120), Twips::toPixels(60), Twips::toPixels(5490), Twips::toPixels(360));

    // The calendars fill the window width less 120 twips on each side.
    const int larghezza = WidthTwips - 240;
    const int altezza = 2400;
    etichetta(QStringLiteral("Calendario 1"), this, 120, 480, larghezza);
    CAL1 = nuovoCalendario("CAL1", this);
    CAL1->setGeometry(Twips::toPixels(120), Twips::toPixels(720), Twips::toPixels(larghezza), Twips::toPixels(altezza));
    // The blocks are stacked without overlap: calendar 1 runs from 720 to 3120, where label 2
    // starts, and calendar 2 runs from 3360 to 5760, below which the day boxes begin at 5940.
    etichetta(QStringLiteral("Calendario 2"), this, 120, 3120, larghezza);
    Cal2 = nuovoCalendario("Cal2", this);
    Cal2->setGeometry(Twips::toPixels(120), Twips::toPixels(3360), Twips::toPixels(larghezza), Twips::toPixels(altezza));

    etichetta(QStringLiteral("nr.  giorni tra data 1 e data 2"), this, 120, 5940, 3000);
    nrgg = new QLabel(this);
    nrgg->setObjectName(QStringLiteral("nrgg"));
    nrgg->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    nrgg->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    nrgg->setGeometry(Twips::toPixels(1080), Twips::toPixels(6240), Twips::toPixels(1320), Twips::toPixels(330));
    etichetta(QStringLiteral("data 2 = data1 + nr giorni"), this, 3240, 5940, 2400);
    Giorni = new CasellaGiorni(this);
    Giorni->setObjectName(QStringLiteral("Giorni"));
    Giorni->setAlignment(Qt::AlignRight);
    Giorni->setGeometry(Twips::toPixels(3960), Twips::toPixels(6240), Twips::toPixels(1320), Twips::toPixels(330));

    // A click on either calendar recomputes the same difference, whichever date moved.
    connect(CAL1, &QCalendarWidget::clicked, this, &Calendario::DateClick);
    connect(Cal2, &QCalendarWidget::clicked, this, &Calendario::DateClick);
    connect(Giorni, &CasellaGiorni::cambiato, this, &Calendario::Giorni_Change);
}

QSize Calendario::sizeHint() const
{
    return QSize(Twips::toPixels(WidthTwips), Twips::toPixels(HeightTwips));
}

void Calendario::load()
{
    const QDate oggi = QDate::currentDate();
    CAL1->setSelectedDate(oggi);
    Cal2->setSelectedDate(oggi);
    // Both calendars show today, but the difference and the typed count start empty rather than 0.
    nrgg->clear();
    Giorni->clear();
    ChildWindows::closeBoxOnly(this);
    ChildWindows::show(this);
}

void Calendario::DateClick()
{
    // The result is negative when Cal2 lies before CAL1: a CAL1 on the 10th and a Cal2 on the 3rd
    // give −7.
    nrgg->setText(QString::number(CAL1->selectedDate().daysTo(Cal2->selectedDate())));
}

QDate Calendario::spostata(const QDate &data1, const QString &testo)
{
    double giorni = 0;
    // An exponent beyond any number is beyond any date too.
    if (!Step::run([&] { giorni = ItalianNumber::leading(testo); }))
        return {};
    // Truncation is toward zero: 2,9 becomes 2 and −2,9 becomes −2.
    giorni = std::trunc(giorni);
    const double distanza = double(primaData().daysTo(ultimaData()));
    // Counts that are not finite, or larger than the whole range, are rejected before the cast to
    // qint64. A converted out-of-range or non-finite double would be undefined.
    if (!data1.isValid() || !std::isfinite(giorni) || std::abs(giorni) > distanza)
        return {};
    const QDate d = data1.addDays(qint64(giorni));
    // A count within the range's span can still leave the range from a date near one end, so the
    // result is checked again.
    if (d < primaData() || d > ultimaData())
        return {};
    return d;
}

void Calendario::Giorni_Change()
{
    // A date the calendars cannot show leaves date 2 where it is; nrgg keeps
    // its text until the next date click.
    const QDate d = spostata(CAL1->selectedDate(), Giorni->testo());
    if (d.isValid())
        Cal2->setSelectedDate(d);
}
