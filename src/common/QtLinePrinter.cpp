#include "QtLinePrinter.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <map>

namespace {

QtLinePrinter *living = nullptr;

// A font of the document at a scale of its size: never below the smallest
// size, unless it was chosen smaller.
QFont scaled(const QFont &font, double scale)
{
    if (scale >= 1)
        return font;
    QFont f(font);
    const double size = font.pointSizeF();
    f.setPointSizeF(std::max(size * scale, std::min(size, QtLinePrinter::SmallestPointSize)));
    return f;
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

double QtLinePrinter::overflow(double scale, QPageLayout::Orientation own)
{
    std::map<QString, QFontMetricsF> measures;
    const auto measure = [&](const QFont &font) -> const QFontMetricsF & {
        const QFont f = scaled(font, scale);
        auto it = measures.find(f.key());
        if (it == measures.end())
            it = measures.emplace(f.key(), QFontMetricsF(f, printer())).first;
        return it->second;
    };
    double worst = 0;
    for (const Page &p : pages_) {
        const QRectF a = area(orientation(p, own));
        if (a.width() <= 0 || a.height() <= 0)
            continue;
        double height = 0;
        for (const Line &l : p.lines) {
            const QFontMetricsF &m = measure(l.font);
            // A line too wide for the sheet even at the smallest size is cut
            // at the edge whatever the size: it does not make the rest of
            // the document smaller. Widths grow in proportion to the size.
            const double width = m.horizontalAdvance(l.text) / a.width();
            const double size = l.font.pointSizeF();
            const double smallest = std::min(size, SmallestPointSize);
            const double now = scaled(l.font, scale).pointSizeF();
            if (now <= 0 || width * smallest / now <= 1)
                worst = std::max(worst, width);
            height += m.lineSpacing();
        }
        if (counted_)
            worst = std::max(worst, height / a.height());
    }
    return worst;
}

double QtLinePrinter::fit(QPageLayout::Orientation own)
{
    double over = overflow(1, own);
    if (over <= 1)
        return 1;
    // Below the scale that brings the largest font to the smallest size
    // nothing gets smaller.
    double largest = 0;
    for (const Page &p : pages_) {
        for (const Line &l : p.lines)
            largest = std::max(largest, l.font.pointSizeF());
    }
    const double lowest = largest > SmallestPointSize ? SmallestPointSize / largest : 1;
    // Measures grow almost in proportion to the size: start from the
    // proportion and make it smaller in small steps until all fits.
    double scale = 1;
    for (int i = 0; i < 50 && over > 1 && scale > lowest; ++i) {
        scale = std::max(lowest, std::min(scale / over, scale * 0.999));
        over = overflow(scale, own);
    }
    return scale;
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
        const double bottom = area(o).height();
        double y = 0;
        for (const Line &line : page.lines) {
            if (!ok)
                break;
            const QFont f = scaled(line.font, scale);
            const QFontMetricsF metrics(f, p);
            const double height = metrics.lineSpacing();
            // A page longer than the sheet runs on to the next sheet.
            if (y > 0 && y + height > bottom) {
                ok = nextSheet();
                y = 0;
            }
            if (!line.text.isEmpty()) {
                painter.setFont(f);
                painter.drawText(QPointF(0, y + metrics.ascent()), line.text);
            }
            y += height;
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
    orientation_.reset();
    counted_ = false;
    return ok;
}
