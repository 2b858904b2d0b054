#include "ContoCorrenteTab.h"

#include "ContextHelp.h"
#include "common/Step.h"
#include "shell/MainModule.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QLineEdit>

ContoCorrenteTab::ContoCorrenteTab(ContextHelp *help, QWidget *parent) : QWidget(parent), help_(help)
{
    auto *form = new QFormLayout(this);

    auto makeDate = [this](const char *name) {
        auto *d = new QDateEdit(this);
        d->setObjectName(QLatin1String(name));
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        return d;
    };
    dal = makeDate("dal");
    al = makeDate("al");
    form->addRow(tr("Dal"), dal);
    form->addRow(tr("Al"), al);

    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    form->addRow(QString(), Combo1);
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });

    ga = new QLineEdit(QStringLiteral("36500"), this);
    ga->setObjectName(QStringLiteral("ga"));
    ga->setReadOnly(true);
    form->addRow(QString(), ga);

    Combo2 = new QComboBox(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    form->addRow(QString(), Combo2);
}

void ContoCorrenteTab::Combo1_Click()
{
    Step::run([this] {
        ga->setText(MainModule::Bisestile(Combo1->currentText()) ? QStringLiteral("36600") : QStringLiteral("36500"));
    });
}
