/*
 * Maps the category list's texts to the categories through one table, which fixes both the items
 * and their order.
 */
#include "CategoriaConto.h"

#include <array>
#include <utility>

namespace {

const std::array<std::pair<CategoriaConto, const char *>, 3> Voci{{
    {CategoriaConto::ContoCorrente, "Conto Corrente"},
    {CategoriaConto::SenzaAffidamento, "Conto senza affidamento"},
    {CategoriaConto::Anticipi, "Conto anticipi"},
}};

} // namespace

QStringList ElencoCategorie::voci()
{
    QStringList testi;
    for (const auto &v : Voci)
        testi << QLatin1String(v.second);
    return testi;
}

CategoriaConto ElencoCategorie::categoria(const QString &testo)
{
    const QString t = testo.trimmed();
    // The match is exact and case-sensitive after trimming.
    for (const auto &v : Voci)
        if (t == QLatin1String(v.second))
            return v.first;
    return CategoriaConto::Nessuna;
}
