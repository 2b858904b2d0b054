#include "ReportTab.h"

ReportTab::ReportTab(ContextHelp *help, QWidget *parent) : ReportEditor(Sede::Scheda, help, parent)
{
    setObjectName(QStringLiteral("ReportTab"));
}
