#pragma once

#include <QWidget>

class QToolButton;
class ReportEditor;

// The stand-alone report window, "Anteprima stampa reporto dati": the report
// editor outside the calculation window, with a button that closes it and
// one that opens a further, independent window of its own kind.
class STP2 : public QWidget
{
    Q_OBJECT
public:
    static constexpr int WidthTwips = 14925;
    static constexpr int HeightTwips = 5055;

    explicit STP2(QWidget *parent = nullptr);

    // Writes the quarterly header into the empty list and shows the window.
    void load();
    // "nuova maschera": a new window that nothing but itself holds.
    static STP2 *nuova();

    ReportEditor *editor = nullptr;
    QToolButton *SSCommand2 = nullptr;  // "chiudi maschera"
    QToolButton *SSCommand11 = nullptr; // "nuova maschera"

protected:
    void resizeEvent(QResizeEvent *event) override;
};
