#pragma once

#include "common/Dialogs.h"

#include <QDialog>
#include <QList>
#include <QQueue>
#include <QString>

#include <functional>

// Answers the program's dialogs from a script and keeps what was shown.
// Install it in a test's init() and remove it in cleanup():
//
//     ScriptedDialogs dialogs;          // installs itself
//     dialogs.answers.enqueue(Dialogs::Cancel);
//     ... click ...
//     QCOMPARE(dialogs.messages.last().text, "...");
//
// A message box with no scripted answer gets its default button (or its
// first button); a file dialog with no scripted name is cancelled; the print
// dialog is accepted unless printAccepted is false.
//
// The program's own modal dialogs (the login) are shown, not executed, and
// answered by the next script, which types into the dialog and presses its
// buttons as a user would; the result is the dialog's result after the
// script. Without a script nothing is typed and the dialog's result stays
// as it is (Rejected for a dialog that was never done):
//
//     dialogs.dialogScripts.enqueue([](QDialog *d) { ... QTest::keyClicks(...) ... });
class ScriptedDialogs : public Dialogs
{
public:
    ScriptedDialogs() { Dialogs::install(this); }
    ~ScriptedDialogs() override { Dialogs::install(nullptr); }

    struct FileRequest
    {
        QString title;
        QString folder;
        QString filter;
        bool save = false;
    };

    QList<Message> messages;
    QQueue<Button> answers;
    QList<FileRequest> fileRequests;
    QQueue<QString> fileNames;
    int printDialogs = 0;
    bool printAccepted = true;
    QQueue<std::function<void(QDialog *)>> dialogScripts;
    QList<QString> dialogsRun; // the object names of the dialogs run, in order

    Button message(QWidget *, const Message &m) override
    {
        messages.append(m);
        if (!answers.isEmpty())
            return answers.dequeue();
        if (m.defaultButton != NoButton)
            return m.defaultButton;
        const Button order[] = {Ok, Yes, No, Retry, Abort, Ignore, Cancel};
        for (const Button b : order) {
            if (m.buttons & b)
                return b;
        }
        return NoButton;
    }

    QString openFileName(QWidget *, const QString &title, const QString &folder, const QString &filter) override
    {
        fileRequests.append({title, folder, filter, false});
        return fileNames.isEmpty() ? QString() : fileNames.dequeue();
    }

    QString saveFileName(QWidget *, const QString &title, const QString &folder, const QString &filter) override
    {
        fileRequests.append({title, folder, filter, true});
        return fileNames.isEmpty() ? QString() : fileNames.dequeue();
    }

    bool printDialog(QWidget *, QPrinter *) override
    {
        ++printDialogs;
        return printAccepted;
    }

    int runDialog(QDialog *dialog) override
    {
        dialogsRun.append(dialog->objectName());
        dialog->show();
        dialog->activateWindow();
        if (!dialogScripts.isEmpty())
            dialogScripts.dequeue()(dialog);
        return dialog->result();
    }
};
