#pragma once

#include <QString>

// How an operation on a file that a window reports on ended: done, or the
// reason it failed, in words for the user: an Italian sentence of the
// program, or the system's own reason (in the system's language). The window
// shows motivo() as it stands. The texts of StepFailure are the program's
// own and never become a motivo().
class EsitoFile
{
public:
    static EsitoFile riuscito() { return EsitoFile(); }
    static EsitoFile fallito(const QString &motivo)
    {
        EsitoFile e;
        e.fallito_ = true;
        e.motivo_ = motivo;
        return e;
    }

    bool ok() const { return !fallito_; }
    // Why it failed; empty when it did not.
    const QString &motivo() const { return motivo_; }

private:
    EsitoFile() = default;

    bool fallito_ = false;
    QString motivo_;
};
