#pragma once

#include <QWidget>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;

// The settings dialog: the number of decimals of the amounts, the login's
// user name, password and whether it is asked at start-up, the print
// orientation and the lines per page of the two prints. It shows what the
// two settings files hold when it loads and writes both when the user
// confirms.
class Form23 : public QWidget
{
    Q_OBJECT
public:
    static constexpr int WidthTwips = 6150;
    static constexpr int HeightTwips = 5670;

    explicit Form23(QWidget *parent = nullptr);

    // Reads both records again, fills the boxes and shows the window.
    void load();

    QFrame *SSPanel1 = nullptr;
    QLineEdit *decimali = nullptr;
    QLineEdit *NomeUt = nullptr;
    QLineEdit *PassW = nullptr;
    QCheckBox *accesso = nullptr;
    QGroupBox *Frame1 = nullptr;
    QRadioButton *verticale = nullptr;
    QRadioButton *orizzontale = nullptr;
    QLineEdit *LineVer = nullptr;
    QLineEdit *lineor = nullptr;
    QToolButton *Salva = nullptr;
    QToolButton *Command3D8 = nullptr;

    // The window's own fixed size, which its frame in the main window keeps.
    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Salva_Click();
    bool filtraTasto(QLineEdit *box, const QKeyEvent *key);
    // The text of a box as a whole number: the record's own number when the
    // box shows it unchanged (a record may hold one that cannot be typed: 4
    // decimals and more, 100 lines and more, a negative number; it is saved
    // as it stands), else a number that keeps the box's rule (0 to 3
    // decimals, 0 to 99 lines); otherwise a message naming the box, the
    // focus on it, and false.
    bool leggiIntero(QLineEdit *box, const QString &messaggio, qint16 &valore);
    void avvisa(const QString &testo);
};
