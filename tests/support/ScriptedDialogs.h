#pragma once

#include "common/Dialogs.h"

#include <QList>
#include <QQueue>
#include <QString>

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
};
