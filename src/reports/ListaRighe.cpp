/*
 * Specialises QListWidget so that one line at a time is highlighted and every line is drawn
 * through DelegatoRiga. The selection command that Qt derives from each gesture is filtered, so
 * the user can move the highlight but never remove it.
 */
#include "ListaRighe.h"

#include "DelegatoRiga.h"

ListaRighe::ListaRighe(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(new DelegatoRiga(this));
}

QItemSelectionModel::SelectionFlags ListaRighe::selectionCommand(const QModelIndex &index,
                                                                 const QEvent *event) const
{
    // Starts from Qt's own command for the gesture, then drops it when it has no row or would
    // deselect or toggle.
    const QItemSelectionModel::SelectionFlags comando = QListWidget::selectionCommand(index, event);
    // A gesture that would leave no line highlighted changes nothing.
    if (!index.isValid() || comando.testAnyFlags(QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
        return QItemSelectionModel::NoUpdate;
    return comando;
}
