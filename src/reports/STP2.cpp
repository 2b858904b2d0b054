#include "STP2.h"

#include "IconeReport.h"
#include "ReportEditor.h"
#include "ReportHeaders.h"
#include "common/Twips.h"
#include "widgets/ChildWindows.h"

#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

STP2::STP2(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("STP2"));
    setWindowTitle(QStringLiteral("Anteprima stampa reporto dati"));
    resize(Twips::toPixels(WidthTwips), Twips::toPixels(HeightTwips));

    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    editor = new ReportEditor(ReportEditor::Sede::Finestra, nullptr, this);
    box->addWidget(editor);

    SSCommand2 = new QToolButton(this);
    SSCommand2->setObjectName(QStringLiteral("SSCommand2"));
    SSCommand2->setToolTip(QStringLiteral("chiudi maschera"));
    SSCommand2->setIcon(IconeReport::icona(IconeReport::Tipo::Chiudi));
    SSCommand11 = new QToolButton(this);
    SSCommand11->setObjectName(QStringLiteral("SSCommand11"));
    SSCommand11->setToolTip(QStringLiteral("nuova maschera"));
    SSCommand11->setIcon(IconeReport::icona(IconeReport::Tipo::Nuova));
    editor->aggiungiPulsante(SSCommand11);
    editor->aggiungiPulsante(SSCommand2);

    connect(SSCommand2, &QToolButton::clicked, this, [this] { ChildWindows::close(this); });
    connect(SSCommand11, &QToolButton::clicked, this, [] { nuova(); });
}

void STP2::load()
{
    editor->List1->addItems(ReportHeaders::TestataTrimestre());
    ChildWindows::show(this);
    editor->seguiFinestra(ChildWindows::outerSize(this));
}

STP2 *STP2::nuova()
{
    auto *w = new STP2;
    ChildWindows::adopt(w);
    w->load();
    return w;
}

void STP2::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    editor->seguiFinestra(ChildWindows::outerSize(this));
}
