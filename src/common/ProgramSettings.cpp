#include "ProgramSettings.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace {

const QString keyWeb = QStringLiteral("Web/IndirizzoWeb");
const QString keyCalc = QStringLiteral("Programmi/Calcolatrice");
const QString keyHost = QStringLiteral("ServerTassi/Server");
const QString keyUser = QStringLiteral("ServerTassi/Utente");
const QString keyPassword = QStringLiteral("ServerTassi/Password");

constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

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
    const QSettings ini(file, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError)
        return s;
    s.IndirizzoWeb = ini.value(keyWeb).toString().trimmed();
    s.Calcolatrice = ini.value(keyCalc).toString().trimmed();
    s.ServerTassi = ini.value(keyHost).toString().trimmed();
    s.UtenteServer = ini.value(keyUser).toString();
    s.PasswordServer = ini.value(keyPassword).toString();
    return s;
}

bool ProgramSettings::write(const QString &folder) const
{
    if (folder.isEmpty())
        return false;
    const QString file = path(folder);
    // Create the file owner-only before anything is written into it; the
    // settings writer replaces the file keeping the permissions it finds.
    {
        QFile f(file);
        if (!f.exists()) {
            if (!f.open(QIODevice::WriteOnly, ownerOnly))
                return false;
            f.close();
        }
        if (!f.setPermissions(ownerOnly))
            return false;
    }
    QSettings ini(file, QSettings::IniFormat);
    ini.setValue(keyWeb, IndirizzoWeb);
    ini.setValue(keyCalc, Calcolatrice);
    ini.setValue(keyHost, ServerTassi);
    ini.setValue(keyUser, UtenteServer);
    ini.setValue(keyPassword, PasswordServer);
    ini.sync();
    const bool ok = ini.status() == QSettings::NoError;
    return QFile::setPermissions(file, ownerOnly) && ok;
}
