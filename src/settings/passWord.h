#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The login asked at start-up when the settings say so: the user name and
// the password are checked against the settings record; three failed tries
// are allowed, the fourth ends the program, and so does cancelling.
class passWord : public QDialog
{
    Q_OBJECT
public:
    static constexpr int WidthTwips = 3750;
    static constexpr int HeightTwips = 1545;

    explicit passWord(QWidget *parent = nullptr);

    // Shows the login modally (through the dialog seam) and returns true
    // after a successful login. Otherwise the program has been ended, and
    // start-up must not go on.
    static bool accedi();

    QLabel *lblLabels_0 = nullptr;
    QLineEdit *txtUserName = nullptr;
    QLabel *lblLabels_1 = nullptr;
    QLineEdit *txtPassword = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;

    // The failed tries so far.
    int Tentativi = 0;

public slots:
    // Esc, "Annulla" and any other closing of the dialog: the program ends.
    void reject() override;

private:
    void cmdOK_Click();
    void tentativoFallito();
    void termina();
};
