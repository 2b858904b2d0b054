#pragma once

#include <QtGlobal>

#include <array>
#include <cstddef>

// How often a loan's instalments fall due: the six options of the loan tab,
// in their order.
enum class Frequenza { Mensile, Bimestrale, Trimestrale, Quadrimestrale, Semestrale, Annuale };

// The one table of the instalment frequencies: the option's caption, the
// months between two instalments (the due dates of the plan) and the
// instalments a year (the rate per period and the annual percentage rate).
class FrequenzeRata
{
public:
    struct Voce
    {
        const char *nome;
        qint16 mesi;
        qint16 rateAnno;
    };

    static constexpr int Numero = 6;
    static constexpr std::array<Voce, Numero> Tabella{{
        {"Mensile", 1, 12},
        {"Bimestrale", 2, 6},
        {"Trimestrale", 3, 4},
        {"Quadrimestrale", 4, 3},
        {"Semestrale", 6, 2},
        {"Annuale", 12, 1},
    }};

    static constexpr const Voce &di(Frequenza f) { return Tabella[std::size_t(f)]; }

    // Every frequency fills the year: the months times the instalments are 12.
    static constexpr bool coerente()
    {
        for (const Voce &v : Tabella) {
            if (v.mesi * v.rateAnno != 12)
                return false;
        }
        return true;
    }
};

static_assert(FrequenzeRata::coerente(), "a frequency whose months and instalments do not make a year");
