/*
 * Builds a report child window whose editor fills the whole client area with no margins, plus a
 * close button. load shows the window and then fits the editor to the window's outer size.
 * resizeEvent fits it again on every resize. righe and scrivi pass straight through to the editor.
 */
#include "FinestraReport.h"

#include "IconeReport.h"
#include "common/Twips.h"
#include "widgets/ChildWindows.h"

#include <QToolButton>
#include <QVBoxLayout>

FinestraReport::FinestraReport(ReportEditor::Sede sede, const QString &nome, const QString &titolo,
                               int larghezzaTwips, int altezzaTwips, const QString &suggerimentoChiudi,
                               QWidget *parent)
    : QWidget(parent)
{
    setObjectName(nome);
    setWindowTitle(titolo);
    resize(Twips::toPixels(larghezzaTwips), Twips::toPixels(altezzaTwips));

    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    editor = new ReportEditor(sede, nullptr, this);
    box->addWidget(editor);

    SSCommand2 = new QToolButton(this);
    SSCommand2->setObjectName(QStringLiteral("SSCommand2"));
    SSCommand2->setToolTip(suggerimentoChiudi);
    SSCommand2->setIcon(IconeReport::icona(IconeReport::Tipo::Chiudi));
    connect(SSCommand2, &QToolButton::clicked, this, [this] { ChildWindows::close(this); });
}

void FinestraReport::load()
{
    ChildWindows::show(this);
    editor->seguiFinestra(ChildWindows::outerSize(this));
}

QStringList FinestraReport::righe() const
{
    return editor->righe();
}

void FinestraReport::scrivi(const QStringList &righe)
{
    editor->scrivi(righe);
}

void FinestraReport::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The base handler runs first; then the editor follows the window's new outer size, as it did
    // in load.
    editor->seguiFinestra(ChildWindows::outerSize(this));
}
