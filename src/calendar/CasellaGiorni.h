#pragma once

#include <QLineEdit>

// The day box of the calendar tool: while it is edited it shows the text as
// typed; when it is not, a whole number is shown with its thousands grouped
// ("#,##0": 1000 days as 1.000), any other text as it is. Showing the
// grouped form is no change of the text: `cambiato` is emitted only when the
// text as typed changes, at every typed or deleted character and at every
// text set in code.
class CasellaGiorni : public QLineEdit
{
    Q_OBJECT
public:
    explicit CasellaGiorni(QWidget *parent = nullptr);

    // The text as typed, whatever the box shows.
    QString testo() const { return testo_; }

    // The grouped form of a text, as the box shows it when not edited.
    static QString formato(const QString &testo);

signals:
    void cambiato();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void testoModificato(const QString &testo);
    void mostra(const QString &testo);

    QString testo_;
    bool mostrando_ = false;
};
