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

bool ReportFile::chiude(const QString &riga)
{
    return senzaSpazi(riga) == fine();
}

QString ReportFile::rigaNonSalvabile(const QString &riga, bool ultima)
{
    if (chiude(riga) && !ultima) {
        return QStringLiteral("una riga \"Fine\" segna la fine del file del report, e riaprendolo le righe che la "
                              "seguono andrebbero perse");
    }
    // Text pasted from several lines keeps their ends.
    if (riga.contains(QLatin1Char('\r')))
        return QStringLiteral("la riga contiene un ritorno a capo, e riaprendo il file del report diventerebbe più "
                              "righe");
    const qsizetype i = Cp1252::firstUnmappable(riga);
    if (i < 0)
        return QString();
    // A character beyond the first 65536 takes two units; half of one alone
    // has no face of its own and is named only by its number.
    const QChar c = riga.at(i);
    const bool coppia = c.isHighSurrogate() && i + 1 < riga.size() && riga.at(i + 1).isLowSurrogate();
    const char32_t codice = coppia ? QChar::surrogateToUcs4(c, riga.at(i + 1)) : c.unicode();
    const QString numero = QStringLiteral("U+%1").arg(uint(codice), 4, 16, QLatin1Char('0')).toUpper();
    const QString nome = c.isSurrogate() && !coppia
        ? numero
        : QStringLiteral("\"%1\" (%2)").arg(riga.mid(i, coppia ? 2 : 1), numero);
    return QStringLiteral("il carattere %1 non esiste nella codifica dei file di report (Windows-1252) e verrebbe "
                          "salvato come \"?\"")
        .arg(nome);
}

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
        if (chiude(riga)) {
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
