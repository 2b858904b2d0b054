#pragma once

#include <QString>
#include <QtGlobal>

// The program's settings that are not kept in the settings records: the start
// page of the calculation window's web tab, the calculator to start, and the
// rate server with its account. They live in "VRN.ini" in the data folder,
// which only its owner may read, since it holds the server password. A
// missing file, or a missing key, gives the default: everything empty (an
// empty calculator command means: look for a calculator on the PATH).
//
// The file is written by hand, and read as its writer means it: a line
// "[name]" starts a section; in a line "key=value" the value is the whole
// text after the first "=" to the line's end, every character as it stands
// (",", ";", "#", "\" and "=" included), without the blanks (spaces and
// tabs) at either end, and without the double quotes when it stands wholly
// within a pair of them. Sections and keys are found without regard to
// case; a key given twice counts with its last value. A line whose first
// character (after blanks) is "#" or ";" is a comment. The text is UTF-8,
// one byte-order mark at its start allowed, or Windows-1252 when its bytes
// are not UTF-8. Only the lines that end within the first MiB count. VRN
// never writes the file.
//
// The password is never written to any log or shown by this class.
class ProgramSettings
{
public:
    static constexpr const char *FileName = "VRN.ini";
    static constexpr qint64 LetturaMassima = qint64(1) << 20;

    QString IndirizzoWeb;   // web start page; empty: the browser loads nothing
    QString Calcolatrice;   // calculator command line; empty: search the PATH
    QString ServerTassi;    // rate server host
    QString UtenteServer;   // account on the rate server
    QString PasswordServer; // its password

    // The settings of the file in `folder` (with its trailing separator);
    // defaults when the file is missing or unreadable. Reading never creates
    // the file.
    static ProgramSettings read(const QString &folder);

    static QString path(const QString &folder);
};
