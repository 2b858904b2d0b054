/*
 * Converts twips to pixels at the primary screen's logical dpi.
 */
#include "Twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

double Twips::dpi()
{
    // Only a GUI application has a screen to ask; otherwise, or on a non-positive dpi, 96 applies.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            const double d = screen->logicalDotsPerInch();
            if (d > 0)
                return d;
        }
    }
    return 96.0;
}

int Twips::toPixels(int twips)
{
    // Example: 1440 twips at 96 dpi give 96 pixels, and 15 twips give 1.
    return int(std::lround(double(twips) * dpi() / PerInch));
}
