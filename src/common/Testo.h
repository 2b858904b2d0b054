#pragma once

#include <QString>

// The text without its leading and trailing blanks. Only the blank counts:
// a tab or a no-break space stays part of the text, as the program's keys,
// names and closing lines have always been compared.
QString senzaSpazi(const QString &testo);
