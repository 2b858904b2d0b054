#pragma once

#include "RecTassi.h"

#include <QString>
#include <QStringList>

// The texts with which the rate-table window shows its periods.
//
// The listing holds four lines a period (A to D). Each line starts with a
// sort prefix, the year, the quarter digit and the line's letter, so that a
// list kept in text order shows the periods in chronological order and each
// period's lines together; the window keeps the prefix out of sight and
// shows the line from the character after it.
class ElencoTassi
{
public:
    static constexpr int LunghezzaPrefisso = 6;

    // A column of the listing: `lunghezza` characters from the character
    // `primo` (from 0) of a line as shown, without its sort prefix.
    struct Colonna
    {
        int primo;
        int lunghezza;
    };
    // The columns under the words of the lower heading, left to right: the
    // period and the bracket of line A, then its seven rates, under which
    // those of lines B and C stand. A rate of 100 or more shifts the rest
    // of its line.
    static QList<Colonna> colonneTassi();
    // The columns under the words of the upper heading: the average and
    // threshold pair of each of the three categories.
    static QList<Colonna> colonneCategorie();

    // The year (last four characters of the stored key) and the quarter
    // digit (its first character), blanks included.
    static QString anno(const RecTassi &r);
    static QString trimestre(const RecTassi &r);

    // The four lines of a period, each with its sort prefix.
    static QStringList righe(const RecTassi &r);

    // The entry of the period list: "2011 1° trim. " (trailing blank kept).
    static QString voce(const RecTassi &r);

    // The period key of a period-list entry: its sixth character (the
    // quarter) followed by its first four characters trimmed (the year), the
    // whole trimmed. "2011 1° trim. " gives "12011".
    static QString chiaveVoce(const QString &voce);

    // A rate written "#0.00" and right-aligned in five characters; a longer
    // text stays whole.
    static QString tasso(double valore);
    static QString tassoSingolo(float valore);
};
