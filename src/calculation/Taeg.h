#pragma once

#include <QWidget>

#include <array>

class ContextHelp;
class ContoCorrenteTab;
class MutuoTab;
class QLabel;
class QTabWidget;
class QTextEdit;
class QToolButton;
class ReportTab;

// The calculation window, "V.R.N. maschera principale": the frame around the
// current-account tab, the report tab, the loan tab and the web tab.
class Taeg : public QWidget
{
    Q_OBJECT
public:
    explicit Taeg(QWidget *parent = nullptr);

    // The load steps, run once after the window is created.
    void load();

    std::array<qint16, 6> MesiFrequenza{};

    QLabel *SSPanel1 = nullptr;
    QLabel *Picture1 = nullptr;
    QTextEdit *help = nullptr;
    QTabWidget *SSTab1 = nullptr;
    QToolButton *SSCommand1 = nullptr;

    ContextHelp *contextHelp = nullptr;
    ContoCorrenteTab *contoCorrente = nullptr;
    ReportTab *report = nullptr;
    MutuoTab *mutuo = nullptr;
};
