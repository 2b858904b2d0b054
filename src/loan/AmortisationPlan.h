#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

// The amortisation plan of a loan as lines of text: a header block with the
// loan's figures and totals, then one row of 81 characters per instalment.
// Every instalment splits into an interest part and a principal part rounded
// to cents; the fractions of a cent lost on the interest parts are carried
// in `Residuo` and given back one cent at a time, and the last instalment's
// interest part is set so that its principal part takes what is left.
class AmortisationPlan
{
public:
    // The texts of the loan tab's boxes that the plan reads.
    struct Caselle
    {
        QString importo;  // txtImporto
        QString numRate;  // txtNumRate
        QString tasso;    // txtTasso
        QString data;     // txtData
        QString spesaUT;  // initial charges
        QString spesaM;   // charge per instalment
    };

    // The loan tab's working values that the plan sets and leaves behind.
    struct Valori
    {
        double Tasso = 0;
        double TassoPeriodo = 0;
        double Rata = 0;
        double QuotaInteressi = 0;
        double QuotaCapitale = 0;
        double CapitaleRimborsato = 0;
        // The charge per instalment that the plan added to the instalment,
        // and the text of the sum that it wrote into the instalment box: a
        // later solve takes the charge off again while the box still shows
        // that text.
        double SpesaRata = 0;
        QString RataConSpesa;
    };

    // What the plan writes. `costruito` is false when the date text is not a
    // date: then nothing else is written. An empty optional leaves its box
    // as it was.
    struct Risultato
    {
        bool costruito = false;
        QStringList righe;
        std::optional<QString> rata;          // instalment plus charge
        std::optional<QString> totMutuo;      // amount plus interest
        std::optional<QString> totInteressi;
        std::optional<QString> totSpese;
    };

    static constexpr int LineaTotaleInteressi = 6;
    static constexpr int LineaTotaleGenerale = 7;
    static constexpr int LineaIntestazione = 9;
    static constexpr int LineaTrattini = 10;
    static constexpr int LineePrimaDelleRate = 11;

    // Builds the plan. The count is read as a 16-bit count first and throws
    // StepFailure when it cannot be (the caller reports it); after that a
    // step that fails is skipped. The running totals of lines 6 and 7 are
    // written once, after the last row, with the figures of the last row.
    static Risultato PianoAmm(const Caselle &caselle, int mesiRata, int rateAnno, Valori &valori);

    // The pieces of the plan's text.
    static QStringList intestazione(const QString &importo, const QString &numRate, const QString &rata,
                                    const QString &tasso, double totaleSpeseRate);
    static QString rigaRata(int k, const QDate &scadenza, double quotaInteressi, double quotaCapitale,
                            double spesaRata, double totaleRata, double debitoResiduo);
    static QString rigaTotaleInteressi(double totInteressi, double totaleSpeseRate);
    static QString rigaTotaleGenerale(double importo, double totInteressi, double spesaIniziale);

    // A box's text in a number pattern; a text that is not a number stays
    // as it is.
    static QString inSchema(const QString &testo, const QString &schema);
    static QString euro(double valore); // "#,#0.00"
};
