#include "QtLinePrinter.h"

#include "Testo.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace {

QtLinePrinter *living = nullptr;

// A font of the document at a scale of its size: never below the smallest
// size, unless it was chosen smaller. A scale of 0 gives every font its
// smallest size.
QFont scaled(const QFont &font, double scale)
{
    if (scale >= 1)
        return font;
    QFont f(font);
    const double size = font.pointSizeF();
    f.setPointSizeF(std::max(size * scale, std::min(size, QtLinePrinter::SmallestPointSize)));
    return f;
}

// What a line prints: the blanks at its end print nothing.
QString printed(const QString &text)
{
    return finoAllUltimoSegno(text).toString();
}

// The width of a text of any length. The font metrics add up widths in a
// fixed-point number that overflows on a line of some hundred thousand
// characters (and wraps to a width that looks small), so a long text is
// measured a piece at a time, never splitting a character of two units.
double advance(const QFontMetricsF &metrics, QStringView text)
{
    constexpr qsizetype Piece = 1024;
    double total = 0;
    while (text.size() > Piece) {
        qsizetype n = Piece;
        if (text.at(n - 1).isHighSurrogate())
            --n;
        total += metrics.horizontalAdvance(text.first(n).toString());
        text = text.sliced(n);
    }
    return total + metrics.horizontalAdvance(text.toString());
}

// How many characters of `line` from `from` fit the width after `indent`:
// at least one (or a whole surrogate pair), so that every row takes some.
qsizetype fitting(const QString &line, qsizetype from, const QString &indent, const QFontMetricsF &metrics,
                  double width)
{
    const qsizetype rest = line.size() - from;
    const auto fits = [&](qsizetype n) { return metrics.horizontalAdvance(indent + line.mid(from, n)) <= width; };
    // Double the piece until it no longer fits, then halve the gap: the
    // time goes with the row's length, not the line's.
    qsizetype good = 0;
    qsizetype bad = rest + 1;
    for (qsizetype n = 64;; n *= 2) {
        const qsizetype k = std::min(n, rest);
        if (!fits(k)) {
            bad = k;
            break;
        }
        good = k;
        if (k == rest)
            break;
    }
    while (bad - good > 1) {
        const qsizetype middle = good + (bad - good) / 2;
        (fits(middle) ? good : bad) = middle;
    }
    if (good < rest && good > 0 && line.at(from + good).isLowSurrogate())
        --good;
    if (good == 0)
        good = line.at(from).isHighSurrogate() && rest > 1 ? 2 : 1;
    return good;
}

// The rows a line prints on a printable area `width` wide: the line where it
// fits, else as many pieces as it needs, each as long as fits; the pieces
// after the first start with the line's own leading blanks (where those take
// no more than half the width), so that it continues under its own start.
QStringList rows(const QString &text, const QFontMetricsF &metrics, double width)
{
    const QString line = printed(text);
    if (line.isEmpty() || advance(metrics, line) <= width)
        return {line};
    qsizetype lead = 0;
    while (lead < line.size() && line.at(lead) == QLatin1Char(' '))
        ++lead;
    QString indent = line.left(lead);
    if (advance(metrics, indent) > width / 2)
        indent.clear();
    QStringList result;
    QString before; // none before the first piece
    for (qsizetype from = 0; from < line.size();) {
        const qsizetype n = fitting(line, from, before, metrics, width);
        result << before + line.mid(from, n);
        from += n;
        before = indent;
    }
    return result;
}

} // namespace

QtLinePrinter::QtLinePrinter()
{
    living = this;
}

QtLinePrinter::~QtLinePrinter()
{
    if (living == this)
        living = nullptr;
}

QPrinter *QtLinePrinter::sharedPrinter()
{
    return living ? living->printer() : nullptr;
}

QPrinter *QtLinePrinter::printer()
{
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return printer_.get();
}

QString QtLinePrinter::family(const QString &name)
{
    static const struct
    {
        const char *name;
        const char *standIn;
    } standIns[] = {
        {"Arial", "Liberation Sans"},
        {"Courier New", "Liberation Mono"},
        {"Times New Roman", "Liberation Serif"},
    };
    const QStringList installed = QFontDatabase::families();
    if (installed.contains(name, Qt::CaseInsensitive))
        return name;
    for (const auto &s : standIns) {
        if (name.compare(QLatin1String(s.name), Qt::CaseInsensitive) == 0
            && installed.contains(QLatin1String(s.standIn), Qt::CaseInsensitive))
            return QLatin1String(s.standIn);
    }
    return name;
}

