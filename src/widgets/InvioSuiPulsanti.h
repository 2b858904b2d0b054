#pragma once

#include <QObject>

// Enter, from the main keyboard or the keypad, presses the push button that
// has the focus, in every window of the program, as Space does; the boxes,
// lists and options keep their own Enter. A button that presses itself at
// Enter (the buttons of a dialog) is left to do so, and a held Enter presses
// no button over and over.
class InvioSuiPulsanti : public QObject
{
    Q_OBJECT
public:
    // Once for the whole program; a further call changes nothing.
    static void installa();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
