#pragma once

#include <QString>

// Opening a file that must be a regular file. A named pipe would hold the
// open until something writes into it, a device may never end and a folder
// is no file: the name is looked at first, the file is opened without
// waiting, and what was opened is looked at again (the name may have changed
// hands in between). Once open, it is read and written as any file.
//
// A symbolic link is followed or refused, as the caller says: the data files
// refuse it (it would lead out of their folder), a report chosen in a file
// dialog follows it.
class FileOrdinario
{
public:
    enum class Tipo { Mancante, Ordinario, Altro };
    enum class Collegamento { Segui, Rifiuta };

    // What stands at the path. A link refused counts as Altro whatever it
    // points to; a link followed counts as what it points to (Mancante when
    // it points nowhere).
    static Tipo tipo(const QString &percorso, Collegamento collegamento);

    struct Apertura
    {
        int fd = -1;               // the open file, to be closed by the caller; -1 when not opened
        bool nonOrdinario = false; // refused: the name is borne by something other than a regular file
        int errore = 0;            // else the system's error of a failed open
    };

    // Opens an existing file with `modo` (O_RDONLY, O_WRONLY, O_RDWR).
    static Apertura apri(const QString &percorso, int modo, Collegamento collegamento);

    // The system's reason for an error number, in the system's language.
    static QString motivo(int errore);
};
