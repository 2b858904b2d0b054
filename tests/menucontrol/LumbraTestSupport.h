#pragma once

#include "LumbraPlatform.h"
#include "Lumbrato.h"
#include "Menus.h"
#include "MenuItem.h"
#include "VMenu.h"

#include <QDialog>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QStringList>
#include <QTest>
#include <QUrl>

#include <memory>

// Answers the control's dialogs, beeps and links without showing anything.
class FakePlatform : public LumbraPlatform {
public:
    FakePlatform() { LumbraPlatform::setInstance(this); }
    ~FakePlatform() override { LumbraPlatform::setInstance(nullptr); }

    void beep() override { ++beeps; }
    void message(QWidget *, const QString &title, const QString &text) override
    {
        titles << title;
        messages << text;
    }
    QString openFileName(QWidget *owner, const QString &title, const QString &filter,
                         const QString &folder, const QString &defaultSuffix) override
    {
        fileDialogOwner = owner;
        fileDialogTitle = title;
        fileDialogFilter = filter;
        fileDialogFolder = folder;
        fileDialogSuffix = defaultSuffix;
        ++fileDialogs;
        return fileToChoose;
    }
    void openUrl(const QUrl &url) override { urls << url; }
    QPoint cursorPos() override { return cursor; }
    void execModal(QDialog *dialog) override
    {
        ++modalShown;
        modalTitle = dialog ? dialog->windowTitle() : QString();
        modalName = dialog ? dialog->objectName() : QString();
    }

    int beeps = 0;
    QStringList titles;
    QStringList messages;
    QWidget *fileDialogOwner = nullptr;
    QString fileDialogTitle, fileDialogFilter, fileDialogFolder, fileDialogSuffix;
    int fileDialogs = 0;
    QString fileToChoose;
    QList<QUrl> urls;
    QPoint cursor;
    int modalShown = 0;
    QString modalTitle, modalName;
};

namespace LumbraTest {

// A 32 x 32 picture of one colour, so that each icon can be told apart.
inline QPixmap solidIcon(const QColor &c)
{
    QImage img(32, 32, QImage::Format_RGB32);
    img.fill(c);
    return QPixmap::fromImage(img);
}

// Distinct icon colours by overall item number.
inline QColor iconColour(int g)
{
    static const QColor colours[] = {Qt::red,        Qt::green,      Qt::blue,      Qt::yellow,
                                     Qt::cyan,       Qt::magenta,    QColor(255, 128, 0),
                                     QColor(128, 0, 255), QColor(0, 128, 128), QColor(128, 64, 0),
                                     QColor(64, 128, 0),  QColor(200, 100, 150)};
    return colours[g % 12];
}

// A control of the given size, shown (off screen) and painted, with one
// group per entry of itemCounts holding that many items, each with its own
// solid icon, then made current on group current.
inline std::unique_ptr<Lumbrato> makeControl(int width, int height, const QList<int> &itemCounts,
                                             int current = 1)
{
    auto ctl = std::make_unique<Lumbrato>();
    ctl->resize(width, height);
    ctl->show();
    if (!QTest::qWaitForWindowExposed(ctl.get()))
        return nullptr;
    ctl->setMenuMax(static_cast<int>(itemCounts.size()));
    int g = 0;
    for (int n = 1; n <= itemCounts.size(); ++n) {
        ctl->setMenuCorrente(n);
        ctl->setSottoMenuMax(itemCounts.at(n - 1));
        for (int k = 1; k <= itemCounts.at(n - 1); ++k) {
            ctl->setSottoMenuCorrente(k);
            ctl->setSottoMenuIcona(solidIcon(iconColour(g++)));
        }
    }
    ctl->setMenuCorrente(current);
    return ctl;
}

inline QImage menuImage(const Lumbrato &ctl)
{
    return ctl.picMenu().image();
}

// Whether every pixel of the w x h block at (x, y) has the colour.
inline bool blockIs(const QImage &img, int x, int y, int w, int h, const QColor &c)
{
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            if (img.pixel(i, j) != c.rgb())
                return false;
    return true;
}

// Whether row ya of a equals row yb of b over the given width.
inline bool sameRow(const QImage &a, int ya, const QImage &b, int yb, int width)
{
    for (int x = 0; x < width; ++x)
        if (a.pixel(x, ya) != b.pixel(x, yb))
            return false;
    return true;
}

} // namespace LumbraTest
