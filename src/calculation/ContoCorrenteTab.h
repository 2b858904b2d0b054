#pragma once

#include <QWidget>

class ContextHelp;
class QComboBox;
class QDateEdit;
class QLineEdit;

// The first tab of the calculation window, "calcolo V.R.N. ": the figures of
// a bank statement for a period, the quarterly grid of average and threshold
// rates, the effective global rate and its components, the threshold and the
// excess.
class ContoCorrenteTab : public QWidget
{
    Q_OBJECT
public:
    explicit ContoCorrenteTab(ContextHelp *help, QWidget *parent = nullptr);

    QDateEdit *dal = nullptr;
    QDateEdit *al = nullptr;
    QComboBox *Combo1 = nullptr; // year list
    QComboBox *Combo2 = nullptr; // account category
    QLineEdit *ga = nullptr;     // day base

private:
    void Combo1_Click();

    ContextHelp *help_;
};
