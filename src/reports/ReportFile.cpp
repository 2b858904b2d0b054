#include "ReportFile.h"

#include "common/Cp1252.h"
#include "common/SalvaIntero.h"
#include "common/Testo.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray Crlf = QByteArrayLiteral("\r\n");

QString nonOrdinario()
{
    return QStringLiteral("non è un file ordinario (è una cartella, una pipe o un dispositivo)");
}

// Opens a report for reading: a regular file only. A named pipe would block
// the open until something writes into it, a device may never end, so the
// name is looked at before, and the file is opened without waiting and
// looked at again once open (the name may have changed hands in between).
// The descriptor, or -1 with the reason in `errore`.
int apriOrdinario(const QString &percorso, QString &errore)
{
    const QByteArray nome = QFile::encodeName(percorso);
    struct stat st{};
    if (::stat(nome.constData(), &st) == 0 && !S_ISREG(st.st_mode)) {
        errore = nonOrdinario();
        return -1;
    }
    const int fd = ::open(nome.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        errore = qt_error_string(errno);
        return -1;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        errore = nonOrdinario();
        ::close(fd);
        return -1;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags != -1)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

} // namespace

QByteArray ReportFile::contenuto(const QStringList &righe)
{
    QByteArray out;
    for (const QString &riga : righe) {
        out += Cp1252::encode(riga);
        out += Crlf;
    }
    out += Cp1252::encode(fine());
    out += Crlf;
    return out;
}

QStringList ReportFile::righe(const QByteArray &contenuto)
{
    // One byte a character: the line ends stand where they stood in the bytes.
    const QString testo = Cp1252::decode(contenuto);
    const QString fineTesto = fine();
    QStringList out;
    qsizetype inizio = 0;
    const qsizetype n = testo.size();
    while (inizio < n) {
        const qsizetype cr = testo.indexOf(QLatin1Char('\r'), inizio);
        const QString riga = testo.mid(inizio, (cr < 0 ? n : cr) - inizio);
        if (senzaSpazi(riga) == fineTesto) {
            if (riga != fineTesto)
                out << riga;
            break;
        }
        out << riga;
        if (cr < 0)
            break;
        inizio = cr + 1;
        if (inizio < n && testo.at(inizio) == QLatin1Char('\n'))
            ++inizio;
    }
    return out;
}

bool ReportFile::salva(const QString &percorso, const QStringList &righe, QString *errore)
{
    // Only a regular file is replaced. The new copy takes the name by a
    // rename, which neither waits on a pipe nor writes into what bears the
    // name, should it change hands after this look.
    const QFileInfo info(percorso);
    if (info.exists() && !info.isFile()) {
        if (errore)
            *errore = nonOrdinario();
        return false;
    }
    return salvaIntero(percorso, contenuto(righe), errore);
}

std::optional<QStringList> ReportFile::carica(const QString &percorso, QString *errore)
{
    QString motivo;
    const int fd = apriOrdinario(percorso, motivo);
    QFile file;
    if (fd >= 0 && !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        motivo = file.errorString();
    if (!file.isOpen()) {
        if (errore)
            *errore = motivo;
        return std::nullopt;
    }
    // What a failing read gave until then still counts.
    const QByteArray dati = file.readAll();
    if (errore)
        *errore = file.error() == QFileDevice::NoError ? QString() : file.errorString();
    return righe(dati);
}
