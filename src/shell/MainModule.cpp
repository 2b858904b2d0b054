#include "MainModule.h"

#include "PasswordHash.h"
#include "common/ItalianNumber.h"
#include "common/RecordBuffer.h"
#include "common/RecordFile.h"
#include "common/Testo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

MainModule &MainModule::instance()
{
    static MainModule module;
    return module;
}

void MainModule::reset()
{
    // The start values live in one place, the initialisers of the members.
    *this = MainModule();
}

QString MainModule::cartellaDati()
{
    QString folder = qEnvironmentVariable("VRN_DATA_DIR");
    if (folder.isEmpty()) {
        folder = QCoreApplication::applicationDirPath();
        const QFileInfo info(folder);
        if (!info.isDir() || !info.isWritable())
            folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    }
    QDir().mkpath(folder);
    return QDir(folder).absolutePath() + QLatin1Char('/');
}

void MainModule::impostaPercorsi()
{
    PercorsoReport = cartellaDati();
    PercorsoDati = PercorsoReport;
}

namespace {

// The settings file holds the login password's hash (and, in old records,
// the password itself): only its owner may read it.
RecordFile impostaFile(const QString &folder)
{
    return RecordFile(folder, QString::fromLatin1(RecImposta::FileName), RecImposta::Length, true);
}

RecordFile opzStampaFile(const QString &folder)
{
    return RecordFile(folder, QString::fromLatin1(RecOpzStampa::FileName), RecOpzStampa::Length);
}

// Record 1 of the file, or, when the file holds nothing at all (never
// written: empty, or missing and created by this read), the record that
// stands for that. A file that holds a record, zeros included, is taken as
// it is.
template <typename Record>
Record leggiRecord(const RecordFile &file)
{
    const bool vuoto = file.size() == 0;
    const QByteArray bytes = file.read(1);
    return vuoto ? Record::maiScritto() : Record::fromBytes(bytes);
}

} // namespace

void MainModule::leggiOpzStampa()
{
    OpzStampa = leggiRecord<RecOpzStampa>(opzStampaFile(PercorsoDati));
}

void MainModule::leggiImposta()
{
    const RecordFile file = impostaFile(PercorsoDati);
    // A settings file that others can read (left so by a copy or an older
    // program) is closed to them before anything else.
    file.tighten();
    Imposta = leggiRecord<RecImposta>(file);
}

EsitoFile MainModule::salvaOpzStampa() const
{
    return opzStampaFile(PercorsoDati).tryReplace(1, OpzStampa.toBytes());
}

EsitoFile MainModule::salvaImposta() const
{
    return impostaFile(PercorsoDati).tryReplace(1, Imposta.toBytes());
}

QString MainModule::percorsoImposta() const
{
    return impostaFile(PercorsoDati).path();
}

QString MainModule::percorsoOpzStampa() const
{
    return opzStampaFile(PercorsoDati).path();
}

void MainModule::scegliFormatoImporti()
{
    switch (Imposta.Decimali) {
    case 0: FormatoImporti = QStringLiteral("#,###,###,##0"); break;
    case 1: FormatoImporti = QStringLiteral("#,###,###,##0.0"); break;
    case 2: FormatoImporti = QStringLiteral("#,###,###,##0.00"); break;
    case 3: FormatoImporti = QStringLiteral("#,###,###,##0.000"); break;
    case 4: FormatoImporti = QStringLiteral("#,###,###,##0.0000"); break;
    default: break;
    }
}

void MainModule::MemorizzaPassword(const QString &password)
{
    Imposta.HashPassword = RecordBuffer::fixedText(PasswordHash::make(password), 60);
    Imposta.PasswordUtente = QByteArray(10, ' ');
}

namespace {

QString withoutBlanksAndNuls(const QString &s)
{
    return senzaAiLati(s, [](QChar c) { return c == QLatin1Char(' ') || c == QChar(0); }).toString();
}

} // namespace

bool MainModule::PasswordValida(const QString &typed) const
{
    const QString stored = withoutBlanksAndNuls(QString::fromLatin1(Imposta.HashPassword));
    if (!stored.isEmpty())
        return PasswordHash::check(typed, stored);
    const QString clear = withoutBlanksAndNuls(RecordBuffer(Imposta.PasswordUtente).text(0, 10));
    return typed == clear;
}

void MainModule::conservaPassword()
{
    if (!withoutBlanksAndNuls(QString::fromLatin1(Imposta.HashPassword)).isEmpty()) {
        // The login reads only the hash; whatever clear text an older
        // program left beside it is not written again.
        Imposta.PasswordUtente = QByteArray(10, ' ');
        return;
    }
    MemorizzaPassword(withoutBlanksAndNuls(RecordBuffer(Imposta.PasswordUtente).text(0, 10)));
}

bool MainModule::EsisteFile(const QString &percorso)
{
    if (percorso.isEmpty())
        return false;
    const QFileInfo info(percorso);
    const QString name = info.fileName();
    if (name.isEmpty())
        return false;
    auto ordinary = [](const QFileInfo &f) {
        return f.isFile() && !f.fileName().startsWith(QLatin1Char('.'));
    };
    // Names match without regard to case, as the record files find theirs;
    // the wildcards are "*" and "?" alone, and every other character,
    // brackets and braces included, stands for itself.
    if (ordinary(info))
        return true;
    const QDir dir = info.dir();
    if (!dir.exists())
        return false;
    QString pattern;
    QString literal;
    for (const QChar c : name) {
        if (c == QLatin1Char('*') || c == QLatin1Char('?')) {
            pattern += QRegularExpression::escape(literal);
            literal.clear();
            pattern += c == QLatin1Char('*') ? QLatin1String(".*") : QLatin1String(".");
        } else {
            literal += c;
        }
    }
    pattern += QRegularExpression::escape(literal);
    const QRegularExpression match(QRegularExpression::anchoredPattern(pattern),
                                   QRegularExpression::CaseInsensitiveOption
                                       | QRegularExpression::DotMatchesEverythingOption);
    const QFileInfoList found = dir.entryInfoList(QDir::Files);
    for (const QFileInfo &f : found) {
        if (ordinary(f) && match.match(f.fileName()).hasMatch())
            return true;
    }
    return false;
}

bool MainModule::VerificaFile(const QString &percorso)
{
    return EsisteFile(percorso);
}

bool MainModule::Bisestile(int anno)
{
    if (anno % 4 != 0)
        return false;
    if (anno % 100 == 0 && anno % 400 != 0)
        return false;
    return true;
}

bool MainModule::Bisestile(const QString &anno)
{
    return Bisestile(int(ItalianNumber::count(anno)));
}

void MainModule::registraFinestra(QObject *window)
{
    if (!FormCaricato(window))
        finestre_.append(QPointer<QObject>(window));
}

void MainModule::rimuoviFinestra(QObject *window)
{
    finestre_.removeIf([window](const QPointer<QObject> &p) { return p.isNull() || p.data() == window; });
}

bool MainModule::FormCaricato(const QObject *frm) const
{
    if (!frm)
        return false;
    for (const QPointer<QObject> &p : finestre_) {
        if (!p.isNull() && p.data() == frm)
            return true;
    }
    return false;
}
