#include "ProgramSettings.h"

#include "Cp1252.h"
#include "Testo.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>

namespace {

// The text without the blanks (spaces and tabs) at either end.
QStringView withoutBlanks(QStringView s)
{
    return senzaAiLati(s, spazioOTab);
}

bool quoted(QStringView s)
{
    return s.size() >= 2 && s.front() == QLatin1Char('"') && s.back() == QLatin1Char('"');
}

// The name under which a section and key are looked up: case does not count.
QString lookupName(QStringView section, QStringView key)
{
    return section.toString().toCaseFolded() + QLatin1Char('/') + key.toString().toCaseFolded();
}

// The file's bytes as text: UTF-8 (one byte-order mark at the start
// ignored; a second one is text, as any other character), or, when the bytes
// are not UTF-8, Windows-1252, as a file written with an older editor holds
// them.
QString decode(QByteArray bytes)
{
    if (bytes.startsWith("\xef\xbb\xbf"))
        bytes.remove(0, 3);
    QStringDecoder utf8(QStringConverter::Utf8,
                        QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    const QString text = utf8(bytes);
    return utf8.hasError() ? Cp1252::decode(bytes) : text;
}

// Every value of the text by its section and key; a key given twice counts
// with its last value.
QHash<QString, QString> values(const QString &text)
{
    QHash<QString, QString> out;
    QString section;
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype end = start;
        while (end < text.size() && text.at(end) != QLatin1Char('\n') && text.at(end) != QLatin1Char('\r'))
            ++end;
        const QStringView line = withoutBlanks(QStringView(text).mid(start, end - start));
        // A CR LF pair is one line end.
        start = end + ((end + 1 < text.size() && text.at(end) == QLatin1Char('\r')
                        && text.at(end + 1) == QLatin1Char('\n'))
                           ? 2
                           : 1);
        if (line.isEmpty() || line.front() == QLatin1Char('#') || line.front() == QLatin1Char(';'))
            continue;
        if (line.front() == QLatin1Char('[') && line.back() == QLatin1Char(']')) {
            section = withoutBlanks(line.mid(1, line.size() - 2)).toString();
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        QStringView value = withoutBlanks(line.mid(equals + 1));
        if (quoted(value))
            value = value.mid(1, value.size() - 2);
        out.insert(lookupName(section, withoutBlanks(line.left(equals))), value.toString());
    }
    return out;
}

} // namespace

QString ProgramSettings::path(const QString &folder)
{
    return folder + QLatin1String(FileName);
}

ProgramSettings ProgramSettings::read(const QString &folder)
{
    ProgramSettings s;
    const QString file = path(folder);
    if (folder.isEmpty() || !QFileInfo(file).isFile())
        return s;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return s;
    // A file written by hand is small: of a larger one only the lines that
    // end within the first MiB count.
    QByteArray bytes = f.read(LetturaMassima + 1);
    if (f.error() != QFileDevice::NoError)
        return s;
    if (bytes.size() > LetturaMassima) {
        bytes.truncate(LetturaMassima);
        bytes.truncate(std::max(bytes.lastIndexOf('\n'), bytes.lastIndexOf('\r')) + 1);
    }
    const QHash<QString, QString> ini = values(decode(bytes));
    const auto value = [&ini](const char *section, const char *key) {
        return ini.value(lookupName(QString::fromLatin1(section), QString::fromLatin1(key)));
    };
    // An address or a command has no blanks at its ends, not even quoted.
    s.IndirizzoWeb = withoutBlanks(value("Web", "IndirizzoWeb")).toString();
    s.Calcolatrice = withoutBlanks(value("Programmi", "Calcolatrice")).toString();
    s.ServerTassi = withoutBlanks(value("ServerTassi", "Server")).toString();
    s.UtenteServer = value("ServerTassi", "Utente");
    s.PasswordServer = value("ServerTassi", "Password");
    return s;
}
