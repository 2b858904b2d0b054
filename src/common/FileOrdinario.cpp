#include "FileOrdinario.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

FileOrdinario::Tipo FileOrdinario::tipo(const QString &percorso, Collegamento collegamento)
{
    const QByteArray nome = QFile::encodeName(percorso);
    struct stat st {};
    const int esito = collegamento == Collegamento::Segui ? ::stat(nome.constData(), &st)
                                                          : ::lstat(nome.constData(), &st);
    if (esito != 0)
        return Tipo::Mancante;
    return S_ISREG(st.st_mode) ? Tipo::Ordinario : Tipo::Altro;
}

FileOrdinario::Apertura FileOrdinario::apri(const QString &percorso, int modo, Collegamento collegamento)
{
    Apertura a;
    if (tipo(percorso, collegamento) == Tipo::Altro) {
        a.nonOrdinario = true;
        return a;
    }
    const bool rifiuta = collegamento == Collegamento::Rifiuta;
    const int fd = ::open(QFile::encodeName(percorso).constData(),
                          modo | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (rifiuta ? O_NOFOLLOW : 0));
    if (fd < 0) {
        const int errore = errno;
        // A link where none is followed, a pipe without its other end, a
        // folder: what took the name meanwhile is no regular file either.
        if ((errore == ELOOP && rifiuta) || errore == ENXIO || errore == EISDIR)
            a.nonOrdinario = true;
        else
            a.errore = errore;
        return a;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        a.nonOrdinario = true;
        return a;
    }
    // A regular file: reads and writes go as on any file.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags != -1)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    a.fd = fd;
    return a;
}

QString FileOrdinario::motivo(int errore)
{
    return QString::fromLocal8Bit(std::strerror(errore));
}
