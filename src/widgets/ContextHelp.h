#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

class QTextEdit;
class QWidget;

// The mouse-over help of the calculation window: moving the pointer over a
// control that has a sentence replaces the whole text of the help box by it.
// Leaving the control changes nothing, so the last sentence stays. Each tab
// adds the sentences of its own controls.
class ContextHelp : public QObject
{
    Q_OBJECT
public:
    explicit ContextHelp(QTextEdit *helpBox, QObject *parent = nullptr);

    // Gives `control` (and the parts Qt builds inside it, such as a combo
    // box's edit field) its sentence. The sentence shows while the pointer is
    // over the control itself; over a control of ours inside it (an option
    // inside a frame) it does not.
    void add(QWidget *control, const QString &sentence);
    QString sentence(const QWidget *control) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watch(QWidget *w, QWidget *control);

    QPointer<QTextEdit> helpBox_;
    QHash<const QObject *, QWidget *> owner_;    // watched widget -> control
    QHash<const QWidget *, QString> sentences_;  // control -> sentence
};
