#pragma once

#include "ElencoTassi.h"

#include <QLabel>
#include <QList>
#include <QPointer>
#include <QRect>

class QListWidget;

// A heading of the rate listing. Its text stays as given, but each group of
// words (groups are parted by two or more blanks) is drawn centred over its
// column of the fixed-width listing, wherever the fonts of the heading and
// of the listing put the characters, and follows the listing when it
// scrolls sideways. Groups too wide to stand side by side are pushed apart
// as far as their columns allow; only then is the heading drawn smaller.
class IntestazioneElenco : public QLabel
{
    Q_OBJECT
public:
    explicit IntestazioneElenco(const QString &testo, QWidget *parent = nullptr);

    // The listing under the heading and the column of each group of words,
    // left to right.
    void setElenco(QListWidget *elenco, const QList<ElencoTassi::Colonna> &colonne);

    // The groups of words of the text, left to right.
    QStringList gruppi() const;
    // Where each group is drawn, in the heading's coordinates, and the font
    // it is drawn with.
    QList<QRect> riquadri() const;
    QFont carattere() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The x, in the heading's coordinates, of the left edge of the
    // character `colonna` of a line as the listing shows it.
    double ascissa(int colonna) const;
    QList<QRect> disponi(const QFont &f) const;
    bool stanno(const QList<QRect> &r, const QFont &f) const;

    QPointer<QListWidget> elenco_;
    QList<ElencoTassi::Colonna> colonne_;
};
