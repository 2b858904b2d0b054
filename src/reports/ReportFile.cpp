#include "ReportFile.h"

#include "common/Cp1252.h"
#include "common/SalvaIntero.h"
#include "common/Testo.h"

#include <QFile>

namespace {

const QByteArray Crlf = QByteArrayLiteral("\r\n");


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
    return salvaIntero(percorso, contenuto(righe), errore);
}

std::optional<QStringList> ReportFile::carica(const QString &percorso, QString *errore)
{
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly)) {
        if (errore)
            *errore = file.errorString();
        return std::nullopt;
    }
    // What a failing read gave until then still counts.
    const QByteArray dati = file.readAll();
    if (errore)
        *errore = file.error() == QFileDevice::NoError ? QString() : file.errorString();
    return righe(dati);
}
