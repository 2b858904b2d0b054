#pragma once

#include <QString>
#include <QStringList>

// The account category of the current-account tab. It picks the averages of
// the rate record that fill the quarterly grid and the amount brackets of the
// threshold.
enum class CategoriaConto {
    Nessuna,          // no item selected, or a text that names none
    ContoCorrente,    // "Conto Corrente"
    SenzaAffidamento, // "Conto senza affidamento"
    Anticipi,         // "Conto anticipi"
};

// The category list: its items and the category of the item shown.
class ElencoCategorie
{
public:
    // The items, in the order the list shows them.
    static QStringList voci();

    // The category of the list's text, blanks at both ends ignored; a text
    // that names none of them is no category.
    static CategoriaConto categoria(const QString &testo);
};
