#include "ReportPrinting.h"

#include "common/LinePrinter.h"
#include "common/Testo.h"

namespace {

QString blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

const QString Courier = QStringLiteral("Courier New");

// The font that the first lines of a print take: the printer's before any
// print chose one.
void primoFont(LinePrinter &printer)
{
    printer.setFont(QLatin1String(LinePrinter::DefaultFontName), LinePrinter::DefaultPointSize, false);
}

// The page counters of one print and the steps the two prints share.
class Pagine
{
public:
    // From 3 lines a page on, the print breaks its pages itself, each one
    // sheet; with fewer, the lines run on.
    Pagine(int righePagina, LinePrinter &printer) : l_(righePagina), p_(printer)
    {
        p_.setCountedPages(l_ > 2);
    }

    // Counts a line of the list before it is printed; when the page is
    // full, closes it with its rule and number and starts the next. A page
    // is full at its lines a page, or earlier where the line and the page's
    // end would not fit its sheet any more even at the smallest size, so
    // that each page stays one sheet.
    void conta(const QString &riga)
    {
        ++conto_;
        if (conto_ == l_ - 1 || (l_ > 2 && conto_ > 1 && !p_.fitsSheet(fineDi(riga)))) {
            p_.printLine(ReportPrinting::regolaPagina());
            p_.printLine(QString());
            p_.printLine(ReportPrinting::rigaPagina(pagina_));
            p_.newPage();
            conto_ = 1;
            ++pagina_;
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
    // A line and the three lines that end its page after it.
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

    Pagine pagine(righePagina, printer);
    const QString margine = blanks(7);
    for (const QString &riga : righe) {
        const QString stampa = margine + riga;
        pagine.conta(stampa);
        const bool bold = grassetto(stampa);
        if (bold)
            printer.setFont(Courier, 8, true);
        printer.printLine(stampa);
        if (bold)
            printer.setFont(Courier, 8, false);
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

    Pagine pagine(righePagina, printer);
    const QString margine = blanks(11);
    for (const QString &riga : righe) {
        pagine.conta(margine + riga);
        printer.setFont(Courier, LinePrinter::DefaultPointSize, true);
        printer.printLine(margine + riga);
        printer.setFont(Courier, LinePrinter::DefaultPointSize, false);
    }
    return pagine.chiudi();
}
