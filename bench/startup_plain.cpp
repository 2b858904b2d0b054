// A plain Qt Widgets program that builds the same windows as VRN at start,
// which bench/startup.py starts beside VRN: the main window with its menus,
// toolbar and child-window area, and in it the logo window and the
// calculation window with every widget of VRN's, each of the same Qt class,
// in the same layouts, with the same size limits, text, font, style sheet and
// picture (the code that builds them is written from VRN's own windows by
// startup_plain_gen). It has none of VRN's logic: no data files, settings,
// rate table or login, no handlers. Its pictures are VRN's prepared ones,
// shown the cheapest way (a copy of their pixels). It gives the same report
// of its first paint as VRN with VRN_FIRST_PAINT set.

#include "startup_plain.h"

#include "app/FirstPaint.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QResource>
#include <QScreen>
#include <QThreadPool>
#include <QVBoxLayout>

QPixmap picture(const char *name)
{
    const QResource resource(QStringLiteral(":/pictures/prepared/%1.pixels").arg(QLatin1String(name)));
    const QByteArray data = resource.uncompressedData();
    if (data.size() < 16)
        return {};
    const auto *header = reinterpret_cast<const quint32 *>(data.constData());
    const int width = int(header[1]);
    const int height = int(header[2]);
    return QPixmap::fromImage(QImage(reinterpret_cast<const uchar *>(data.constData()) + 16, width, height,
                                     width * 4, QImage::Format_ARGB32_Premultiplied));
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QThreadPool::globalInstance()->setMaxThreadCount(1); // as VRN does
    if (qEnvironmentVariableIsSet("VRN_FIRST_PAINT"))
        app.installEventFilter(new FirstPaint(&app));

    QMainWindow window;
    window.setObjectName(QStringLiteral("MDIForm1"));
    window.setWindowTitle(QStringLiteral("Calco VRN  [Rel. 2.00 - 02.06. 2010]"));
    QIcon icon;
    for (const char *size : {"16x16", "18x18", "24x24", "32x32", "48x48"})
        icon.addPixmap(picture(QByteArray("vrn-").append(size).constData()));
    window.setWindowIcon(icon);

    auto *central = new QWidget(&window);
    auto *box = new QVBoxLayout(central);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    window.setCentralWidget(central);
    auto *panel = new QFrame(central);
    panel->setObjectName(QStringLiteral("SSPanel1"));
    buildToolbar(panel);
    box->addWidget(panel);
    auto *area = new QMdiArea(central);
    area->setObjectName(QStringLiteral("area"));
    area->setBackground(Qt::white);
    box->addWidget(area, 1);
    buildMenus(window.menuBar());
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        window.resize(screen->availableGeometry().size());

    // A child window's frame adds its borders and title bar to the window's
    // size; a window of fixed size keeps it.
    auto adopt = [area](QWidget *form, Qt::WindowFlags flags) {
        const QSize inner = form->size();
        QMdiSubWindow *frame = area->addSubWindow(form, flags);
        frame->resize(inner + (frame->sizeHint() - form->sizeHint()));
        if (form->minimumSize() == form->maximumSize())
            frame->setFixedSize(frame->size());
        return frame;
    };
    QMdiSubWindow *logoFrame = adopt(buildForm51(), Qt::FramelessWindowHint);
    window.show();
    QWidget *taeg = buildTaeg();
    taeg->setWindowIcon(icon);
    QMdiSubWindow *taegFrame = adopt(taeg, Qt::WindowFlags());

    // Placed as VRN places them: the toolbar row and the logo centred, the
    // calculation window centred across and 2300 twips above the middle.
    const QSize main = window.frameGeometry().size();
    if (QFrame *row = panel->findChild<QFrame *>(QStringLiteral("pannello2")))
        row->move((main.width() - row->width()) / 2, row->y());
    logoFrame->move((main.width() - logoFrame->width()) / 2, (main.height() - logoFrame->height()) / 2);
    taegFrame->move((main.width() - taegFrame->width()) / 2, (main.height() - 2300 * window.logicalDpiY() / 1440 - taegFrame->height()) / 2);
    logoFrame->show();
    taegFrame->show();
    area->setActiveSubWindow(taegFrame);
    return QApplication::exec();
}
