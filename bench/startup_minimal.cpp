// The smallest Qt Widgets program with a main window, which bench/startup.py
// starts beside VRN: a main window with a menu and a label, and the same
// report of its first paint as VRN gives with VRN_FIRST_PAINT set. With
// --full-screen its window covers the screen's working area, as VRN's main
// window does, instead of 800 x 600.

#include "app/FirstPaint.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("VRN_FIRST_PAINT"))
        app.installEventFilter(new FirstPaint(&app));
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("File"));
    window.setCentralWidget(new QLabel(QStringLiteral("VRN")));
    const bool fullScreen = app.arguments().contains(QStringLiteral("--full-screen"));
    if (fullScreen && QGuiApplication::primaryScreen())
        window.resize(QGuiApplication::primaryScreen()->availableGeometry().size());
    else
        window.resize(800, 600);
    window.show();
    return QApplication::exec();
}
