#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <optional>

// Writes `dati` as the whole new content of the file at `percorso`: a new
// copy is written beside it and then takes its place, so that the file holds
// either its old content or the new one, never part of either. A failure
// leaves the old file whole and gives the system's reason in `errore`.
//
// With `permessi` the new copy gets those access rights; without, it gets
// what the file system gives a new file.
bool salvaIntero(const QString &percorso, const QByteArray &dati, QString *errore = nullptr,
                 std::optional<QFileDevice::Permissions> permessi = std::nullopt);
