#include "SalvaIntero.h"

#include <QSaveFile>

bool salvaIntero(const QString &percorso, const QByteArray &dati, QString *errore,
                 std::optional<QFileDevice::Permissions> permessi)
{
    QSaveFile file(percorso);
    // Never write into the file itself: a failure must leave it whole.
    file.setDirectWriteFallback(false);
    // Unbuffered, so that a write the disk refuses is seen here and not lost
    // in a flush at closing.
    bool ok = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    if (ok && permessi)
        file.setPermissions(*permessi);
    if (ok)
        ok = file.write(dati) == dati.size();
    if (ok)
        ok = file.commit();
    if (!ok) {
        if (errore)
            *errore = file.errorString();
        if (file.isOpen())
            file.cancelWriting();
    }
    return ok;
}
