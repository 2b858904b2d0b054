#include "ReportTab.h"

#include <QListWidget>
#include <QVBoxLayout>

ReportTab::ReportTab(ContextHelp *help, QWidget *parent) : QWidget(parent), help_(help)
{
    auto *box = new QVBoxLayout(this);
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    box->addWidget(List1);
}
