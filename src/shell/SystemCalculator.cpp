#include "SystemCalculator.h"

#include "MainModule.h"
#include "common/Dialogs.h"
#include "common/ProgramSettings.h"

#include <QProcess>
#include <QStandardPaths>

namespace {

SystemCalculator::Starter &starter()
{
    static SystemCalculator::Starter s;
    return s;
}

} // namespace

const QStringList &SystemCalculator::candidates()
{
    static const QStringList names{QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
                                   QStringLiteral("galculator"), QStringLiteral("qalculate-gtk"),
                                   QStringLiteral("xcalc")};
    return names;
}

QStringList SystemCalculator::command(const QString &configured)
{
    if (!configured.trimmed().isEmpty())
        return QProcess::splitCommand(configured);
    for (const QString &name : candidates()) {
        const QString found = QStandardPaths::findExecutable(name);
        if (!found.isEmpty())
            return {found};
    }
    return {};
}

void SystemCalculator::start(QWidget *parent)
{
    const ProgramSettings settings = ProgramSettings::read(MainModule::instance().PercorsoDati);
    QStringList words = command(settings.Calcolatrice);
    bool started = false;
    if (!words.isEmpty()) {
        const QString program = words.takeFirst();
        started = starter() ? starter()(program, words) : QProcess::startDetached(program, words);
    }
    if (!started)
        Dialogs::show(parent, QStringLiteral("Impossibile avviare la calcolatrice."), QString(), Dialogs::Ok,
                      Dialogs::Warning);
}

void SystemCalculator::setStarter(Starter s)
{
    starter() = std::move(s);
}
