#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The report files ".RKT": Windows-1252 text, one report line per text line,
// each ended by CR LF, and after the last one the closing line "Fine".
//
// Reading takes any bytes: a line ends at a CR (a LF right after it belongs
// to the same line end; a LF alone does not end a line), and the reading
// stops at the first line that reads "Fine" once its blanks are trimmed. That
// line is kept unless it is exactly "Fine", so " Fine " ends the report and
// stays in it. A file without the closing line gives all its lines.
class ReportFile
{
public:
    static constexpr const char *Estensione = ".RKT";
    static QString fine() { return QStringLiteral("Fine"); }

    // Whether a line reads "Fine" once its blanks are trimmed: the reading of
    // a file ends at it.
    static bool chiude(const QString &riga);

    // Why a line cannot be kept in a report file as it stands, in words for
    // the user; empty when it can. A line that reads "Fine" once trimmed
    // would end the report when the file is read again, losing the lines
    // after it; a carriage return (text pasted from several lines) would
    // split the line there; a character the code page lacks would be written
    // as "?" (the first one is named). The lines the program writes can
    // always be kept; a line the user types is checked here before it
    // enters a report list, and every line of a list before it is saved,
    // since a file written by another program may hold a line such as
    // " Fine ", which the reading keeps as the report's last line.
    // `ultima`: the line is the last of the list to save, so a line that
    // reads "Fine" once trimmed ends the report with no line after it to
    // lose.
    static QString rigaNonSalvabile(const QString &riga, bool ultima = false);

    static QByteArray contenuto(const QStringList &righe);
    static QStringList righe(const QByteArray &contenuto);

    // Writes the report into a temporary file beside `percorso` and puts it
    // in place of `percorso` only when the whole of it was written; on any
    // failure an existing file stays as it was and `errore` says why. A name
    // borne by something other than a regular file (a folder, a named pipe,
    // a device) is refused and left as it is.
    static bool salva(const QString &percorso, const QStringList &righe, QString *errore = nullptr);

    // The lines of the file; nothing when it cannot be opened (`errore` says
    // why). Only a regular file is read: a folder, a named pipe or a device
    // cannot be opened, and the open never waits. A read that fails part way
    // gives the lines read until then.
    static std::optional<QStringList> carica(const QString &percorso, QString *errore = nullptr);
};
