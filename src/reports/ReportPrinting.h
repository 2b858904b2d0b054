#pragma once

#include <QString>
#include <QStringList>

class LinePrinter;

// The two prints of report lists.
//
// The report print: landscape, a blank line in "Arial" 10, a title block in
// "Arial" 18, the lines in "Courier New" 8 after a margin of seven blanks,
// bold where a line names an account, a bank or the holder. With L lines a
// page, each page holds L - 2 lines of the list, closed by a rule and its
// page number; the last page is filled with blank lines down to where its
// rule would stand, and the print ends with a closing rule and line. With L
// of 1 or less no page is broken; with L of 2 the first page holds only the
// title block.
//
// The preview print: seven blank lines in "Arial" 10, then every line bold
// in "Courier New" 10 after a margin of eleven blanks, broken into pages and
// closed the same way; it keeps the printer's orientation.
//
// Each print says what sets its size: its own layout, that is the widest of
// the report's headers and rows (the preview: of the summary's rule) after
// the margin and of the page's closing lines, and, from L = 3 on, the L
// lines of a page (LinePrinter::setLayout; the rule is in QtLinePrinter.h).
// A line of the list wider than that continues on the following rows. From
// L = 3 on each page is one sheet: a page ends with its rule and number
// where its sheet is full, also between two rows of one line, and the last
// page's blank lines stop there too.
class ReportPrinting
{
public:
    // The fixed texts.
    static QString titolo();          // 37 blanks, the title and a blank
    static QString regolaPagina();    // 11 blanks and 95 dashes
    static QString rigaPagina(int pagina);
    static QString regolaChiusura();  // 11 blanks and 94 dashes
    static QString rigaChiusura(int pagina);
    // The summary's rule: 3 blanks and 72 dashes, its widest line.
    static QString rigaRiepilogo();
    // A page number as printed numbers are: a blank for the sign, the digits
    // and a blank.
    static QString numero(int n);

    // Whether a print line goes in bold.
    static bool grassetto(const QString &rigaStampa);

    // Both print the lines and end the document; false when the printer
    // failed (its errorString says why).
    static bool stampaReport(const QStringList &righe, int righePagina, LinePrinter &printer);
    static bool stampaAnteprima(const QStringList &righe, int righePagina, LinePrinter &printer);
};
