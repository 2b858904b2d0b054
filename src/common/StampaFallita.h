#pragma once

#include <QString>

// The message of a print that failed: what was to be printed ("il report",
// "il riepilogo", "il piano d'ammortamento"), then an empty line and the
// printer's reason when it gives one, the lines ended by `aCapo`.
QString stampaFallita(const QString &stampato, const QString &motivo, const QString &aCapo = QStringLiteral("\n"));
