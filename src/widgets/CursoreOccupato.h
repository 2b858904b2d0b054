#pragma once

#include <QApplication>
#include <QCursor>

// The busy pointer while it lives: set when made, put back when it ends at
// the latest. lascia() puts it back early (a message is about to show, or
// the work is over) and riprendi() sets it again.
class CursoreOccupato
{
public:
    CursoreOccupato() { riprendi(); }
    ~CursoreOccupato() { lascia(); }
    CursoreOccupato(const CursoreOccupato &) = delete;
    CursoreOccupato &operator=(const CursoreOccupato &) = delete;

    void lascia()
    {
        if (attivo_)
            QApplication::restoreOverrideCursor();
        attivo_ = false;
    }
    void riprendi()
    {
        if (!attivo_)
            QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        attivo_ = true;
    }

private:
    bool attivo_ = false;
};
