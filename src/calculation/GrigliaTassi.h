#pragma once

#include <QString>

#include <array>

struct ContoCorrenteDati;
class QDate;
class RateTable;

// The quarterly grid of the current-account tab: the average rates of the
// four quarters of the start date's year for the chosen category, in up to
// three amount brackets, the threshold of each average by the threshold rule,
// and the yearly means of the first two brackets. The thresholds are never
// taken from the rate table: each one comes from its average by `usura`.
class GrigliaTassi
{
public:
    // The quarters (0 to 3) whose column the lookup filled from a rate record
    // of the chosen category; a threshold is only given for one of these.
    using Trovati = std::array<bool, 4>;

    // The threshold of an average rate, in percent. New rule: a quarter of
    // the average plus 4 points on top of it, but at most 8 points; old rule:
    // the average and a half. The argument is replaced by the unrounded
    // threshold; the result is rounded to two decimals (halves away from
    // zero).
    static double usura(double &tasso, bool nuovaNorma);

    // The keys of the four quarters of the start date's year, each a blank,
    // the quarter digit and the four digits of the year (" 12011").
    static std::array<QString, 4> chiaviTrimestre(const QDate &dal);

    // Fills the columns of the quarters found in the table, record by record
    // in ascending order (so the last record with a key wins).
    static Trovati cerca(ContoCorrenteDati &d, const std::array<QString, 4> &chiavi, const RateTable &tabella);

    // The yearly means of brackets 1 and 2, in single precision, divided by
    // the number of average boxes that are not "0" (at least 1).
    static void medie(ContoCorrenteDati &d);

    // The grid of the period: the reset of all three brackets and the means
    // to "0", the quarter keys, the lookup and the means, in this order. The
    // reset comes with the filling, so a quarter the table lacks never shows
    // an earlier calculation's figures.
    static Trovati compila(ContoCorrenteDati &d, const RateTable &tabella);
};
