#include "AmortisationPlan.h"

#include "LoanFormulas.h"
#include "LoanHelpers.h"
#include "common/ItalianNumber.h"
#include "common/NumberFormat.h"
#include "common/Step.h"

namespace {

const QString PatternEuro = QStringLiteral("#,#0.00");

QString blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

QString T(const QString &text, int width)
{
    return LoanHelpers::Tabulasin(text, width);
}

} // namespace

QString AmortisationPlan::euro(double valore)
{
    return NumberFormat::format(valore, PatternEuro);
}

QString AmortisationPlan::inSchema(const QString &testo, const QString &schema)
{
    const auto v = ItalianNumber::tryRead(testo);
    return v ? NumberFormat::format(*v, schema) : testo;
}

QStringList AmortisationPlan::intestazione(const QString &importo, const QString &numRate, const QString &rata,
                                           const QString &tasso, double totaleSpeseRate)
{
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
    using H = LoanHelpers;
    QString r;
    r.reserve(81);
    r += blanks(5);
    r += T(QString::number(k), 3) + QLatin1Char(' ');
    r += scadenza.toString(QStringLiteral("dd/MM/yyyy")) + blanks(2);
    r += T(euro(H::ArrEuro(quotaInteressi)), 12) + QLatin1Char(' ');
    r += T(euro(H::ArrEuro(quotaCapitale)), 12) + QLatin1Char(' ');
    r += T(euro(H::ArrEuro(spesaRata)), 7) + QLatin1Char(' ');
    r += T(euro(totaleRata), 12) + QLatin1Char(' ');
    r += T(euro(H::ArrEuro(debitoResiduo)), 13);
    return r;
}

QString AmortisationPlan::rigaTotaleInteressi(double totInteressi, double totaleSpeseRate)
{
    return QStringLiteral("     TOTALE QUOTA INTERESSI : ") + T(euro(LoanHelpers::ArrEuro(totInteressi)), 16)
        + QStringLiteral("   TOTALE SPESE  : ") + T(euro(totaleSpeseRate), 12);
}

QString AmortisationPlan::rigaTotaleGenerale(double importo, double totInteressi, double spesaIniziale)
{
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

    v.CapitaleRimborsato = 0;
    v.QuotaInteressi = 0;
    v.Rata = 0;
    double totInteressi = 0;
    double residuo = 0;

    const QDate data = H::ContrData(caselle.data);
    const double spesaRata = ItalianNumber::tryRead(caselle.spesaM).value_or(0);
    const double spesaIniziale = ItalianNumber::tryRead(caselle.spesaUT).value_or(0);
    const double totaleSpeseRate = spesaRata * n;
    if (!data.isValid())
        return out;
    out.costruito = true;

    Step::run([&] { v.Tasso = ItalianNumber::read(caselle.tasso); });
    Step::run([&] {
        const auto r = LoanFormulas::RataMutuo(v.Tasso, rateAnno, ItalianNumber::read(caselle.importo),
                                               ItalianNumber::read(caselle.numRate));
        v.TassoPeriodo = r.tassoPeriodo;
        v.Rata = r.rata;
    });
    out.rata = euro(spesaRata + v.Rata);
    out.righe = intestazione(caselle.importo, caselle.numRate, *out.rata, caselle.tasso, totaleSpeseRate);
    out.righe.reserve(LineePrimaDelleRate + n);

    double A = 0;
    Step::run([&] { A = ItalianNumber::read(caselle.importo); });
    double totaleRata = 0;
    Step::run([&] { totaleRata = ItalianNumber::read(*out.rata); });
    const auto numeroRate = ItalianNumber::tryRead(caselle.numRate);

    for (int k = 1; k <= n; ++k) {
        v.QuotaInteressi = (A - v.CapitaleRimborsato) * v.TassoPeriodo;
        Step::run([&] {
            const double arrotondata = H::ArrEuro(v.QuotaInteressi);
            residuo = residuo + v.QuotaInteressi - arrotondata;
            v.QuotaInteressi = arrotondata;
        });
        // At most one cent goes back per instalment; a negative remainder
        // is never given back.
        if (residuo > 0.01) {
            residuo = residuo - 0.01;
            v.QuotaInteressi = v.QuotaInteressi + 0.01;
        }
        if (!numeroRate || k == *numeroRate)
            v.QuotaInteressi = v.Rata - (A - v.CapitaleRimborsato);
        Step::run([&] { v.QuotaCapitale = v.Rata - H::ArrEuro(v.QuotaInteressi); });
        if (A - v.CapitaleRimborsato < v.QuotaCapitale) {
            // The instalment stays the same: the principal beyond what is
            // left to repay moves into the interest part.
            v.QuotaInteressi = v.QuotaCapitale - (A - v.CapitaleRimborsato) + v.QuotaInteressi;
            Step::run([&] { v.QuotaCapitale = v.Rata - H::ArrEuro(v.QuotaInteressi); });
        }
        Step::run([&] { totInteressi = totInteressi + H::ArrEuro(v.QuotaInteressi); });
        Step::run([&] {
            out.righe.append(rigaRata(k, H::AggiungiMese(data, k * mesiRata), v.QuotaInteressi, v.QuotaCapitale,
                                      spesaRata, totaleRata, A - (v.CapitaleRimborsato + v.QuotaCapitale)));
        });
        Step::run([&] { v.CapitaleRimborsato = H::ArrEuro(v.CapitaleRimborsato + v.QuotaCapitale); });
    }
    if (n >= 1) {
        Step::run([&] { out.righe[LineaTotaleInteressi] = rigaTotaleInteressi(totInteressi, totaleSpeseRate); });
        Step::run([&] { out.righe[LineaTotaleGenerale] = rigaTotaleGenerale(A, totInteressi, spesaIniziale); });
        Step::run([&] { out.totMutuo = euro(A + H::ArrEuro(totInteressi)); });
        Step::run([&] { out.totInteressi = euro(H::ArrEuro(totInteressi)); });
    }
    out.totSpese = euro(totaleSpeseRate);
    return out;
}
