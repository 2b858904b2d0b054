/*
 * Shortens only the text that is drawn for a report line longer than MaxCaratteri; the item's own
 * data stays whole.
 */
#include "DelegatoRiga.h"

#include "common/Testo.h"

QString DelegatoRiga::testoMostrato(const QString &riga)
{
    return accorciato(riga, MaxCaratteri);
}

void DelegatoRiga::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (option->text.size() > MaxCaratteri)
        option->text = testoMostrato(option->text);
}
