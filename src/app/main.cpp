#include "common/LinePrinter.h"
#include "common/QtLinePrinter.h"
#include "MDIForm1.h"
#include "shell/ProgramEnd.h"
#include "Startup.h"

#include <QApplication>

#include <unistd.h>

int main(int argc, char *argv[])
{
    // The web tab's browser engine refuses to run as root with its sandbox:
    // only then is it started without.
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VRN"));

    int result = 0;
    {
        QtLinePrinter printer;
        LinePrinter::setDefault(&printer);
        std::unique_ptr<MDIForm1> main = Startup::run();
        if (!ProgramEnd::requested())
            result = QApplication::exec();
        main.reset();
        LinePrinter::setDefault(nullptr);
    }
    return result;
}
