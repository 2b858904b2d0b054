/*
 * Provides the desktop services the control uses, answered by Qt. A file-scope QtPlatform object
 * serves as the default. `current` holds any platform installed through setInstance. instance()
 * returns the installed one when there is one, and the default otherwise. The caller keeps
 * ownership of an installed platform and must keep it alive while it is in place.
 */
#include "LumbraPlatform.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

namespace {

class QtPlatform final : public LumbraPlatform {
public:
    void beep() override { QApplication::beep(); }

    void message(QWidget *parent, const QString &title, const QString &text) override
    {
        // A local box run with exec(), so the call returns only after the user closes it.
        QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
        box.exec();
    }

    QString openFileName(QWidget *owner, const QString &title, const QString &filter,
                         const QString &folder, const QString &defaultSuffix) override
    {
        QFileDialog dialog(owner, title, folder, filter);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setDefaultSuffix(defaultSuffix);
        // A cancelled or rejected dialog gives an empty string. Otherwise the first selected file
        // is returned, which is the only one in ExistingFile mode.
        if (dialog.exec() != QDialog::Accepted)
            return QString();
        const QStringList files = dialog.selectedFiles();
        return files.isEmpty() ? QString() : files.first();
    }

    void openUrl(const QUrl &url) override { QDesktopServices::openUrl(url); }

    QPoint cursorPos() override { return QCursor::pos(); }

    void execModal(QDialog *dialog) override
    {
        // A null dialog is ignored instead of shown.
        if (dialog)
            dialog->exec();
    }
};

QtPlatform qtPlatform;
// Null means no platform has been installed, or the default was restored.
LumbraPlatform *current = nullptr;

} // namespace

LumbraPlatform::~LumbraPlatform() = default;

LumbraPlatform *LumbraPlatform::instance()
{
    return current ? current : &qtPlatform;
}

void LumbraPlatform::setInstance(LumbraPlatform *platform)
{
    current = platform;
}
