#include "STP1.h"

#include "CasellaRiga.h"
#include "IconeReport.h"
#include "ListaReport.h"
#include "ReportPrinting.h"
#include "common/Dialogs.h"
#include "common/LinePrinter.h"
#include "common/Twips.h"
#include "shell/MainModule.h"
#include "widgets/ChildWindows.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

STP1::STP1(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("STP1"));
    setWindowTitle(QStringLiteral("Anteprima stampa pagina prospetto tabellare"));
    resize(Twips::toPixels(WidthTwips), Twips::toPixels(HeightTwips));

    List1 = ListaReport::crea(this, 9.75);

    auto *etichetta = new QLabel(QStringLiteral("Testo da aggiungere alla maschera"), this);
    testo = new CasellaRiga(this);
    testo->setObjectName(QStringLiteral("testo"));
    etichetta->setBuddy(testo);

    const int lato = Twips::toPixels(450);
    auto pulsante = [this, lato](const char *nome, const QString &suggerimento, IconeReport::Tipo icona) {
        auto *b = new QToolButton(this);
        b->setObjectName(QLatin1String(nome));
        b->setToolTip(suggerimento);
        b->setIcon(IconeReport::icona(icona));
        b->setFixedSize(lato, lato);
        b->setIconSize(QSize(lato - 8, lato - 8));
        b->setFocusPolicy(Qt::StrongFocus);
        return b;
    };
    Command3D1 = pulsante("Command3D1", QStringLiteral("Aggiungi riga in testa"), IconeReport::Tipo::InTesta);
    SSCommand1 = pulsante("SSCommand1", QStringLiteral("Aggiungi riga su selezione"), IconeReport::Tipo::SuSelezione);
    SSCommand3 = pulsante("SSCommand3", QStringLiteral("Aggiungi riga in testa"), IconeReport::Tipo::InFondo);
    Stampa = pulsante("Stampa", QStringLiteral("Stampa"), IconeReport::Tipo::Stampa);
    SSCommand2 = pulsante("SSCommand2", QStringLiteral(" Uscita "), IconeReport::Tipo::Chiudi);

    auto *barra = new QHBoxLayout;
    barra->setSpacing(3);
    barra->addWidget(etichetta);
    barra->addWidget(testo, 1);
    for (QToolButton *b : {Command3D1, SSCommand1, SSCommand3, Stampa, SSCommand2})
        barra->addWidget(b);
    // The list follows the window's size (resizeEvent); the row of boxes
    // and buttons stays at the bottom.
    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 4, 4);
    box->addStretch(1);
    box->addLayout(barra);

    connect(Command3D1, &QToolButton::clicked, this, [this] { List1->insertItem(0, testo->riga()); });
    connect(SSCommand1, &QToolButton::clicked, this, [this] {
        if (const int i = indiceCorrente(); i >= 0)
            List1->insertItem(i, testo->riga());
    });
    connect(SSCommand3, &QToolButton::clicked, this, [this] { List1->addItem(testo->riga()); });
    connect(Stampa, &QToolButton::clicked, this, [this] { stampa(); });
    connect(SSCommand2, &QToolButton::clicked, this, [this] { ChildWindows::close(this); });
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { togliRiga(); });
}

void STP1::load()
{
    ChildWindows::show(this);
    adattaLista();
}

void STP1::scrivi(const QStringList &righe)
{
    List1->clear();
    List1->addItems(righe);
}

QStringList STP1::righe() const
{
    return ListaReport::righe(List1);
}

int STP1::indiceCorrente() const
{
    return ListaReport::indiceCorrente(List1);
}

void STP1::togliRiga()
{
    const int i = indiceCorrente();
    if (i < 0)
        return;
    testo->mostraRiga(List1->item(i)->text());
    delete List1->takeItem(i);
    List1->setCurrentRow(-1);
    List1->clearSelection();
}

void STP1::stampa()
{
    LinePrinter &printer = LinePrinter::instance();
    if (!ReportPrinting::stampaAnteprima(righe(), MainModule::instance().OpzStampa.RighePaginaVerticale, printer)) {
        QString testoErrore = QStringLiteral("Non è stato possibile stampare il riepilogo.");
        if (!printer.errorString().isEmpty())
            testoErrore += QStringLiteral("\n\n") + printer.errorString();
        Dialogs::show(this, testoErrore, QStringLiteral("ATTENZIONE"), Dialogs::Ok, Dialogs::Critical);
    }
}

void STP1::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    adattaLista();
}

void STP1::adattaLista()
{
    ListaReport::seguiFinestra(List1, ChildWindows::outerSize(this));
}
