#pragma once

#include <QIcon>

// The small pictures of the report buttons, drawn in code.
class IconeReport
{
public:
    enum class Tipo { Rimetti, Giu, Su, InTesta, InFondo, SuSelezione, Pulisci, Salva, Carica, Stampa, Nuova, Chiudi };
    static QIcon icona(Tipo tipo);
};
