#include "RecOpzStampa.h"

#include "common/RecordLayout.h"

namespace {

const RecordLayout<RecOpzStampa> &layout()
{
    static const RecordLayout<RecOpzStampa> fields(RecOpzStampa::Length, {
        {0, &RecOpzStampa::Orientamento, 1},
        {1, &RecOpzStampa::RighePaginaVerticale},
        {3, &RecOpzStampa::RighePagina},
        {5, &RecOpzStampa::Riserva1, 30},
        {35, &RecOpzStampa::Riserva2, 4},
        {39, &RecOpzStampa::Riserva3, 4},
        {43, &RecOpzStampa::Riserva4, 4},
        {47, &RecOpzStampa::Riserva5, 4},
        {51, &RecOpzStampa::Riserva6, 4},
    });
    return fields;
}

} // namespace

RecOpzStampa RecOpzStampa::maiScritto()
{
    RecOpzStampa r;
    r.Orientamento = QByteArray("1");
    r.RighePaginaVerticale = 70;
    r.RighePagina = 45;
    return r;
}

QByteArray RecOpzStampa::toBytes() const
{
    return layout().toBytes(*this);
}

RecOpzStampa RecOpzStampa::fromBytes(const QByteArray &bytes)
{
    return layout().fromBytes(bytes);
}
