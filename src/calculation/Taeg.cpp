/*
 * Builds the main calculation window as a vertical stack: a caption, a tab widget holding the
 * current-account, report, loan and an empty web tab, a shared context-help box, a picture label
 * and an exit button. load fills the controls once the window exists. It sets today's date in the
 * loan date box and in both period dates, reads the rate table from the data path, and fills the
 * year list and the account categories.
 */
#include "Taeg.h"

#include "ContextHelp.h"
#include "ContoCorrenteTab.h"
#include "common/Step.h"
#include "loan/MutuoTab.h"
#include "rates/RateTable.h"
#include "reports/ReportTab.h"
#include "shell/MainModule.h"

#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

Taeg::Taeg(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Taeg"));
    setWindowTitle(QStringLiteral("V.R.N. maschera principale"));

    auto *box = new QVBoxLayout(this);
    SSPanel1 = new QLabel(QStringLiteral("elementi di calcolo del V.R.N."), this);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    box->addWidget(SSPanel1);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // Stretch factor 1 gives the tab widget all the spare height.
    box->addWidget(SSTab1, 1);

    help = new QTextEdit(this);
    help->setObjectName(QStringLiteral("help"));
    help->setPlainText(QStringLiteral("Aiuto contestuale, muovendo il puntatore sopra gli elementi della maschera "
                                      "comparirà la spiegazione dell'elemento puntato.\n"));
    box->addWidget(help);
    // The help object has to exist before the tabs, since each tab receives it in its constructor.
    contextHelp = new ContextHelp(help, this);

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    box->addWidget(Picture1);

    SSCommand1 = new QToolButton(this);
    SSCommand1->setObjectName(QStringLiteral("SSCommand1"));
    SSCommand1->setToolTip(QStringLiteral(" Uscita "));
    box->addWidget(SSCommand1);

    contoCorrente = new ContoCorrenteTab(contextHelp, SSTab1);
    report = new ReportTab(contextHelp, SSTab1);
    // MesiFrequenza still holds its value-initialised zeros at this point, and load assigns the
    // six values later.
    mutuo = new MutuoTab(contextHelp, MesiFrequenza, SSTab1);
    SSTab1->addTab(contoCorrente, QStringLiteral("calcolo V.R.N. "));
    SSTab1->addTab(report, QStringLiteral("Report"));
    SSTab1->addTab(mutuo, QStringLiteral("Mutuo"));
    SSTab1->addTab(new QWidget(SSTab1), QStringLiteral("web"));

    contextHelp->add(SSCommand1, QStringLiteral("chiude questa maschera. "));
}

void Taeg::load()
{
    // The loan tab's date box gets today's date as text in dd/MM/yyyy, not as a date value.
    mutuo->txtData->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    MesiFrequenza = {1, 2, 3, 4, 6, 12};
    show();
    Step::run([this] { contoCorrente->dal->setDate(QDate::currentDate()); });
    Step::run([this] { contoCorrente->al->setDate(QDate::currentDate()); });
    // The rate table is read before the year list and categories are filled, so the later steps
    // find it loaded.
    Step::run([] { RateTable::instance().LeggiTassi(MainModule::instance().PercorsoDati); });
    Step::run([this] {
        const int year = QDate::currentDate().year();
        // With current year Y the list runs from " Y−19" to " Y", and index 0 is the oldest year.
        // The leading blank is trimmed again when a period date is built.
        for (int i = 1; i <= 20; ++i)
            contoCorrente->Combo1->addItem(QLatin1Char(' ') + QString::number(year - 20 + i));
        contoCorrente->Combo1->setCurrentIndex(0);
    });
    Step::run([this] {
        contoCorrente->Combo2->addItems({QStringLiteral("Conto Corrente"), QStringLiteral("Conto senza affidamento"),
                                         QStringLiteral("Conto anticipi")});
        contoCorrente->Combo2->setCurrentIndex(0);
    });
    // The window opens on the first tab, the current-account calculation.
    SSTab1->setCurrentIndex(0);
}
