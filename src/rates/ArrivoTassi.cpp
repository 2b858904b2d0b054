/*
 * Brings in a downloaded rate set through hidden temporary files made in the data folder itself.
 * The caller fetches into them, and coppiaValida checks the count against the rate file's length
 * and the table's limits. sostituisci then renames them over the old pair, keeping a copy of the
 * old rate file to restore if the second rename fails. Each name is cleared once its file is in
 * place, so the destructor removes only files never installed, and rimuoviAvanzi removes those
 * left by runs that ended early.
 */
#include "ArrivoTassi.h"

#include "RateTable.h"
#include "RecTassi.h"

#include "common/RecordBuffer.h"
#include "common/RecordFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

namespace {

// A new empty file with a unique hidden name beside `nome`; empty on failure.
QString fileTemporaneo(const QString &cartella, const char *nome, const char *tipo)
{
    // QTemporaryFile replaces XXXXXX with unique characters; the leading dot hides the file, and
    // the stem and kind let rimuoviAvanzi find it.
    QTemporaryFile f(QDir(cartella).filePath(QStringLiteral(".%1.%2.XXXXXX").arg(QLatin1String(nome),
                                                                                 QLatin1String(tipo))));
    // The file stays on disk after the QTemporaryFile goes out of scope; only its name is
    // returned.
    f.setAutoRemove(false);
    if (!f.open())
        return QString();
    return f.fileName();
}

std::filesystem::path percorso(const QString &file)
{
    // Built from UTF-16, so names outside the local 8-bit encoding are not altered.
    return std::filesystem::path(file.toStdU16String());
}

// Replaces `destinazione` by `origine` in one step.
bool rinomina(const QString &origine, const QString &destinazione, QString &errore)
{
    std::error_code ec;
    std::filesystem::rename(percorso(origine), percorso(destinazione), ec);
    if (ec)
        errore = QString::fromStdString(ec.message());
    return !ec;
}

} // namespace

ArrivoTassi::ArrivoTassi(const QString &cartella) : cartella_(cartella)
{
    // These are made beside the files they will replace, so the final renames stay within one
    // folder.
    tassi_ = fileTemporaneo(cartella, RateTable::RateFileName, "arrivo");
    conteggio_ = fileTemporaneo(cartella, RateTable::CountFileName, "arrivo");
    if (tassi_.isEmpty() || conteggio_.isEmpty())
        errore_ = QStringLiteral("impossibile creare i file temporanei nella cartella dei dati");
}

ArrivoTassi::~ArrivoTassi()
{
    if (!tassi_.isEmpty())
        QFile::remove(tassi_);
    if (!conteggio_.isEmpty())
        QFile::remove(conteggio_);
}

void ArrivoTassi::rimuoviAvanzi(const QString &cartella)
{
    // These match the names fileTemporaneo gives; only the rate file is ever copied, so there is
    // no copy pattern for the count file.
    const QStringList modelli = {
        QStringLiteral(".%1.arrivo.*").arg(QLatin1String(RateTable::RateFileName)),
        QStringLiteral(".%1.arrivo.*").arg(QLatin1String(RateTable::CountFileName)),
        QStringLiteral(".%1.copia.*").arg(QLatin1String(RateTable::RateFileName)),
    };
    const QDir d(cartella);
    const QFileInfoList avanzi =
        d.entryInfoList(modelli, QDir::Files | QDir::Hidden | QDir::NoSymLinks | QDir::CaseSensitive);
    for (const QFileInfo &f : avanzi) {
        if (f.isFile() && !f.isSymLink())
            QFile::remove(f.filePath());
    }
}

