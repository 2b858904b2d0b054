#pragma once

#include <QWidget>

#include <array>

class ContextHelp;
class QLineEdit;

// The "Mutuo" tab of the calculation window: the loan calculator, its
// amortisation plan and its annual percentage rate.
class MutuoTab : public QWidget
{
    Q_OBJECT
public:
    // `mesiFrequenza` is the calculation window's table of the months between
    // two instalments of the six frequencies, filled by its load.
    MutuoTab(ContextHelp *help, const std::array<qint16, 6> &mesiFrequenza, QWidget *parent = nullptr);

    QLineEdit *txtData = nullptr; // disbursement date, "dd/mm/yyyy"

private:
    ContextHelp *help_;
    const std::array<qint16, 6> &MesiFrequenza;
};
