#include "AmortisationPlan.h"

#include "LoanFormulas.h"
#include "LoanHelpers.h"
#include "common/ItalianNumber.h"
#include "common/NumberFormat.h"
#include "common/Step.h"
#include "common/StepFailure.h"

#include <algorithm>
#include <charconv>

namespace {

const QString PatternEuro = QStringLiteral("#,#0.00");
// The same pattern in parsed form, used to append figures straight into a row without a temporary
// string.
const NumberFormat::Pattern Euro{u"#,#0.00"};

QString blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

QString T(const QString &text, int width)
{
    return LoanHelpers::Tabulasin(text, width);
}

// The row is written in place, piece after piece: tabula() does to the text
// appended since `from` what Tabulasin does to a text of its own, padding it
// on the left or cutting its first characters to `width`.
void tabula(QString &r, qsizetype from, int width)
{
    // A width of zero or less drops the whole piece.
    if (width <= 0) {
        r.truncate(from);
        return;
    }
    const qsizetype length = r.size() - from;
    // A piece that is too long loses its leftmost characters: "1234" at width 3 becomes "234".
    if (length > width) {
        r.remove(from, length - width);
        return;
    }
    static constexpr char spaces[] = "                ";
    constexpr qsizetype room = sizeof spaces - 1;
    // Padding is inserted at the piece's start in chunks of up to 16 blanks: "7" at width 3
    // becomes "  7".
    for (qsizetype missing = width - length; missing > 0; missing -= room)
        r.insert(from, QLatin1StringView(spaces, std::min(missing, room)));
}

void appendNumber(QString &r, int k)
{
    char buf[16];
    // Any int takes at most 11 characters, so 16 are enough.
    const auto end = std::to_chars(buf, buf + sizeof buf, k).ptr;
    r += QLatin1StringView(buf, end - buf);
}

void appendEuro(QString &r, double valore, int width)
{
    const qsizetype from = r.size();
    Euro.append(r, valore);
    tabula(r, from, width);
}

// "dd/MM/yyyy", as QDate::toString writes it; years of other than four
// digits are left to it.
void appendDate(QString &r, const QDate &data)
{
    int anno = 0;
    int mese = 0;
    int giorno = 0;
    data.getDate(&anno, &mese, &giorno);
    // An invalid date or a year outside 1 to 9999 goes to QDate's own formatting.
    if (!data.isValid() || anno < 1 || anno > 9999) {
        r += data.toString(QStringLiteral("dd/MM/yyyy"));
        return;
    }
    // Each field is written as digits padded with zeros: day 5, month 3, year 987 give
    // "05/03/0987".
    const char text[10] = {char('0' + giorno / 10), char('0' + giorno % 10), '/',
                           char('0' + mese / 10),   char('0' + mese % 10),   '/',
                           char('0' + anno / 1000), char('0' + anno / 100 % 10),
                           char('0' + anno / 10 % 10), char('0' + anno % 10)};
    r += QLatin1StringView(text, sizeof text);
}

// The rows of one plan. The charge and the instalment are the same in
// every row, so their columns are written once.
class RowWriter
{
public:
    RowWriter(double spesaRata, double totaleRata)
    {
        fisse_ = QStringLiteral(" ");
        // A charge that cannot be rounded is only noted here, and each riga call then throws, so
        // every row of the plan fails the same way.
        ok_ = Step::run([&] { appendEuro(fisse_, LoanHelpers::ArrEuro(spesaRata), 7); });
        fisse_ += QLatin1Char(' ');
        // Spacing of the fixed part: 1 blank, the charge in 7, 1 blank, the total in 12, 1 blank,
        // which makes 22 characters.
        appendEuro(fisse_, totaleRata, 12);
        fisse_ += QLatin1Char(' ');
    }

    // Throws StepFailure when a figure is too large to round to cents.
    QString riga(int k, const QDate &scadenza, double quotaInteressi, double quotaCapitale,
                 double debitoResiduo) const
    {
        using H = LoanHelpers;
        QString r;
        // The row is 5 + 3 + 1 + 10 + 2 + 12 + 1 + 12 + 22 + 13 = 81 characters, so 88 leaves room
        // for an overlong date.
        r.reserve(88);
        r += QLatin1StringView("     ");
        const qsizetype from = r.size();
        appendNumber(r, k);
        tabula(r, from, 3);
        r += QLatin1Char(' ');
        appendDate(r, scadenza);
        r += QLatin1StringView("  ");
        appendEuro(r, H::ArrEuro(quotaInteressi), 12);
        r += QLatin1Char(' ');
        appendEuro(r, H::ArrEuro(quotaCapitale), 12);
        // The throw comes after the rounding of both parts, so a figure too large to round fails
        // first.
        if (!ok_)
            throw StepFailure("charge too large");
        r += fisse_;
        appendEuro(r, H::ArrEuro(debitoResiduo), 13);
        return r;
    }

private:
    QString fisse_; // " " SPESE " " TOTALE RATA " "
    bool ok_ = false;
};

} // namespace

