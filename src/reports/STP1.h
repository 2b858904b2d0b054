#pragma once

#include "CasellaRiga.h"

#include <QStringList>
#include <QWidget>

class QListWidget;
class QToolButton;

// The print preview of the calculation summary, "Anteprima stampa pagina
// prospetto tabellare": the summary's lines, which the user may add to or
// take lines from, and their print.
class STP1 : public QWidget
{
    Q_OBJECT
public:
    static constexpr int WidthTwips = 10050;
    static constexpr int HeightTwips = 5295;

    explicit STP1(QWidget *parent = nullptr);

    void load();
    // Replaces the lines of the list.
    void scrivi(const QStringList &righe);
    QStringList righe() const;

    QListWidget *List1 = nullptr;
    CasellaRiga *testo = nullptr;
    QToolButton *Command3D1 = nullptr; // insert at the top
    QToolButton *SSCommand1 = nullptr; // insert at the current line
    QToolButton *SSCommand3 = nullptr; // append
    QToolButton *Stampa = nullptr;
    QToolButton *SSCommand2 = nullptr; // close

    void stampa();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // The list takes the window's outer size less 100 twips across and 1000
    // down; a size that cannot be applied is ignored.
    void adattaLista();
    int indiceCorrente() const;
    void togliRiga();
};
