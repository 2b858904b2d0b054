#pragma once

#include <QListWidget>

// The list of a report: one line highlighted at a time. A click on a line
// highlights it; only the program takes the highlight off a line (after a
// double click or a move), so a click below the last line, a Ctrl+click or
// Ctrl+Space on the highlighted line leave it as it is.
//
// A line of any length is kept whole; what is drawn of a very long one is
// cut (DelegatoRiga), so that the list stays quick to use.
class ListaRighe : public QListWidget
{
    Q_OBJECT
public:
    explicit ListaRighe(QWidget *parent = nullptr);

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event = nullptr) const override;
};
