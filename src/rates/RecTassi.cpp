/*
 * Converts a period between the struct and its 67-byte record through one field layout that is
 * built once, and reads and writes the five-character period key.
 */
#include "RecTassi.h"

#include "common/RecordBuffer.h"
#include "common/RecordLayout.h"
#include "common/Testo.h"

#include <algorithm>

namespace {

const RecordLayout<RecTassi> &layout()
{
    // The offsets run without gaps: a 2-byte NumRec at 0, the 5-byte key at 2, fourteen 4-byte
    // floats from 7 to 62, then 1 and 3 reserved bytes, ending at 67, which is Length.
    static const RecordLayout<RecTassi> fields(RecTassi::Length, {
        {0, &RecTassi::NumRec},
        {2, &RecTassi::Periodo, 5},
        {7, &RecTassi::Medio7},
        {11, &RecTassi::Medio8},
        {15, &RecTassi::Medio1},
        {19, &RecTassi::Medio2},
        {23, &RecTassi::Medio3},
        {27, &RecTassi::Medio4},
        {31, &RecTassi::Medio5},
        {35, &RecTassi::Medio6},
        {39, &RecTassi::Soglia1},
        {43, &RecTassi::Soglia2},
        {47, &RecTassi::Soglia3},
        {51, &RecTassi::Soglia4},
        {55, &RecTassi::Soglia5},
        {59, &RecTassi::Soglia6},
        {63, &RecTassi::Riserva1, 1},
        {64, &RecTassi::Riserva2, 3},
    });
    return fields;
}

} // namespace

bool RecTassi::periodoValido(const QString &trimestre, const QString &anno)
{
    const auto cifra = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    // Only ASCII digits count. For example, "3" and "2011" are valid, while "5", "31" or "201" are
    // not.
    return trimestre.size() == 1 && trimestre.at(0) >= QLatin1Char('1') && trimestre.at(0) <= QLatin1Char('4')
        && anno.size() == 4 && std::all_of(anno.cbegin(), anno.cend(), cifra);
}

void RecTassi::setPeriodo(const QString &key)
{
    Periodo = RecordBuffer::fixedText(key, 5);
}

QString RecTassi::periodo() const
{
    // Blanks only: any other character, a tab or a no-break space
    // included, is part of the key.
    return senzaSpazi(RecordBuffer(Periodo).text(0, 5));
}

QByteArray RecTassi::toBytes() const
{
    return layout().toBytes(*this);
}

RecTassi RecTassi::fromBytes(const QByteArray &bytes)
{
    return layout().fromBytes(bytes);
}
