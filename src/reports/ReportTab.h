#pragma once

#include <QWidget>

class ContextHelp;
class QListWidget;

// The "Report" tab of the calculation window: the report list and its
// editing buttons.
class ReportTab : public QWidget
{
    Q_OBJECT
public:
    explicit ReportTab(ContextHelp *help, QWidget *parent = nullptr);

    QListWidget *List1 = nullptr;

private:
    ContextHelp *help_;
};