bool QtLinePrinter::fail(const QString &why)
{
    if (error_.isEmpty())
        error_ = why;
    return false;
}

const QFont &QtLinePrinter::font()
{
    if (!fontChosen_) {
        font_ = QFont(family(QLatin1String(DefaultFontName)));
        font_.setPointSizeF(DefaultPointSize);
        fontChosen_ = true;
    }
    return font_;
}

QtLinePrinter::Page &QtLinePrinter::page()
{
    if (pages_.isEmpty())
        pages_.append(Page{orientation_, {}});
    return pages_.last();
}

QPageLayout::Orientation QtLinePrinter::orientation(const Page &page, QPageLayout::Orientation own) const
{
    // A document without an orientation of its own keeps the printer's.
    if (!page.orientation)
        return own;
    return *page.orientation == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

QRectF QtLinePrinter::area(QPageLayout::Orientation orientation)
{
    QPageLayout layout = printer()->pageLayout();
    layout.setOrientation(orientation);
    return layout.paintRectPixels(printer()->resolution());
}

void QtLinePrinter::setOrientation(Orientation orientation)
{
    // During a document the new orientation takes effect from the next page.
    orientation_ = orientation;
}

void QtLinePrinter::setFont(const QString &name, double pointSize, bool bold)
{
    QFont f(family(name));
    // No size of its own (0): the size the printer has stays.
    f.setPointSizeF(pointSize > 0 ? pointSize : font().pointSizeF());
    f.setBold(bold);
    font_ = f;
    fontChosen_ = true;
}

void QtLinePrinter::setCountedPages(bool counted)
{
    counted_ = counted;
}

void QtLinePrinter::printLine(const QString &line)
{
    const QFont &f = font();
    page().lines.append(Line{line, f});
}

void QtLinePrinter::newPage()
{
    page();
    pages_.append(Page{orientation_, {}});
}

const QFontMetricsF &QtLinePrinter::metrics(const QFont &font)
{
    auto it = metrics_.find(font.key());
    if (it == metrics_.end())
        it = metrics_.emplace(font.key(), QFontMetricsF(font, printer())).first;
    return it->second;
}

double QtLinePrinter::height(const Line &line, double scale, double width)
{
    const QFontMetricsF &m = metrics(scaled(line.font, scale));
    return double(rows(line.text, m, width).size()) * m.lineSpacing();
}

bool QtLinePrinter::fitsSheet(const QStringList &lines)
{
    Page *p = pages_.isEmpty() ? nullptr : &pages_.last();
    const QPageLayout::Orientation own = printer()->pageLayout().orientation();
    const QRectF a = area(orientation(p ? *p : Page{orientation_, {}}, own));
    if (a.width() <= 0 || a.height() <= 0)
        return true;
    // The scale that brings the current font, the one of the page's lines,
    // to the smallest size: the other fonts keep their proportion to it.
    const double size = font().pointSizeF();
    const double scale = size > SmallestPointSize ? SmallestPointSize / size : 1;
    double used = 0;
    if (p) {
        // The page's lines are measured once each as it grows.
        if (p->measuredWidth != a.width() || p->measuredScale != scale) {
            p->measured = 0;
            p->smallestHeight = 0;
            p->measuredWidth = a.width();
            p->measuredScale = scale;
        }
        for (; p->measured < p->lines.size(); ++p->measured)
            p->smallestHeight += height(p->lines.at(p->measured), scale, a.width());
        used = p->smallestHeight;
    }
    for (const QString &line : lines)
        used += height(Line{line, font()}, scale, a.width());
    return used <= a.height();
}

void QtLinePrinter::markOrdinary()
{
    QList<double> widths;
    for (const Page &p : pages_) {
        for (const Line &l : p.lines) {
            const QString text = printed(l.text);
            if (!text.trimmed().isEmpty())
                widths << advance(metrics(l.font), text);
        }
    }
    if (widths.isEmpty())
        return;
    std::sort(widths.begin(), widths.end());
    const double ordinary = widths.at((widths.size() - 1) * 3 / 4) * 4 / 3;
    for (Page &p : pages_) {
        for (Line &l : p.lines)
            l.ordinary = advance(metrics(l.font), printed(l.text)) <= ordinary;
    }
}

double QtLinePrinter::overflow(double scale, QPageLayout::Orientation own)
{
    double worst = 0;
    for (const Page &p : pages_) {
        const QRectF a = area(orientation(p, own));
        if (a.width() <= 0 || a.height() <= 0)
            continue;
        double height = 0;
        for (const Line &l : p.lines) {
            const QFont f = scaled(l.font, scale);
            const QFontMetricsF &m = metrics(f);
            const double width = advance(m, printed(l.text));
            // An ordinary line asks for a smaller size while its font can
            // still get smaller; at its smallest it continues, like a line
            // that is not ordinary.
            if (l.ordinary && f.pointSizeF() > scaled(l.font, 0).pointSizeF())
                worst = std::max(worst, width / a.width());
            const double rowCount = width <= a.width() ? 1 : double(rows(l.text, m, a.width()).size());
            height += rowCount * m.lineSpacing();
        }
        if (counted_)
            worst = std::max(worst, height / a.height());
    }
    return worst;
}

double QtLinePrinter::fit(QPageLayout::Orientation own)
{
    markOrdinary();
    if (overflow(1, own) <= 1)
        return 1;
    // Below the scale that brings the largest font to the smallest size
    // nothing gets smaller.
    double largest = 0;
    for (const Page &p : pages_) {
        for (const Line &l : p.lines)
            largest = std::max(largest, l.font.pointSizeF());
    }
    const double lowest = largest > SmallestPointSize ? SmallestPointSize / largest : 1;
    if (overflow(lowest, own) > 1)
        return lowest;
    // A smaller scale never needs more room (a continued line takes fewer
    // lines as its font gets smaller): halve the interval between a scale
    // that fits and one that does not.
    double fits = lowest;
    double over = 1;
    while (over - fits > 1e-4) {
        const double middle = (fits + over) / 2;
        (overflow(middle, own) <= 1 ? fits : over) = middle;
    }
    return fits;
}

bool QtLinePrinter::print(double scale, QPageLayout::Orientation own)
{
    QPrinter *p = printer();
    if (p->outputFormat() == QPrinter::PdfFormat && p->outputFileName().isEmpty()) {
        return fail(QStringLiteral("Nessuna stampante disponibile: scegliere la stampante, o la stampa su file PDF, "
                                   "con \"Imposta stampante\" del menu File."));
    }
    p->setPageOrientation(orientation(pages_.first(), own));
    QPainter painter;
    if (!painter.begin(p))
        return fail(QStringLiteral("La stampante non è pronta o il file di stampa non può essere scritto."));
    const auto nextSheet = [&] {
        return p->newPage() || fail(QStringLiteral("La stampante non ha accettato una nuova pagina."));
    };
    bool ok = true;
    for (qsizetype i = 0; ok && i < pages_.size(); ++i) {
        const Page &page = pages_.at(i);
        const QPageLayout::Orientation o = orientation(page, own);
        if (i > 0) {
            p->setPageOrientation(o);
            ok = nextSheet();
        }
        const QRectF a = area(o);
        double y = 0;
        for (const Line &line : page.lines) {
            const QFont f = scaled(line.font, scale);
            const QFontMetricsF &metrics = this->metrics(f);
            const double height = metrics.lineSpacing();
            for (const QString &row : rows(line.text, metrics, a.width())) {
                if (!ok)
                    break;
                // A page higher than the sheet runs on to the next sheet.
                if (y > 0 && y + height > a.height()) {
                    ok = nextSheet();
                    y = 0;
                }
                if (!row.isEmpty()) {
                    painter.setFont(f);
                    painter.drawText(QPointF(0, y + metrics.ascent()), row);
                }
                y += height;
            }
        }
    }
    if (!painter.end() && ok)
        ok = fail(QStringLiteral("La stampa non è stata completata."));
    if (p->printerState() == QPrinter::Error && ok)
        ok = fail(QStringLiteral("La stampante ha segnalato un errore."));
    return ok;
}

bool QtLinePrinter::endDoc()
{
    error_.clear();
    bool ok = true;
    if (!pages_.isEmpty()) {
        const QPageLayout::Orientation own = printer()->pageLayout().orientation();
        ok = print(fit(own), own);
        // The document's orientation was for it alone.
        printer()->setPageOrientation(own);
    }
    pages_.clear();
    metrics_.clear();
    orientation_.reset();
    counted_ = false;
    return ok;
}
