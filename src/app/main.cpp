#include "calculation/Taeg.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VRN"));
    Taeg w;
    w.load();
    return app.exec();
}
