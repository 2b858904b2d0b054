#pragma once

#include "common/ProgramSettings.h"
#include "common/SalvaIntero.h"
#include "common/Testo.h"

#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <QStringView>

// "VRN.ini" written as a user writes it by hand, for tests to give the
// program its settings: VRN itself only reads the file.
namespace VrnIni {

// A value as a line of the file holds it, so that reading gives it back:
// quoted when blanks at its ends or quotes around it would be lost.
inline QByteArray valoreScritto(const QString &value)
{
    const QStringView v(value);
    const bool quoted = v.size() >= 2 && v.front() == QLatin1Char('"') && v.back() == QLatin1Char('"');
    const bool quote = !v.isEmpty() && (spazioOTab(v.front()) || spazioOTab(v.back()) || quoted);
    return quote ? '"' + value.toUtf8() + '"' : value.toUtf8();
}

// Writes every value to the file in `folder` (replacing what it held),
// readable and writable by its owner only, so that ProgramSettings::read()
// gives them back; false when the file could not be written or a value
// holds a line break.
inline bool scrivi(const ProgramSettings &s, const QString &folder)
{
    if (folder.isEmpty())
        return false;
    for (const QString *v : {&s.IndirizzoWeb, &s.Calcolatrice, &s.ServerTassi, &s.UtenteServer, &s.PasswordServer}) {
        if (v->contains(QLatin1Char('\n')) || v->contains(QLatin1Char('\r')))
            return false; // a value is one line
    }
    const QByteArray text = "[Web]\nIndirizzoWeb=" + valoreScritto(s.IndirizzoWeb) + "\n[Programmi]\nCalcolatrice="
        + valoreScritto(s.Calcolatrice) + "\n[ServerTassi]\nServer=" + valoreScritto(s.ServerTassi) + "\nUtente="
        + valoreScritto(s.UtenteServer) + "\nPassword=" + valoreScritto(s.PasswordServer) + "\n";
    return salvaIntero(ProgramSettings::path(folder), text, nullptr,
                       QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace VrnIni