QString AmortisationPlan::euro(double valore)
{
    return Euro.format(valore);
}

QString AmortisationPlan::inSchema(const QString &testo, const QString &schema)
{
    // A text that does not read as a number stays as it was typed.
    const auto v = ItalianNumber::tryRead(testo);
    return v ? NumberFormat::format(*v, schema) : testo;
}

QStringList AmortisationPlan::intestazione(const QString &importo, const QString &numRate, const QString &rata,
                                           const QString &tasso, double totaleSpeseRate)
{
    // Eleven lines, at indices 0 to 10. Index 6 (the spese line) and index 7 (the first blank) are
    // kept for the totals written later. Index 9 holds the column captions and index 10 the
    // dashes.
    return {
        QStringLiteral(" "),
        blanks(22) + QStringLiteral("PIANO D'AMMORTAMENTO IN EURO"),
        blanks(22) + QStringLiteral("============================"),
        QStringLiteral(" "),
        QStringLiteral("     IMPORTO MUTUO          : ") + T(inSchema(importo, PatternEuro), 16)
            + QStringLiteral("   NUMERO RATE   : ") + T(inSchema(numRate, QStringLiteral("#")), 3),
        QStringLiteral("     RATA FISSA             : ") + T(inSchema(rata, PatternEuro), 16)
            + QStringLiteral("   TASSO ANNUALE : ") + T(inSchema(tasso, QStringLiteral("#0.000")), 13),
        QStringLiteral("     TOTALE SPESE           : ") + T(euro(totaleSpeseRate), 16),
        QStringLiteral(" "),
        QStringLiteral(" "),
        QStringLiteral("     N.   SCADENZA   Q.INTERESSI   Q.CAPITALE    SPESE   TOTALE RATA   DEB.RESIDUO   "),
        QStringLiteral("     --- ---------- ------------- ------------ -------- ------------- ------------- "),
    };
}

QString AmortisationPlan::rigaRata(int k, const QDate &scadenza, double quotaInteressi, double quotaCapitale,
                                   double spesaRata, double totaleRata, double debitoResiduo)
{
    // A separate RowWriter for each call; PianoAmm builds one and uses it for every row.
    return RowWriter(spesaRata, totaleRata).riga(k, scadenza, quotaInteressi, quotaCapitale, debitoResiduo);
}

QString AmortisationPlan::rigaTotaleInteressi(double totInteressi, double totaleSpeseRate)
{
    // The rounded interest total goes in 16 columns and the charges in 12.
    return QStringLiteral("     TOTALE QUOTA INTERESSI : ") + T(euro(LoanHelpers::ArrEuro(totInteressi)), 16)
        + QStringLiteral("   TOTALE SPESE  : ") + T(euro(totaleSpeseRate), 12);
}

QString AmortisationPlan::rigaTotaleGenerale(double importo, double totInteressi, double spesaIniziale)
{
    // The general total is the amount plus the rounded interest.
    return QStringLiteral("     TOTALE GENERALE        : ")
        + T(euro(importo + LoanHelpers::ArrEuro(totInteressi)), 16) + QStringLiteral("   SPESE INIZIALI: ")
        + T(euro(spesaIniziale), 12);
}

