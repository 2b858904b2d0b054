#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The four data files of the program's folder: the print options, the
// settings and the two rate files. Only regular files are read or written;
// a folder, a symbolic link, a named pipe or a device that bears one of the
// names is left alone, as a file that cannot be read.
class FileDati
{
public:
    static QStringList nomi();

    // The data files of `cartella` whose name is taken by something that is
    // not a regular file (matched without regard to case, as the program
    // finds its files).
    static QStringList nonOrdinari(const QString &cartella);

    // One message for each of them, naming it; the program then goes on
    // without it.
    static void avvisaNonOrdinari(QWidget *parent, const QString &cartella);
};
