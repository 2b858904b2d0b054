#include "Dialogs.h"

#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace {

Dialogs *installed = nullptr;

QMessageBox::StandardButton toQt(Dialogs::Button b)
{
    switch (b) {
    case Dialogs::Ok: return QMessageBox::Ok;
    case Dialogs::Cancel: return QMessageBox::Cancel;
    case Dialogs::Yes: return QMessageBox::Yes;
    case Dialogs::No: return QMessageBox::No;
    case Dialogs::Retry: return QMessageBox::Retry;
    case Dialogs::Abort: return QMessageBox::Abort;
    case Dialogs::Ignore: return QMessageBox::Ignore;
    case Dialogs::NoButton: break;
    }
    return QMessageBox::NoButton;
}

} // namespace

Dialogs &Dialogs::instance()
{
    static QtDialogs real;
    return installed ? *installed : real;
}

void Dialogs::install(Dialogs *dialogs)
{
    installed = dialogs;
}

Dialogs::Button Dialogs::show(QWidget *parent, const QString &text, const QString &title, Buttons buttons,
                              Icon icon, Button defaultButton)
{
    Message m;
    m.text = text;
    m.title = title.isEmpty() ? programTitle() : title;
    m.buttons = buttons;
    m.icon = icon;
    m.defaultButton = defaultButton;
    return instance().message(parent, m);
}

Dialogs::Button QtDialogs::message(QWidget *parent, const Message &m)
{
    QMessageBox box(parent);
    box.setWindowTitle(m.title.isEmpty() ? programTitle() : m.title);
    box.setText(m.text);
    switch (m.icon) {
    case Information: box.setIcon(QMessageBox::Information); break;
    case Warning: box.setIcon(QMessageBox::Warning); break;
    case Critical: box.setIcon(QMessageBox::Critical); break;
    case Question: box.setIcon(QMessageBox::Question); break;
    case NoIcon: break;
    }
    const Button order[] = {Ok, Yes, No, Retry, Abort, Ignore, Cancel};
    for (const Button b : order) {
        if (m.buttons & b)
            box.addButton(toQt(b));
    }
    if (m.defaultButton != NoButton)
        box.setDefaultButton(toQt(m.defaultButton));
    const int r = box.exec();
    for (const Button b : order) {
        if (r == toQt(b))
            return b;
    }
    return (m.buttons & Cancel) ? Cancel : NoButton;
}

QString QtDialogs::openFileName(QWidget *parent, const QString &title, const QString &folder, const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, title, folder, filter);
}

QString QtDialogs::saveFileName(QWidget *parent, const QString &title, const QString &folder, const QString &filter)
{
    // The callers ask their own overwrite question.
    return QFileDialog::getSaveFileName(parent, title, folder, filter, nullptr, QFileDialog::DontConfirmOverwrite);
}

bool QtDialogs::printDialog(QWidget *parent, QPrinter *printer)
{
    QPrintDialog dialog(printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

int QtDialogs::runDialog(QDialog *dialog)
{
    return dialog->exec();
}
