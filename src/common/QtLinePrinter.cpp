#include "QtLinePrinter.h"

#include "Testo.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

QtLinePrinter *living = nullptr;

// A font at a scale of its size: never below the smallest size, unless it
// was chosen smaller.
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

// Where a row ends: the start and length of its piece of the line.
struct Piece
{
    qsizetype start = 0;
    qsizetype length = 0;
};

// The pieces of `text` that fill rows `first` wide, then rows `width` wide,
// broken after the last blank that fits (inside a word only where the word
// is longer than a row), as Qt's own text layout breaks them. Laid out a
// part at a time, so that the time and memory go with the line's length and
// no width adds up past what the layout can hold; a part's last row, which
// the part may have cut, is laid out again with the next part.
QList<Piece> pieces(const QString &text, const QFont &font, QPaintDevice *device, double first, double width)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QList<Piece> result;
    qsizetype from = 0;
    qsizetype part = 4096;
    while (from < text.size()) {
        const qsizetype end = std::min(text.size(), from + part);
        QTextLayout layout(text.sliced(from, end - from), font, device);
        layout.setTextOption(option);
        layout.setCacheEnabled(false);
        QList<Piece> got;
        layout.beginLayout();
        for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
            row.setLineWidth(result.isEmpty() && got.isEmpty() ? first : width);
            got.append(Piece{from + row.textStart(), row.textLength()});
        }
        layout.endLayout();
        qsizetype take = got.size();
        if (end < text.size()) {
            if (take <= 1) {
                // One row longer than the part: a larger part.
                part *= 2;
                continue;
            }
            --take;
        }
        if (take == 0)
            break;
        for (qsizetype i = 0; i < take; ++i)
            result.append(got.at(i));
        const qsizetype next = got.at(take - 1).start + got.at(take - 1).length;
        if (next <= from) {
            // Rows that take nothing: the rest on one row, never a loop.
            result.append(Piece{from, text.size() - from});
            break;
        }
        from = next;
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

QPageLayout::Orientation QtLinePrinter::current()
{
    const QPageLayout::Orientation own = printer()->pageLayout().orientation();
    return pages_.isEmpty() ? orientation(Page{orientation_, {}}, own) : orientation(pages_.last(), own);
}

QRectF QtLinePrinter::area(QPageLayout::Orientation orientation)
{
    QPageLayout layout = printer()->pageLayout();
    layout.setOrientation(orientation);
    return layout.paintRectPixels(printer()->resolution());
}

