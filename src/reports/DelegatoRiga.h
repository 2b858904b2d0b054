#pragma once

#include <QStyledItemDelegate>

// Draws the lines of a report list. A line of any length stays whole in its
// item, for putting back, saving and printing; only what is drawn of a very
// long line is cut, after `MaxCaratteri` characters and with "…" at the end,
// since laying out megabytes of text to measure and draw one row would
// freeze the window (and no screen shows that much of a line).
class DelegatoRiga : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr qsizetype MaxCaratteri = 4096;

    using QStyledItemDelegate::QStyledItemDelegate;

    // What the list draws of a line.
    static QString testoMostrato(const QString &riga);

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};
