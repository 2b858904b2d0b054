#pragma once

#include <QString>

// The program's settings that are not kept in the settings records: the start
// page of the calculation window's web tab, the calculator to start, and the
// rate server with its account. They live in "VRN.ini" in the data folder,
// which only its owner may read, since it holds the server password. A
// missing file, or a missing key, gives the default: everything empty (an
// empty calculator command means: look for a calculator on the PATH).
//
// The password is never written to any log or shown by this class.
class ProgramSettings
{
public:
    static constexpr const char *FileName = "VRN.ini";

    QString IndirizzoWeb;   // web start page; empty: the browser loads nothing
    QString Calcolatrice;   // calculator command line; empty: search the PATH
    QString ServerTassi;    // rate server host
    QString UtenteServer;   // account on the rate server
    QString PasswordServer; // its password

    // The settings of the file in `folder` (with its trailing separator);
    // defaults when the file is missing or unreadable. Reading never creates
    // the file.
    static ProgramSettings read(const QString &folder);
    // Writes every value to the file in `folder`, readable and writable by
    // its owner only; false when the file could not be written.
    bool write(const QString &folder) const;

    static QString path(const QString &folder);
};
