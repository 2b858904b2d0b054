#pragma once

#include <QSize>
#include <QStringList>

class QListWidget;
class QWidget;

// The list of lines that the report tab and both report windows share.
namespace ListaReport {

// A list named "List1" in "Courier New" of `punti` points, so that report
// columns line up; one line highlighted at a time, kept in the order given.
QListWidget *crea(QWidget *parent, qreal punti);

QStringList righe(const QListWidget *lista);

// The index of the highlighted line, -1 when none is.
int indiceCorrente(const QListWidget *lista);

// In a window, the list takes the window's outer size less 100 twips across
// and 1000 down; a size that cannot be applied is ignored.
void seguiFinestra(QListWidget *lista, QSize esterno);

} // namespace ListaReport
