#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

// The pictures drawn for the program (resources/pictures), by name without
// extension: "vrn", "tassi", "staffa", "preferenze", "calendario",
// "calcolatrice", "uscita", "banca", "logo", "titolo", "conferma". They are
// vector drawings rendered at the size asked for, sharp at any screen scale.
// Those shown at start come ready drawn by the build at the sizes the start-up
// shows them at on a screen of standard scale (":/pictures/prepared"), so
// that no drawing is read or rendered before the windows first appear; any
// other size is rendered from the drawing.
class Pictures
{
public:
    // A null pixmap when there is no picture of that name.
    static QPixmap pixmap(const QString &name, const QSize &size);
    // The picture at its own design size.
    static QPixmap pixmap(const QString &name);
    static QIcon icon(const QString &name);

    // How many times a vector drawing has been read in this run (a prepared
    // picture reads none), for the tests of the start-up.
    static int drawingsRead();
};
