#pragma once

#include <QString>

// Whether the rate server can be reached at all: its name resolves and a
// connection to its port opens within `attesaMs` milliseconds. Nothing is
// sent on the connection, which is closed at once. An empty or malformed
// address is unreachable.
bool StatoConnessione(const QString &server, int attesaMs = 5000);
