/*
 * Builds the report text from the boxes of ContoCorrenteDati as they stand: RigaReport gives one
 * fixed-width row that starts with the quarter code, and Riepilogo gives the lines of the printed
 * summary. Each box goes through formatta, which reuses the input side's amount formatting, so
 * text that is not a number passes through. Rates use fixed three-decimal patterns. commissione
 * picks the commission box to show, and spese takes that commission back out of the summary's
 * charges when it sits with them. The alignment helpers only add blanks and never cut text.
 */
#include "RigheReport.h"

#include "ContoCorrenteDati.h"
#include "ImmissioneConto.h"
#include "PosizioneCommissione.h"
#include "common/ItalianNumber.h"
#include "common/NumberFormat.h"
#include "common/Testo.h"

namespace {

QString blanks(int n)
{
    // A negative count, meaning a text wider than its field, gives an empty string rather than a
    // negative size.
    return QString(qMax(0, n), QLatin1Char(' '));
}

// A box in a pattern; a text that is not a number stays as it is.
QString formatta(const QString &testo, const QString &pattern)
{
    return ImmissioneConto::formattaImporto(testo, pattern);
}

QString destra(const QString &testo, int larghezza)
{
    // Right-aligns in `larghezza` columns. A longer text gets no padding and is not cut.
    return blanks(larghezza - int(testo.size())) + testo;
}

QString centro30(const QString &testo)
{
    const int n = int(testo.size());
    // Centres within 30 columns, putting the odd blank on the right. A 10-character text gets 10
    // leading blanks, an 11-character one gets 9, and 30 or more get none.
    return blanks(n >= 30 ? 0 : (30 - n) / 2) + testo;
}

QString trattini()
{
    // The 72 dashes after 3 blanks make the 75-column separator line.
    return blanks(3) + QString(72, QLatin1Char('-'));
}

const QString Tasso = QStringLiteral("##0.000");
const QString TassoBreve = QStringLiteral("#0.000");
const QString TassoRiepilogo = QStringLiteral("##.000");
const QString Base = QStringLiteral("#,##0");
const QString Vuota1 = QStringLiteral(" ");
const QString Vuota2 = QStringLiteral("  ");

} // namespace

QString RigheReport::codiceTrimestre(int mese, int anno)
{
    // The quarter comes from the month: month 5 gives (5−1)/3+1 = 2.
    const int trimestre = (mese - 1) / 3 + 1;
    // Adding 100 before the second modulo keeps the year digits non-negative even for a negative
    // year. 2005 in month 5 gives "02 05".
    return QStringLiteral("0%1 %2").arg(trimestre).arg(((anno % 100) + 100) % 100, 2, 10, QLatin1Char('0'));
}

QString RigheReport::commissione(const ContoCorrenteDati &d)
{
    return PosizioneCommissione::presente(d.ComMS) ? d.ComMS : d.ComMS2;
}

QString RigheReport::spese(const ContoCorrenteDati &d, const QString &formatoImporti)
{
    if (!PosizioneCommissione::presente(d.ComMS2))
        return formatta(d.tspe, formatoImporti);
    // Charges that do not read as a number: as they stand.
    const auto totale = ItalianNumber::tryRead(d.tspe);
    if (!totale)
        return formatta(d.tspe, formatoImporti);
    // Example: charges 120 with 20 in `ComMS2` show as 100. `ComMS2` reads as a number here, since
    // presente accepted it.
    return NumberFormat::format(*totale - ItalianNumber::read(d.ComMS2), formatoImporti);
}

QString RigheReport::RigaReport(const ContoCorrenteDati &d, const QString &formatoImporti)
{
    const QString &fi = formatoImporti;
    // The widths add up to 119. With the leading blank, the 5-character quarter code and one blank
    // before each of the 14 fields, the row is 1+5+14+119 = 139 columns.
    const struct
    {
        QString testo;
        int larghezza;
    } campi[] = {
        {formatta(d.IndMedio, fi), 13},
        {formatta(d.VrnTXT, Tasso), 7},
        {formatta(d.soglia, Tasso), 6},
        {formatta(d.Diff, Tasso), 6},
        {formatta(d.intDare, fi), 13},
        {formatta(d.IntSc, Tasso), 7},
        {formatta(commissione(d), fi), 12},
        {formatta(d.CMSc, Tasso), 7},
        {formatta(d.extrafido, fi), 10},
        {formatta(d.ECCSC, TassoBreve), 6},
        {formatta(d.speseN, fi), 10},
        {formatta(d.SpeseSc, TassoBreve), 6},
        {formatta(d.ASpese, fi), 10},
        {formatta(d.OneriSc, TassoBreve), 6},
    };
    // The quarter code follows the start date, not the end date.
    QString riga = Vuota1 + codiceTrimestre(d.dal.month(), d.dal.year());
    for (const auto &c : campi)
        riga += Vuota1 + destra(c.testo, c.larghezza);
    return riga;
}

