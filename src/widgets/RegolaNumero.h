#pragma once

#include <QString>
#include <QValidator>

#include <functional>

class QLineEdit;

// What may enter a number box (amounts, rates), whatever way it comes: a
// typed key that the key filter (FiltroNumeri.h) lets through, a paste from
// the keyboard or from the box's context menu, the middle button's
// selection, a drop, an input method. A piece that comes in is taken whole
// when testoDaIncollare takes it (the blanks at its ends left out) and the
// box then holds at most `massimo` characters; else the box keeps its text
// and its selection, and `bip`, when given, sounds once. Deleting is always
// allowed, and so are undo and redo, which only bring back texts the box has
// held.
//
// A text that the program writes (setText, after a calculation, a load or
// the formatting of a box that is left) stands as written, whatever it
// holds: 1.234,50 with its thousands separators, a text longer than the
// limit. The rule judges only what the user's editing brings in, on top of
// what the box held.
class RegolaNumero : public QValidator
{
    Q_OBJECT
public:
    // Puts the rule on `box`, for as long as the box lives. `massimo` takes
    // the place of the box's own length limit, which would cut a long paste
    // instead of refusing it.
    static RegolaNumero *applica(QLineEdit *box, std::function<void()> bip = {}, int massimo = 32767);

    // The rule of `box`, or nullptr.
    static RegolaNumero *di(const QLineEdit *box);

    int massimo() const { return massimo_; }

    State validate(QString &input, int &pos) const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    RegolaNumero(QLineEdit *box, std::function<void()> bip, int massimo);

    // What the box would hold after `entrato` comes in where `prima` held
    // only `resto`; empty when the rule refuses it.
    QString ammesso(const QString &entrato, const QString &resto) const;
    void suona() const;
    // Keeps the selection, or the caret, that the next piece replaces.
    void segnaPosto();

    QLineEdit *box_;
    std::function<void()> bip_;
    int massimo_;
    QString testo_; // the box's text before the change that is being judged
    qsizetype inizio_ = 0; // and the selection in it, or the caret
    qsizetype fine_ = 0;
};
