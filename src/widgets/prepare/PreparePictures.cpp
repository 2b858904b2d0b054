// Run by the build: draws a picture from its vector drawing at one size, as
// the program would draw it on a screen of scale 1, and writes its pixels for
// the program's resources (PictureDrawing::toPrepared), so that the pictures
// shown at start need no drawing at run time (Pictures). With --png it writes
// a PNG file instead, to look at.
//
//   prepare_pictures [--png] <picture.svg> <width> <height> <out>

#include "widgets/PictureDrawing.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    // Fonts (a picture may hold text) need a platform; no screen is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A build has no session: a folder of its own keeps the platform quiet.
    QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QGuiApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments();
    const bool png = args.removeAll(QStringLiteral("--png")) > 0;
    if (args.size() != 5) {
        std::fprintf(stderr, "usage: prepare_pictures [--png] <picture.svg> <width> <height> <out>\n");
        return 2;
    }
    bool okWidth = false;
    bool okHeight = false;
    const QSize size(args.at(2).toInt(&okWidth), args.at(3).toInt(&okHeight));
    if (!okWidth || !okHeight || size.isEmpty()) {
        std::fprintf(stderr, "prepare_pictures: bad size %s x %s\n", qPrintable(args.at(2)), qPrintable(args.at(3)));
        return 2;
    }
    QSvgRenderer renderer(args.at(1));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "prepare_pictures: cannot read %s\n", qPrintable(args.at(1)));
        return 1;
    }
    const QImage image = PictureDrawing::draw(renderer, size);
    QSaveFile out(args.at(4));
    const bool written = out.open(QIODevice::WriteOnly)
        && (png ? image.save(&out, "PNG") : out.write(PictureDrawing::toPrepared(image)) >= 0) && out.commit();
    if (!written) {
        std::fprintf(stderr, "prepare_pictures: cannot write %s\n", qPrintable(args.at(4)));
        return 1;
    }
    return 0;
}
