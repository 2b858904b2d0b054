#include "ReportTab.h"

#include <QListWidget>
#include <QVBoxLayout>

ReportTab::ReportTab(ContextHelp *help, QWidget *parent) : QWidget(parent), help_(help)
{
    auto *box = new QVBoxLayout(this);
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    // Report lines line up in columns: a fixed-pitch font.
    QFont fixed(QStringLiteral("Courier New"));
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setPointSizeF(8.25);
    List1->setFont(fixed);
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    List1->setSortingEnabled(false);
    box->addWidget(List1);
}
