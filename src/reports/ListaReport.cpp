/*
 * Builds and queries the line list that the report editor shows. crea makes a single-selection
 * list in a fixed-width font. righe copies out the text of every line in order. indiceCorrente
 * gives the highlighted row. seguiFinestra resizes the list from the size of the window that holds
 * it.
 */
#include "ListaReport.h"

#include "ListaRighe.h"
#include "common/Twips.h"

QListWidget *ListaReport::crea(QWidget *parent, qreal punti)
{
    auto *lista = new ListaRighe(parent);
    lista->setObjectName(QStringLiteral("List1"));
    QFont fixed(QStringLiteral("Courier New"));
    // The style hint lets font matching fall back to a fixed-pitch face when Courier New is
    // missing, which keeps columns aligned.
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setPointSizeF(punti);
    lista->setFont(fixed);
    lista->setSortingEnabled(false);
    return lista;
}

QStringList ListaReport::righe(const QListWidget *lista)
{
    QStringList out;
    // Reserves one slot per line, so copying a long report does not reallocate.
    out.reserve(lista->count());
    for (int i = 0; i < lista->count(); ++i)
        out << lista->item(i)->text();
    return out;
}

int ListaReport::indiceCorrente(const QListWidget *lista)
{
    const QListWidgetItem *item = lista->currentItem();
    // A current item can remain after its highlight is cleared, so it counts only while it is also
    // selected.
    return item && item->isSelected() ? lista->row(item) : -1;
}

void ListaReport::seguiFinestra(QListWidget *lista, QSize esterno)
{
    const int w = esterno.width() - Twips::toPixels(100);
    const int h = esterno.height() - Twips::toPixels(1000);
    // A window smaller than the margins would give a negative size; then the list keeps its
    // previous geometry.
    if (w < 0 || h < 0)
        return;
    lista->setGeometry(0, 0, w, h);
}