AmortisationPlan::Risultato AmortisationPlan::PianoAmm(const Caselle &caselle, int mesiRata, int rateAnno,
                                                       Valori &v)
{
    using H = LoanHelpers;
    Risultato out;

    // The count comes first, before any step may be skipped.
    const int n = ItalianNumber::count(caselle.numRate);

    // These are cleared before the date is checked, so they hold zeros even when no plan is built.
    v.CapitaleRimborsato = 0;
    v.QuotaInteressi = 0;
    v.Rata = 0;
    double totInteressi = 0;
    double residuo = 0;

    const QDate data = H::ContrData(caselle.data);
    const double spesaRata = ItalianNumber::tryRead(caselle.spesaM).value_or(0);
    const double spesaIniziale = ItalianNumber::tryRead(caselle.spesaUT).value_or(0);
    // Example: a charge of 2 over 120 instalments gives 240.
    const double totaleSpeseRate = spesaRata * n;
    // An invalid date returns with costruito false and every optional still empty.
    if (!data.isValid())
        return out;
    out.costruito = true;

    Step::run([&] { v.Tasso = ItalianNumber::read(caselle.tasso); });
    // If this step fails, v.Rata stays 0 from above and v.TassoPeriodo keeps its earlier value.
    Step::run([&] {
        const auto r = LoanFormulas::RataMutuo(v.Tasso, rateAnno, ItalianNumber::read(caselle.importo),
                                               ItalianNumber::read(caselle.numRate));
        v.TassoPeriodo = r.tassoPeriodo;
        v.Rata = r.rata;
    });
    // The instalment with its charge, rounded by formatting; this text goes into the header and
    // the instalment box.
    out.rata = euro(spesaRata + v.Rata);
    v.SpesaRata = spesaRata;
    v.RataConSpesa = *out.rata;
    out.righe = intestazione(caselle.importo, caselle.numRate, *out.rata, caselle.tasso, totaleSpeseRate);
    out.righe.reserve(LineePrimaDelleRate + n);

    double A = 0;
    // An amount that does not read as a number leaves A at 0.
    Step::run([&] { A = ItalianNumber::read(caselle.importo); });
    double totaleRata = 0;
    // The total is read back from the formatted text, so each row's TOTALE RATA matches the cents
    // shown in the header.
    Step::run([&] { totaleRata = ItalianNumber::read(*out.rata); });
    // With no readable count, every row takes the last-instalment handling below.
    const auto numeroRate = ItalianNumber::tryRead(caselle.numRate);
    const RowWriter righe(spesaRata, totaleRata);

    for (int k = 1; k <= n; ++k) {
        // Interest on the principal still owed. Example: 10000 owed at a period rate of 0.005
        // gives 50.
        v.QuotaInteressi = (A - v.CapitaleRimborsato) * v.TassoPeriodo;
        // The fraction of a cent lost to rounding accumulates: 50.004 becomes 50.00, and residuo
        // grows by 0.004.
        Step::run([&] {
            const double arrotondata = H::ArrEuro(v.QuotaInteressi);
            residuo = residuo + v.QuotaInteressi - arrotondata;
            v.QuotaInteressi = arrotondata;
        });
        // At most one cent goes back per instalment; a negative remainder
        // is never given back.
        if (residuo > 0.01) {
            // Example: a residuo of 0.012 drops to 0.002, and this instalment's interest gains one
            // cent.
            residuo = residuo - 0.01;
            v.QuotaInteressi = v.QuotaInteressi + 0.01;
        }
        // On the last instalment the interest is whatever the instalment leaves after the
        // principal still owed. Example: Rata 100 with 99.70 owed gives 0.30 interest and 99.70
        // principal.
        if (!numeroRate || k == *numeroRate)
            v.QuotaInteressi = v.Rata - (A - v.CapitaleRimborsato);
        // The principal part is what the instalment leaves after the rounded interest.
        Step::run([&] { v.QuotaCapitale = v.Rata - H::ArrEuro(v.QuotaInteressi); });
        if (A - v.CapitaleRimborsato < v.QuotaCapitale) {
            // The instalment stays the same: the principal beyond what is
            // left to repay moves into the interest part.
            v.QuotaInteressi = v.QuotaCapitale - (A - v.CapitaleRimborsato) + v.QuotaInteressi;
            // Example: with 40 owed, Rata 50, a principal of 45 and interest of 5, the interest
            // becomes 10 and the principal 40.
            Step::run([&] { v.QuotaCapitale = v.Rata - H::ArrEuro(v.QuotaInteressi); });
        }
        // The total sums the interest parts as rounded, which matches the figures printed in the
        // rows.
        Step::run([&] { totInteressi = totInteressi + H::ArrEuro(v.QuotaInteressi); });
        // The due date is k * mesiRata months after the starting date. A row whose step fails is
        // not appended, so out.righe then holds fewer than n rows.
        Step::run([&] {
            out.righe.append(righe.riga(k, H::AggiungiMese(data, k * mesiRata), v.QuotaInteressi, v.QuotaCapitale,
                                        A - (v.CapitaleRimborsato + v.QuotaCapitale)));
        });
        // The repaid principal is rounded to cents after each instalment, so the next interest is
        // computed on a whole number of cents.
        Step::run([&] { v.CapitaleRimborsato = H::ArrEuro(v.CapitaleRimborsato + v.QuotaCapitale); });
    }
    if (n >= 1) {
        Step::run([&] { out.righe[LineaTotaleInteressi] = rigaTotaleInteressi(totInteressi, totaleSpeseRate); });
        Step::run([&] { out.righe[LineaTotaleGenerale] = rigaTotaleGenerale(A, totInteressi, spesaIniziale); });
        Step::run([&] { out.totMutuo = euro(A + H::ArrEuro(totInteressi)); });
        Step::run([&] { out.totInteressi = euro(H::ArrEuro(totInteressi)); });
    }
    // Once a plan is built, the charges total is always written, even when there are no
    // instalments.
    out.totSpese = euro(totaleSpeseRate);
    return out;
}
