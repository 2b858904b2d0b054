#pragma once

#include "ReportEditor.h"

class ContextHelp;

// The "Report" tab of the calculation window: the report editor, whose
// controls write their help sentences into the window's help box.
class ReportTab : public ReportEditor
{
    Q_OBJECT
public:
    explicit ReportTab(ContextHelp *help, QWidget *parent = nullptr);

    // The tab's part of the calculation window's load: the report list
    // receives the header of a quarterly report.
    void carica();
};
