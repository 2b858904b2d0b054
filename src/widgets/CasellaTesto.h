#pragma once

#include <QLineEdit>

// A text box of the calculation window. It can filter the keys typed into it
// and tells when it is left.
//
// The amount filter: Enter moves the focus on as Tab does; the rest is the
// number filter of FiltroNumeri.h, without a sound, and whatever else enters
// the box (a paste, the middle button, a drop) keeps the rule of
// RegolaNumero.h. The Enter filter only moves on with Enter.
//
// `lasciata` is emitted after the box has lost the focus to another control
// of the program (not when the window merely loses activation or a context
// menu opens), before that control handles its click.
class CasellaTesto : public QLineEdit
{
    Q_OBJECT
public:
    enum class Filtro { Nessuno, Importo, Invio };

    CasellaTesto(const QString &nome, const QString &testo, QWidget *parent = nullptr);

    void setFiltro(Filtro filtro);
    Filtro filtro() const { return filtro_; }

signals:
    void lasciata();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    Filtro filtro_ = Filtro::Nessuno;
};
