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
    // A write the system cuts short (a limit on the size of files, a disk
    // that fills up) is followed by one for the rest: that one fails at once
    // and carries the system's reason, which a short write does not.
    for (qsizetype scritti = 0; ok && scritti < dati.size();) {
        const qint64 n = file.write(dati.constData() + scritti, dati.size() - scritti);
        ok = n > 0;
        scritti += ok ? n : 0;
    }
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
