#pragma once

#include <QString>

class QDialog;
class QPrinter;
class QWidget;

// Every message box, file dialog and print dialog of the program goes through
// here, so that tests can answer them without a modal loop (see
// tests/support/ScriptedDialogs.h). The real implementation uses QMessageBox,
// QFileDialog and QPrintDialog.
class Dialogs
{
public:
    enum Icon { NoIcon, Information, Warning, Critical, Question };
    enum Button { NoButton = 0, Ok = 0x1, Cancel = 0x2, Yes = 0x4, No = 0x8, Retry = 0x10, Abort = 0x20, Ignore = 0x40 };
    using Buttons = int;

    struct Message
    {
        QString text;
        QString title; // empty: the program's title, "VRN"
        Buttons buttons = Ok;
        Icon icon = NoIcon;
        Button defaultButton = NoButton; // NoButton: the first button
    };

    virtual ~Dialogs() = default;

    virtual Button message(QWidget *parent, const Message &m) = 0;
    // An empty text means the user cancelled.
    virtual QString openFileName(QWidget *parent, const QString &title, const QString &folder,
                                 const QString &filter) = 0;
    virtual QString saveFileName(QWidget *parent, const QString &title, const QString &folder,
                                 const QString &filter) = 0;
    // Shows the print dialog on the printer; false when cancelled.
    virtual bool printDialog(QWidget *parent, QPrinter *printer) = 0;
    // Runs one of the program's own modal dialogs (the login) until it is
    // done; returns its result (QDialog::Accepted or Rejected).
    virtual int runDialog(QDialog *dialog) = 0;

    static Dialogs &instance();
    // Replaces the implementation (tests); nullptr puts the real one back.
    // The caller keeps ownership.
    static void install(Dialogs *dialogs);

    // A message box with the program's title when none is given.
    static Button show(QWidget *parent, const QString &text, const QString &title = QString(),
                       Buttons buttons = Ok, Icon icon = NoIcon, Button defaultButton = NoButton);

    static QString programTitle() { return QStringLiteral("VRN"); }
};

class QtDialogs : public Dialogs
{
public:
    Button message(QWidget *parent, const Message &m) override;
    QString openFileName(QWidget *parent, const QString &title, const QString &folder,
                         const QString &filter) override;
    QString saveFileName(QWidget *parent, const QString &title, const QString &folder,
                         const QString &filter) override;
    bool printDialog(QWidget *parent, QPrinter *printer) override;
    int runDialog(QDialog *dialog) override;
};
