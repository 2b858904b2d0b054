// lumbra-host: places a Lumbrato control in a window.
//
//   lumbra-host [--icons-by-address] [--screenshot FILE.png] [DESIGN.ini]
//
// DESIGN.ini is read at start (a new control when it does not exist) and
// written by File > Salva. --icons-by-address makes the control save item
// icons as their addresses instead of as pictures. --screenshot saves a
// picture of the window and ends.
#include "HostWindow.h"
#include "Lumbrato.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("lumbra-host"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Ospita un controllo Lumbrato."));
    parser.addHelpOption();
    const QCommandLineOption byAddress(QStringLiteral("icons-by-address"),
                                       QStringLiteral("Salva le icone come indirizzi."));
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Salva l'immagine della finestra ed esce."),
                                        QStringLiteral("file"));
    parser.addOption(byAddress);
    parser.addOption(screenshot);
    parser.addPositionalArgument(QStringLiteral("progetto"),
                                 QStringLiteral("File INI con il progetto del controllo."));
    parser.process(app);

    HostWindow window(!parser.isSet(byAddress));
    const QStringList args = parser.positionalArguments();
    if (!args.isEmpty())
        window.openDesign(args.first());
    window.show();

    if (parser.isSet(screenshot)) {
        const QString file = parser.value(screenshot);
        QTimer::singleShot(300, &app, [&window, file] {
            const bool ok = window.grab().save(file);
            if (!ok)
                std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            QApplication::exit(ok ? 0 : 1);
        });
    }
    return app.exec();
}
