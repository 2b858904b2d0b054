#include "MutuoTab.h"

#include <QFormLayout>
#include <QLineEdit>

MutuoTab::MutuoTab(ContextHelp *help, const std::array<qint16, 6> &mesiFrequenza, QWidget *parent)
    : QWidget(parent), help_(help), MesiFrequenza(mesiFrequenza)
{
    auto *form = new QFormLayout(this);
    txtData = new QLineEdit(this);
    txtData->setObjectName(QStringLiteral("txtData"));
    form->addRow(tr("data erogazione"), txtData);
}
