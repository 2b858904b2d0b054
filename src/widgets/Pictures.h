#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

// The pictures drawn for the program (resources/pictures), by name without
// extension: "vrn", "tassi", "staffa", "preferenze", "calendario",
// "calcolatrice", "uscita", "banca", "logo", "titolo", "conferma". They are
// vector drawings rendered at the size asked for, sharp at any screen scale.
class Pictures
{
public:
    // A null pixmap when there is no picture of that name.
    static QPixmap pixmap(const QString &name, const QSize &size);
    // The picture at its own design size.
    static QPixmap pixmap(const QString &name);
    static QIcon icon(const QString &name);
};
