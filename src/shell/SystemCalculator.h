#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// The system calculator: the command of "VRN.ini" when one is set, else the
// first of the usual desktop calculators found on the PATH. It is started
// as a separate program, never through a shell, and not waited for; when it
// cannot be started the user gets a short message and the program goes on.
class SystemCalculator
{
public:
    // The calculators looked for on the PATH, in this order.
    static const QStringList &candidates();

    // The program (first) and its arguments: the configured command line
    // split into words, or the first candidate found on the PATH; empty when
    // there is none.
    static QStringList command(const QString &configured);

    // Starts the calculator of the settings in the data folder.
    static void start(QWidget *parent);

    // What starts a program (tests replace it); nullptr puts back
    // QProcess::startDetached.
    using Starter = std::function<bool(const QString &program, const QStringList &arguments)>;
    static void setStarter(Starter starter);
};
