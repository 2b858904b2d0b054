#pragma once

#include "ReportEditor.h"

#include <QWidget>

#include <QStringList>

class QToolButton;

// A child window made of a report editor: the stand-alone report window and
// the print preview of the calculation summary. The editor's list follows the
// window's size; the window's own button `SSCommand2` closes it, and the
// window puts it after the editor's buttons and any of its own.
class FinestraReport : public QWidget
{
    Q_OBJECT
public:
    // Shows the window with the list fitted to it.
    void load();
    QStringList righe() const;
    // Replaces the lines of the list.
    void scrivi(const QStringList &righe);

    ReportEditor *editor = nullptr;
    QToolButton *SSCommand2 = nullptr; // closes the window

protected:
    // `nome` is the window's object name, the size its design client area.
    FinestraReport(ReportEditor::Sede sede, const QString &nome, const QString &titolo, int larghezzaTwips,
                   int altezzaTwips, const QString &suggerimentoChiudi, QWidget *parent);
    void resizeEvent(QResizeEvent *event) override;
};
