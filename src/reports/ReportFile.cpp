#include "ReportFile.h"

#include "common/Cp1252.h"
#include "common/FileOrdinario.h"
#include "common/SalvaIntero.h"
#include "common/Testo.h"

#include <QFile>

#include <fcntl.h>

namespace {

const QByteArray Crlf = QByteArrayLiteral("\r\n");

QString nonOrdinario()
{
    return QStringLiteral("non è un file ordinario (è una cartella, una pipe o un dispositivo)");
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
    if (FileOrdinario::tipo(percorso, FileOrdinario::Collegamento::Segui) == FileOrdinario::Tipo::Altro) {
        if (errore)
            *errore = nonOrdinario();
        return false;
    }
    return salvaIntero(percorso, contenuto(righe), errore);
}

std::optional<QStringList> ReportFile::carica(const QString &percorso, QString *errore)
{
    // A report chosen in the dialog may be a link to one.
    const FileOrdinario::Apertura aperto =
        FileOrdinario::apri(percorso, O_RDONLY, FileOrdinario::Collegamento::Segui);
    QString motivo;
    if (aperto.nonOrdinario)
        motivo = nonOrdinario();
    else if (aperto.fd < 0)
        motivo = FileOrdinario::motivo(aperto.errore);
    QFile file;
    if (aperto.fd >= 0 && !file.open(aperto.fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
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
