#include "ReportPrinting.h"

#include "ReportHeaders.h"

#include "common/LinePrinter.h"
#include "common/Testo.h"

namespace {

QString blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

const QString Courier = QStringLiteral("Courier New");

// A report row as the calculation writes it.
constexpr int LarghezzaRiga = 139;

// The font that the first lines of a print take: the printer's before any
// print chose one.
void primoFont(LinePrinter &printer)
{
    printer.setFont(QLatin1String(LinePrinter::DefaultFontName), LinePrinter::DefaultPointSize, false);
}

// The widest of lines in one fixed-pitch font: the one with the most
// characters up to its last non-blank.
QString piuLarga(const QStringList &righe)
{
    QString larga;
    for (const QString &riga : righe) {
        if (finoAllUltimoSegno(riga).size() > finoAllUltimoSegno(larga).size())
            larga = riga;
    }
    return larga;
}

// The lines that end and close the pages of both prints.
QStringList righeDiPagina()
{
    return {ReportPrinting::regolaPagina(), ReportPrinting::rigaPagina(32767), ReportPrinting::regolaChiusura(),
            ReportPrinting::rigaChiusura(32767)};
}

// The page counters of one print and the steps the two prints share.
class Pagine
{
public:
    // From 3 lines a page on, the print breaks its pages itself, each one
    // sheet; with fewer, the lines run on. `larga` is the widest line of the
    // print's own layout, in the list's font: with the lines a page, it
    // alone sets the print's size.
    Pagine(int righePagina, const QString &larga, LinePrinter &printer) : l_(righePagina), p_(printer)
    {
        p_.setCountedPages(l_ > 2);
        // A page holds L - 2 lines of the list and its three closing lines.
        p_.setLayout(larga, l_ > 2 ? l_ + 1 : 0);
    }

    // Prints a line of the list, in bold or not, on the rows it takes at
    // the print's size: a page ends before a row where the page is full.
    void stampa(const QString &riga, const QString &font, double punti, bool bold)
    {
        const QStringList righe = p_.rows(riga);
        for (qsizetype i = 0; i < righe.size(); ++i) {
            if (i == 0)
                conta(righe.at(i));
            else if (l_ > 2 && !p_.fitsSheet(fineDi(righe.at(i))))
                chiudiPagina();
            if (bold)
                p_.setFont(font, punti, true);
            p_.printLine(righe.at(i));
            if (bold)
                p_.setFont(font, punti, false);
        }
    }

    // Blank lines down to where the page's rule would stand, the closing
    // rule and line, and the end of the document.
    bool chiudi()
    {
        // No further than the sheet holds, however many lines a page.
        for (int i = 0; i < l_ - conto_ - 2 && p_.fitsSheet(fineDi(QString())); ++i)
            p_.printLine(QString());
        p_.setFont(Courier, 8, true);
        p_.printLine(ReportPrinting::regolaChiusura());
        p_.setFont(Courier, 8, false);
        p_.printLine(QString());
        p_.printLine(ReportPrinting::rigaChiusura(pagina_));
        return p_.endDoc();
    }

private:
    // Counts a line of the list before its first row is printed; when the
    // page is full, closes it and starts the next. A page is full at its
    // lines a page, or earlier where the row and the page's end would not
    // fit its sheet any more, so that each page stays one sheet.
    void conta(const QString &riga)
    {
        ++conto_;
        if (conto_ == l_ - 1 || (l_ > 2 && conto_ > 1 && !p_.fitsSheet(fineDi(riga))))
            chiudiPagina();
    }

    // The page's rule and number, and a new page whose first line of the
    // list is the one being printed (or what is left of it).
    void chiudiPagina()
    {
        p_.printLine(ReportPrinting::regolaPagina());
        p_.printLine(QString());
        p_.printLine(ReportPrinting::rigaPagina(pagina_));
        p_.newPage();
        conto_ = 1;
        ++pagina_;
    }

    // A row and the three lines that end its page after it.
    QStringList fineDi(const QString &riga) const
    {
        return {riga, ReportPrinting::regolaPagina(), QString(), ReportPrinting::rigaChiusura(pagina_)};
    }

    int l_;
    LinePrinter &p_;
    int conto_ = 0;
    int pagina_ = 1;
};

} // namespace

QString ReportPrinting::titolo()
{
    return blanks(37) + QStringLiteral("Elenco dei valori di VRN rilevati") + blanks(1);
}

QString ReportPrinting::regolaPagina()
{
    return blanks(11) + QString(95, QLatin1Char('-'));
}

QString ReportPrinting::rigaPagina(int pagina)
{
    return blanks(53) + QStringLiteral("Pagina ") + numero(pagina);
}

QString ReportPrinting::regolaChiusura()
{
    return blanks(11) + QString(94, QLatin1Char('-'));
}

QString ReportPrinting::rigaChiusura(int pagina)
{
    return blanks(49) + QStringLiteral("Pagina ") + numero(pagina) + blanks(17) + QStringLiteral(".....fine stampa");
}

QString ReportPrinting::rigaRiepilogo()
{
    return blanks(3) + QString(72, QLatin1Char('-'));
}

QString ReportPrinting::numero(int n)
{
    return (n < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + QString::number(qAbs(qint64(n))) + blanks(1);
}

bool ReportPrinting::grassetto(const QString &rigaStampa)
{
    static const char *const parole[] = {"conto", "C/C", "c/c", "Conto", "CONTO",
                                         "nr.",   "CASSA", "Cassa", "BANCA", "Banca"};
    for (const char *parola : parole) {
        if (rigaStampa.contains(QLatin1String(parola), Qt::CaseSensitive))
            return true;
    }
    return senzaSpazi(rigaStampa) == QLatin1String("Intestato");
}

bool ReportPrinting::stampaReport(const QStringList &righe, int righePagina, LinePrinter &printer)
{
    printer.setOrientation(LinePrinter::Orientation::Landscape);
    primoFont(printer);
    printer.printLine(QString());
    printer.setFont(QStringLiteral("Arial"), 18, false);
    printer.printLine(QString());
    printer.printLine(titolo());
    printer.printLine(QString());
    printer.setFont(Courier, 8, false);

    // Its own layout: the report's headers and rows after the margin, and
    // the page's closing lines.
    const QString margine = blanks(7);
    QStringList proprie = righeDiPagina();
    for (const QString &riga : ReportHeaders::TestataTrimestre() + ReportHeaders::TestataPeriodo())
        proprie << margine + riga;
    proprie << margine + QString(LarghezzaRiga, QLatin1Char('0'));
    Pagine pagine(righePagina, piuLarga(proprie), printer);
    for (const QString &riga : righe) {
        const QString stampa = margine + riga;
        pagine.stampa(stampa, Courier, 8, grassetto(stampa));
    }
    return pagine.chiudi();
}

bool ReportPrinting::stampaAnteprima(const QStringList &righe, int righePagina, LinePrinter &printer)
{
    primoFont(printer);
    for (int i = 0; i < 7; ++i)
        printer.printLine(QString());
    // The size the printer has on a fresh run, whatever an earlier print
    // chose.
    printer.setFont(Courier, LinePrinter::DefaultPointSize, false);

    // Its own layout: the summary's rule after the margin, and the page's
    // closing lines.
    const QString margine = blanks(11);
    QStringList proprie = righeDiPagina();
    proprie << margine + rigaRiepilogo();
    Pagine pagine(righePagina, piuLarga(proprie), printer);
    for (const QString &riga : righe)
        pagine.stampa(margine + riga, Courier, LinePrinter::DefaultPointSize, true);
    return pagine.chiudi();
}
