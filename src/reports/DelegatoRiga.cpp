#include "DelegatoRiga.h"

QString DelegatoRiga::testoMostrato(const QString &riga)
{
    if (riga.size() <= MaxCaratteri)
        return riga;
    qsizetype n = MaxCaratteri;
    // Never cut a character that takes two UTF-16 units in half.
    if (riga.at(n - 1).isHighSurrogate())
        --n;
    return riga.first(n) + QChar(0x2026);
}

void DelegatoRiga::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (option->text.size() > MaxCaratteri)
        option->text = testoMostrato(option->text);
}
