#pragma once

#include "lumbra_export.h"

#include <QPoint>
#include <QString>

class QDialog;
class QUrl;
class QWidget;

// What the control asks of the desktop: the beep, its message boxes, the
// icon file dialog, opening a link, the pointer position and showing its
// about box modally. The default answers with Qt; a program (or a test)
// may put another in its place.
class LUMBRA_EXPORT LumbraPlatform {
public:
    virtual ~LumbraPlatform();

    virtual void beep() = 0;
    // A message with only an OK button and no icon.
    virtual void message(QWidget *parent, const QString &title, const QString &text) = 0;
    // An open-file dialog for one existing file; empty when cancelled.
    virtual QString openFileName(QWidget *owner, const QString &title, const QString &filter,
                                 const QString &folder, const QString &defaultSuffix) = 0;
    virtual void openUrl(const QUrl &url) = 0;
    // The pointer's position on the screen.
    virtual QPoint cursorPos() = 0;
    // Shows the dialog modally and returns when it is closed.
    virtual void execModal(QDialog *dialog) = 0;

    // The platform in use; never null.
    static LumbraPlatform *instance();
    // Puts another platform in place (not owned); nullptr restores the Qt one.
    static void setInstance(LumbraPlatform *platform);
};