QStringList RigheReport::Riepilogo(const ContoCorrenteDati &d, const QString &formatoImporti)
{
    const QString &fi = formatoImporti;
    const QString data = QStringLiteral("dd/MM/yyyy");
    // The rate is formatted once and used in the drawn formula and in the comparison lines below
    // it.
    const QString rate = formatta(d.VrnTXT, TassoRiepilogo);
    QStringList r;
    r << Vuota1 << QStringLiteral("  RIEPILOGO ELEMENTI CALCOLO V.R.N.") << Vuota2
      << QStringLiteral("   Periodo: dal ") + d.dal.toString(data) + QStringLiteral("  al: ") + d.al.toString(data)
      << Vuota2
      << QStringLiteral("   Numeri debitori            ") + destra(formatta(d.indMed2, fi), 16) << Vuota2
      << QStringLiteral("   Indebitamento medio        ") + destra(formatta(d.IndMedio, fi), 16) << Vuota1
      << QStringLiteral("   Totale Interessi           ") + destra(formatta(d.intDare, fi), 16) << Vuota1
      << QStringLiteral("   Commissioni Max scoperto   ") + destra(formatta(commissione(d), fi), 16) << Vuota1
      << QStringLiteral("   Totale Spese               ") + destra(spese(d, fi), 16) << trattini()
      << QStringLiteral("   V.R.N.                     ") + destra(rate, 16) << trattini() << Vuota2
      << QStringLiteral("   Formula calcolo V.R.N.") << Vuota2;

    // the day base the rate used, "36.500" or "36.600"
    const QString base = formatta(d.ga, Base);
    // The debit numbers are the denominator of both drawn formulas, so they are centred once under
    // the fraction lines.
    const QString C = centro30(senzaSpazi(d.indMed2));
    // The Banca d'Italia drawing has two fractions: interest over debit numbers plus charges over
    // the credit line. The other drawing has one fraction, interest plus charges over debit
    // numbers.
    if (d.disegno == ContoCorrenteDati::Disegno::BancaItalia) {
        const QString A = centro30(base + QStringLiteral(" x ") + senzaSpazi(formatta(d.totInt, fi)));
        const QString B = centro30(senzaSpazi(formatta(d.tspe, fi)) + QStringLiteral(" x 100"));
        const QString D = centro30(senzaSpazi(d.fido));
        r << Vuota2 << blanks(14) + base + QStringLiteral(" x Totale interessi           Totale spese x 100")
          << QStringLiteral("   V.R.N. = ------------------------------  +  ------------------------")
          << QStringLiteral("                   numeri debitori                   accordato") << Vuota2 << Vuota2
          << Vuota2 << Vuota2 << blanks(10) + A + blanks(6) + B
          << QStringLiteral("   V.R.N. = --------------------------  +  ---------------------- = ") + rate
          << blanks(10) + C + blanks(11) + D;
    } else {
        // The single-fraction formula draws its numerator from `totint2`, not from `totInt`.
        const QString A = centro30(base + QStringLiteral(" x ") + senzaSpazi(formatta(d.totint2, fi)));
        r << Vuota2 << blanks(14) + base + QStringLiteral(" x Totale interessi + totale spese ")
          << QStringLiteral("   V.R.N. = --------------------------------------------  ")
          << QStringLiteral("                          numeri debitori ") << Vuota2 << Vuota2 << Vuota2 << Vuota2
          << blanks(10) + A << QStringLiteral("   V.R.N. = --------------------------  = ") + rate
          << blanks(10) + C << Vuota2;
    }

    // rates with three decimals, whatever the amount format
    r << Vuota2 << trattini() << Vuota2
      << QStringLiteral("                    Tasso medio ufficiale del periodo:  ") + formatta(d.soglia, Tasso) << Vuota2
      << QStringLiteral("                         V.R.N. calcolato nel periodo:  ") + formatta(d.VrnTXT, Tasso)
      << Vuota2
      << QStringLiteral("   Supero del VRN rispetto al Tasso medio del periodo:  ") + formatta(d.Diff, Tasso) << Vuota2
      << trattini() << Vuota2 << Vuota2;
    return r;
}
