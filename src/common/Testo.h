#pragma once

#include <QString>
#include <QStringView>

// The text without the characters at either end for which `togli` holds.
template <typename Togli>
QStringView senzaAiLati(QStringView testo, Togli togli)
{
    qsizetype inizio = 0;
    qsizetype fine = testo.size();
    while (inizio < fine && togli(testo.at(inizio)))
        ++inizio;
    while (fine > inizio && togli(testo.at(fine - 1)))
        --fine;
    return testo.mid(inizio, fine - inizio);
}

// What a printed line shows: the text without the white space at its end,
// which prints nothing.
inline QStringView finoAllUltimoSegno(QStringView testo)
{
    qsizetype n = testo.size();
    while (n > 0 && testo.at(n - 1).isSpace())
        --n;
    return testo.first(n);
}

// A blank or a tab: what may stand around a typed number or a value of
// "VRN.ini".
inline bool spazioOTab(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// The text without its leading and trailing blanks. Only the blank counts:
// a tab or a no-break space stays part of the text, as the program's keys,
// names and closing lines have always been compared.
QString senzaSpazi(const QString &testo);

// The text cut after `massimo` characters, with "…" at the end, where it is
// longer; a character of two UTF-16 units is never cut in half.
QString accorciato(const QString &testo, qsizetype massimo);
