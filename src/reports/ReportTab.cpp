/*
 * Builds the report tab on the tab-form editor and, on load, fills its list with the quarterly
 * header.
 */
#include "ReportTab.h"

#include "ReportHeaders.h"

#include <QListWidget>

ReportTab::ReportTab(ContextHelp *help, QWidget *parent) : ReportEditor(Sede::Scheda, help, parent)
{
    setObjectName(QStringLiteral("ReportTab"));
}

void ReportTab::carica()
{
    List1->addItems(ReportHeaders::TestataTrimestre());
}