QString QtLinePrinter::replacedFile() const
{
    if (!printer_ || printer_->outputFormat() != QPrinter::PdfFormat)
        return QString();
    const QString file = printer_->outputFileName();
    return !file.isEmpty() && QFileInfo::exists(file) ? file : QString();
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

void QtLinePrinter::setCountedPages(bool)
{
    // Nothing to keep: a page ends where the document ends it, and a page
    // higher than its sheet runs on either way.
}

const QFontMetricsF &QtLinePrinter::metrics(const QFont &font)
{
    auto it = metrics_.find(font.key());
    if (it == metrics_.end())
        it = metrics_.emplace(font.key(), QFontMetricsF(font, printer())).first;
    return it->second;
}

QFont QtLinePrinter::sized(const QFont &font) const
{
    return scaled(font, scale_);
}

void QtLinePrinter::setLayout(const QString &widest, int pageLines)
{
    const QFont own = font();
    const QRectF a = area(current());
    scale_ = 1;
    if (a.width() > 0 && a.height() > 0 && own.pointSizeF() > SmallestPointSize) {
        const QString line = printed(widest);
        const QList<Line> above = pages_.isEmpty() ? QList<Line>() : pages_.last().lines;
        // Whether the layout fits the sheet with the layout's font at `size`
        // (the other fonts in proportion): its widest line across, and the
        // lines above and the page's lines down, one row each.
        const auto fits = [&](double size) {
            const double scale = size / own.pointSizeF();
            const QFontMetricsF &m = metrics(scaled(own, scale));
            if (advance(m, line) > a.width())
                return false;
            if (pageLines <= 0)
                return true;
            double height = double(pageLines) * m.lineSpacing();
            for (const Line &l : above)
                height += metrics(scaled(l.font, scale)).lineSpacing();
            return height <= a.height();
        };
        // The sizes from the chosen one down to the smallest in steps, the
        // smallest the last: the first that fits, found by halving.
        const double chosen = own.pointSizeF();
        const int steps = int(std::ceil((chosen - SmallestPointSize) / SizeStep - 1e-9));
        const auto size = [&](int k) { return k >= steps ? SmallestPointSize : chosen - k * SizeStep; };
        if (!fits(chosen)) {
            int good = steps; // the smallest: taken even where it does not fit
            int bad = 0;
            while (good - bad > 1) {
                const int middle = bad + (good - bad) / 2;
                (fits(size(middle)) ? good : bad) = middle;
            }
            scale_ = size(good) / chosen;
        }
    }
    // What was measured at another size is measured again.
    for (Page &p : pages_) {
        p.measured = 0;
        p.height = 0;
        for (Line &l : p.lines)
            l.rows = 0;
    }
    given_.clear();
    nextGiven_ = 0;
}

QStringList QtLinePrinter::wrap(const QString &text, const QFont &font, double width)
{
    const QString line = printed(text);
    const QFont f = sized(font);
    const QFontMetricsF &m = metrics(f);
    if (line.isEmpty() || double(line.size()) * m.maxWidth() <= width
        || (line.size() <= 4096 && advance(m, line) <= width))
        return {line};
    qsizetype lead = 0;
    while (lead < line.size() && line.at(lead) == QLatin1Char(' '))
        ++lead;
    QString indent = line.left(lead);
    double indentWidth = advance(m, indent);
    if (indentWidth > width / 2) {
        indent.clear();
        indentWidth = 0;
    }
    QStringList result;
    for (const Piece &p : pieces(line, f, printer(), width, width - indentWidth)) {
        const QStringView row = finoAllUltimoSegno(QStringView(line).sliced(p.start, p.length));
        result << (result.isEmpty() ? row.toString() : indent + row.toString());
    }
    if (result.isEmpty())
        result << line;
    return result;
}

qsizetype QtLinePrinter::rowCount(const QString &text, const QFont &font, double width)
{
    const QFontMetricsF &m = metrics(sized(font));
    const qsizetype n = finoAllUltimoSegno(text).size();
    if (n == 0 || double(n) * m.maxWidth() <= width)
        return 1;
    return wrap(text, font, width).size();
}

QStringList QtLinePrinter::rows(const QString &line)
{
    const QRectF a = area(current());
    given_ = a.width() > 0 ? wrap(line, font(), a.width()) : QStringList{printed(line)};
    nextGiven_ = 0;
    return given_;
}

bool QtLinePrinter::fitsSheet(const QStringList &lines)
{
    const QRectF a = area(current());
    if (a.width() <= 0 || a.height() <= 0)
        return true;
    double used = 0;
    if (!pages_.isEmpty()) {
        // The page's lines are measured once each as it grows.
        Page &p = pages_.last();
        for (; p.measured < p.lines.size(); ++p.measured) {
            Line &l = p.lines[p.measured];
            if (l.rows == 0)
                l.rows = rowCount(l.text, l.font, a.width());
            p.height += double(l.rows) * metrics(sized(l.font)).lineSpacing();
        }
        used = p.height;
    }
    const double spacing = metrics(sized(font())).lineSpacing();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // The next row that rows() gave is one row.
        const bool row = i == 0 && nextGiven_ < given_.size() && lines.at(i) == given_.at(nextGiven_);
        used += double(row ? 1 : rowCount(lines.at(i), font(), a.width())) * spacing;
    }
    return used <= a.height();
}

void QtLinePrinter::printLine(const QString &line)
{
    Line l{line, font()};
    if (nextGiven_ < given_.size() && line == given_.at(nextGiven_)) {
        l.rows = 1;
        ++nextGiven_;
    }
    page().lines.append(l);
}

void QtLinePrinter::newPage()
{
    page();
    pages_.append(Page{orientation_, {}});
}

bool QtLinePrinter::print(QPageLayout::Orientation own)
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
    QString fontKey;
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
            const QFont f = sized(line.font);
            const QFontMetricsF &metrics = this->metrics(f);
            const double height = metrics.lineSpacing();
            const QStringList rows = line.rows == 1 ? QStringList{printed(line.text)} : wrap(line.text, line.font, a.width());
            for (const QString &row : rows) {
                if (!ok)
                    break;
                // A page higher than the sheet runs on to the next sheet.
                if (y > 0 && y + height > a.height()) {
                    ok = nextSheet();
                    y = 0;
                }
                if (!row.isEmpty()) {
                    if (f.key() != fontKey) {
                        painter.setFont(f);
                        fontKey = f.key();
                    }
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
        ok = print(own);
        // The document's orientation was for it alone.
        printer()->setPageOrientation(own);
    }
    pages_.clear();
    metrics_.clear();
    orientation_.reset();
    scale_ = 1;
    given_.clear();
    nextGiven_ = 0;
    return ok;
}
