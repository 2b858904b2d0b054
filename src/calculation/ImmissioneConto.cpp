/*
 * Turns what is typed on the current-account tab into the values the formulas use. Amounts are
 * reformatted in the amount pattern, the day base comes from the start date's year, and the period
 * buttons set the dates in the year of the year list. It also gives the days of the period and the
 * average debt. Both giorniEIndebitamento (with the computed days) and uscitaGiorni (with the
 * typed days) reach the average debt through the same helper, which also copies it into `fido` and
 * `Acc` when the average debt is the credit line.
 */
#include "ImmissioneConto.h"

#include "ContoCorrenteDati.h"
#include "common/Arith.h"
#include "common/ItalianNumber.h"
#include "common/NumberFormat.h"
#include "common/Step.h"
#include "common/StepFailure.h"
#include "shell/MainModule.h"

#include <QDate>

QString ImmissioneConto::formattaImporto(const QString &testo, const QString &formatoImporti)
{
    const auto valore = ItalianNumber::tryRead(testo);
    // When tryRead finds no number the optional is empty, and the text comes back untouched.
    return valore ? NumberFormat::format(*valore, formatoImporti) : testo;
}

namespace {

QString base(bool bisestile)
{
    return bisestile ? QStringLiteral("36600") : QStringLiteral("36500");
}

} // namespace

QString ImmissioneConto::baseGiorni(const QDate &dal)
{
    if (!dal.isValid())
        throw StepFailure("no date");
    // The leap-year test uses the start date's own year, not the year selected in the list.
    return base(MainModule::Bisestile(dal.year()));
}

namespace {

// A date written "dd/mm/" followed by the year list's text, as the date
// picker reads it.
QDate data(const QString &giornoMese, const QString &anno)
{
    // The year list's entries carry a leading blank, hence the trim: "01/04/" with " 2011" becomes
    // "01/04/2011".
    const QDate d = QDate::fromString(giornoMese + anno.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        throw StepFailure("not a date");
    return d;
}

// The average debt over `giorni` days, and the credit line when the average
// debt is chosen as the credit line; nothing changes when it cannot be
// computed.
void indebitamento(ContoCorrenteDati &d, double giorni, const QString &formatoImporti)
{
    Step::run([&] {
        // Average debt is debit numbers over days: 3.650.000 over 365 days gives 10.000 in the
        // amount pattern.
        d.IndMedio = NumberFormat::format(Arith::div(ItalianNumber::read(d.NumeriD), giorni), formatoImporti);
        if (d.indebitamentoMedio) {
            d.fido = d.IndMedio;
            d.Acc = d.IndMedio;
        }
    });
}

} // namespace

void ImmissioneConto::impostaPeriodo(ContoCorrenteDati &d, Periodo periodo, const QString &anno)
{
    if (anno.trimmed().isEmpty())
        return;
    // Both tables follow the order of Periodo: four quarters, two halves, then the whole year.
    // Index 4, PrimoSemestre, runs from 01/01 to 30/06, so a new enum value needs an entry in both
    // tables at the same position.
    static const char *const inizio[] = {"01/01/", "01/04/", "01/07/", "01/10/", "01/01/", "01/07/", "01/01/"};
    static const char *const fine[] = {"31/03/", "30/06/", "30/09/", "31/12/", "30/06/", "31/12/", "31/12/"};
    const auto i = std::size_t(periodo);
    // Start and end are separate steps, so a failed start date leaves the end date to be tried on
    // its own.
    Step::run([&] { d.dal = data(QLatin1String(inizio[i]), anno); });
    Step::run([&] { d.al = data(QLatin1String(fine[i]), anno); });
}

void ImmissioneConto::giorniEIndebitamento(ContoCorrenteDati &d, const QString &formatoImporti)
{
    qint16 giorni = 0;
    Step::run([&] {
        if (!d.dal.isValid() || !d.al.isValid())
            throw StepFailure("no date");
        // The added day counts both ends: 01/01/2011 to 31/03/2011 is daysTo 89, so 90 days.
        giorni = Arith::toInt16(double(d.dal.daysTo(d.al)) + 1);
        d.Giorni = QString::number(giorni);
    });
    if (!d.NumeriD.trimmed().isEmpty())
        indebitamento(d, giorni, formatoImporti);
}

void ImmissioneConto::uscitaGiorni(ContoCorrenteDati &d, const QString &formatoImporti)
{
    // The check is a text comparison, so only the exact text "0" is skipped.
    if (d.Giorni == QLatin1String("0") || d.NumeriD.trimmed().isEmpty())
        return;
    Step::run([&] { indebitamento(d, ItalianNumber::count(d.Giorni), formatoImporti); });
}