bool ArrivoTassi::coppiaValida()
{
    QFile conteggio(conteggio_);
    if (!conteggio.open(QIODevice::ReadOnly)) {
        errore_ = conteggio.errorString();
        return false;
    }
    const QByteArray primo = conteggio.read(2);
    if (primo.size() < 2) {
        errore_ = QStringLiteral("il file %1 ricevuto è incompleto").arg(QLatin1String(RateTable::CountFileName));
        return false;
    }
    const qint16 numero = RecordBuffer(primo).int16(0);
    const qint64 lunghezza = QFileInfo(tassi_).size();
    // With a count of 4 the rate file must be exactly 4 × RecTassi::Length bytes; a negative count
    // is refused before the multiplication.
    if (numero < 0 || lunghezza != qint64(numero) * RecTassi::Length) {
        errore_ = QStringLiteral("il numero di periodi di %1 (%2) non corrisponde alla lunghezza di %3 (%4 byte)")
                      .arg(QLatin1String(RateTable::CountFileName))
                      .arg(numero)
                      .arg(QLatin1String(RateTable::RateFileName))
                      .arg(lunghezza);
        return false;
    }
    // The table takes the set whole or not at all: an empty set would leave
    // the user without rates, and periods beyond the table would be lost.
    if (numero == 0) {
        errore_ = QStringLiteral("il set di tassi ricevuto non contiene alcun periodo");
        return false;
    }
    if (numero > RateTable::MaxPeriodi) {
        errore_ = QStringLiteral("il set di tassi ricevuto contiene %1 periodi, più dei %2 che la tabella dei tassi "
                                 "può contenere")
                      .arg(numero)
                      .arg(RateTable::MaxPeriodi);
        return false;
    }
    return true;
}

bool ArrivoTassi::sostituisci()
{
    // Only regular files are data files: where a folder, a link, a pipe or a
    // device bears the name of either file, both are left as they are.
    for (const char *nome : {RateTable::RateFileName, RateTable::CountFileName}) {
        const RecordFile file(cartella_, QLatin1String(nome), 1);
        if (file.isSpecial()) {
            errore_ = RecordFile::nonUsabile(file.path());
            return false;
        }
    }
    const QString vecchiTassi = RecordFile::resolve(cartella_, QLatin1String(RateTable::RateFileName));
    const QString vecchioConteggio = RecordFile::resolve(cartella_, QLatin1String(RateTable::CountFileName));

    // A copy of the old rate file, to put back if the count file cannot
    // follow the new rate file.
    QString copia;
    // When there is no old rate file there is nothing to copy, and a failed count rename removes
    // the new rate file instead.
    if (QFileInfo(vecchiTassi).isFile()) {
        copia = fileTemporaneo(cartella_, RateTable::RateFileName, "copia");
        std::error_code ec;
        if (copia.isEmpty()
            || !std::filesystem::copy_file(percorso(vecchiTassi), percorso(copia),
                                           std::filesystem::copy_options::overwrite_existing, ec)) {
            // ec is unset when the temporary name could not be made, hence the second message.
            errore_ = ec ? QString::fromStdString(ec.message())
                         : QStringLiteral("impossibile copiare il file %1").arg(QLatin1String(RateTable::RateFileName));
            if (!copia.isEmpty())
                QFile::remove(copia);
            return false;
        }
    }
    // The new files keep the access rights of the ones they replace.
    if (!copia.isEmpty())
        QFile::setPermissions(tassi_, QFileInfo(vecchiTassi).permissions());
    if (QFileInfo(vecchioConteggio).isFile())
        QFile::setPermissions(conteggio_, QFileInfo(vecchioConteggio).permissions());
    // The rate file goes first: if this rename fails, both old files are still untouched.
    if (!rinomina(tassi_, vecchiTassi, errore_)) {
        if (!copia.isEmpty())
            QFile::remove(copia);
        return false;
    }
    // The file is now installed, so the destructor must not remove it.
    tassi_.clear();
    // The rate file has already been replaced. It is put back from the copy, or removed when there
    // was no old one, so the old pair returns as it was.
    if (!rinomina(conteggio_, vecchioConteggio, errore_)) {
        QString nessuno;
        if (copia.isEmpty())
            QFile::remove(vecchiTassi);
        else
            rinomina(copia, vecchiTassi, nessuno);
        return false;
    }
    conteggio_.clear();
    if (!copia.isEmpty())
        QFile::remove(copia);
    return true;
}
