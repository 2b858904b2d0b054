#include "RecImposta.h"

#include "common/RecordLayout.h"

namespace {

const RecordLayout<RecImposta> &layout()
{
    static const RecordLayout<RecImposta> fields(RecImposta::Length, {
        {0, &RecImposta::Riserva1, 60},
        {60, &RecImposta::Riserva2, 15},
        {75, &RecImposta::Valuta, 25},
        {100, &RecImposta::Decimali},
        {102, &RecImposta::NomeUtente, 30},
        {132, &RecImposta::PasswordUtente, 10},
        {142, &RecImposta::AccessoConPassword},
        {144, &RecImposta::HashPassword, 60},
        {204, &RecImposta::Riserva4, 5},
        {209, &RecImposta::Riserva5, 5},
        {214, &RecImposta::Riserva6, 4},
    });
    return fields;
}

} // namespace

QByteArray RecImposta::toBytes() const
{
    return layout().toBytes(*this);
}

RecImposta RecImposta::fromBytes(const QByteArray &bytes)
{
    return layout().fromBytes(bytes);
}
