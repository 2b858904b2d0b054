/*
 * Tidies the rate window's boxes when they are left, rewriting numbers to two decimals through
 * NumberFormat.
 */
#include "CaselleTassi.h"

#include "common/ItalianNumber.h"
#include "common/NumberFormat.h"

namespace {
const QString DueDecimali = QStringLiteral("#0.00");
} // namespace

void CaselleTassi::medioLasciato(QString &medio, QString &soglia, bool restaVuota)
{
    if (const auto valore = ItalianNumber::tryRead(medio))
        medio = NumberFormat::format(*valore, DueDecimali);
    if (medio.isEmpty() && !restaVuota)
        medio = QStringLiteral("0");
    // The average is read again from the rewritten text, so the threshold comes from the
    // two-decimal value shown in the box.
    if (const auto valore = ItalianNumber::tryRead(medio))
        soglia = NumberFormat::format(sogliaDi(*valore), DueDecimali);
}

void CaselleTassi::sogliaLasciata(QString &soglia)
{
    if (const auto valore = ItalianNumber::tryRead(soglia))
        soglia = NumberFormat::format(*valore, DueDecimali);
}
