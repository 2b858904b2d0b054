#include "common/LimiteFile.h"
#include "common/LinePrinter.h"
#include "common/QtLinePrinter.h"
#include "FirstPaint.h"
#include "MDIForm1.h"
#include "shell/ProgramEnd.h"
#include "Startup.h"

#include <QApplication>
#include <QThreadPool>

#include <unistd.h>

int main(int argc, char *argv[])
{
    ignoraLimiteDimensioneFile();

    // The web tab's browser engine refuses to run as root with its sandbox:
    // only then is it started without.
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");

    QApplication app(argc, argv);
    // Qt's raster painting hands each fill of more than about a hundred
    // spans (a scroll bar's gradient, a tab frame, a group box's border) to
    // the global thread pool and waits for it. The windows here are small:
    // waking a thread per processor for each of a few hundred such fills
    // cost more than the fills themselves (about a tenth of the start-up,
    // bench/startup.py), so one helper thread takes them.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    QApplication::setApplicationName(QStringLiteral("VRN"));
    Startup::italianLocale();
    if (qEnvironmentVariableIsSet("VRN_FIRST_PAINT"))
        app.installEventFilter(new FirstPaint(&app));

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
