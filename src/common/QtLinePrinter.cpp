#include "QtLinePrinter.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

namespace {

QtLinePrinter *living = nullptr;

} // namespace

QtLinePrinter::QtLinePrinter()
{
    living = this;
}

QtLinePrinter::~QtLinePrinter()
{
    if (painter_ && painter_->isActive())
        painter_->end();
    painter_.reset();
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

void QtLinePrinter::fail(const QString &why)
{
    if (!failed_)
        error_ = why;
    failed_ = true;
}

void QtLinePrinter::applyOrientation()
{
    // A document without an orientation of its own keeps the printer's.
    if (!orientation_)
        return;
    if (!own_)
        own_ = printer()->pageLayout().orientation();
    printer()->setPageOrientation(*orientation_ == Orientation::Landscape ? QPageLayout::Landscape
                                                                          : QPageLayout::Portrait);
}

bool QtLinePrinter::start()
{
    if (failed_)
        return false;
    if (painter_ && painter_->isActive())
        return true;
    if (printer()->outputFormat() == QPrinter::PdfFormat && printer()->outputFileName().isEmpty()) {
        fail(QStringLiteral("Nessuna stampante disponibile: scegliere la stampante, o la stampa su file PDF, "
                            "con \"Imposta stampante\" del menu File."));
        return false;
    }
    if (!fontChosen_) {
        font_ = QFont(family(QStringLiteral("Arial")));
        font_.setPointSizeF(DefaultPointSize);
        fontChosen_ = true;
    }
    applyOrientation();
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(printer())) {
        painter_.reset();
        fail(QStringLiteral("La stampante non è pronta o il file di stampa non può essere scritto."));
        return false;
    }
    painter_->setFont(font_);
    y_ = 0;
    return true;
}

void QtLinePrinter::setOrientation(Orientation orientation)
{
    orientation_ = orientation;
    // During a document the new orientation takes effect from the next page.
    if (painter_ && painter_->isActive())
        applyOrientation();
}

void QtLinePrinter::setFont(const QString &name, double pointSize, bool bold)
{
    QFont f(family(name));
    // No size of its own (0): the size the printer has stays.
    f.setPointSizeF(pointSize > 0 ? pointSize : fontChosen_ ? font_.pointSizeF() : DefaultPointSize);
    f.setBold(bold);
    font_ = f;
    fontChosen_ = true;
    if (painter_ && painter_->isActive())
        painter_->setFont(font_);
}

void QtLinePrinter::printLine(const QString &line)
{
    if (!start())
        return;
    const QFontMetricsF metrics(font_, printer());
    const double height = metrics.lineSpacing();
    const double bottom = printer()->pageLayout().paintRectPixels(printer()->resolution()).height();
    if (y_ > 0 && y_ + height > bottom)
        newPage();
    if (failed_)
        return;
    painter_->drawText(QPointF(0, y_ + metrics.ascent()), line);
    y_ += height;
}

void QtLinePrinter::newPage()
{
    if (!start())
        return;
    if (!printer()->newPage()) {
        fail(QStringLiteral("La stampante non ha accettato una nuova pagina."));
        return;
    }
    painter_->setFont(font_);
    y_ = 0;
}

bool QtLinePrinter::endDoc()
{
    bool ok = !failed_;
    if (painter_ && painter_->isActive()) {
        if (!painter_->end() && ok) {
            fail(QStringLiteral("La stampa non è stata completata."));
            ok = false;
        }
        if (printer()->printerState() == QPrinter::Error && ok) {
            fail(QStringLiteral("La stampante ha segnalato un errore."));
            ok = false;
        }
    }
    painter_.reset();
    // The document's orientation was for it alone.
    if (own_)
        printer()->setPageOrientation(*own_);
    own_.reset();
    orientation_.reset();
    failed_ = false;
    y_ = 0;
    if (ok)
        error_.clear();
    return ok;
}
