/*
 * Each value passes through three steps. toDecimal turns it into a sign, a string of significant
 * digits and a decimal exponent. roundTo rounds that string half away from zero at a number of
 * decimals, and write lays the digits out as the pattern asks, with dots between groups of three
 * and a comma before the decimals. Zero, infinities and NaN all become an unsigned zero.
 */
#pragma once

// Numbers written in a pattern the plain way: the pattern read afresh at
// every call and the digits gathered in growing strings. The fast writer of
// common/NumberFormat is checked against it, text for text.

#include <QString>

#include <charconv>
#include <cmath>
#include <string>

namespace PatternReference {

// For example 12.5 is digits 125 with point 2, and 0.005 is digits 5 with point -2.
struct Decimal
{
    bool negative = false;
    std::string digits; // no leading or trailing zeros; empty is zero
    int point = 0;      // value = 0.digits x 10^point
};

// std::to_chars in scientific form with significant - 1 digits after the point turns 12.5 at 15
// digits into 1.25000000000000e+01. The characters before the e, without the point, give the
// digits, trailing zeros are dropped to leave 125, and the exponent 1 plus one gives point 2.
template <typename T>
Decimal toDecimal(T value, int significant)
{
    Decimal d;
    if (value == 0 || !std::isfinite(value))
        return d;
    d.negative = value < 0;
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific,
                                 significant - 1);
    const std::string s(buf, r.ptr);
    const auto e = s.find('e');
    for (std::size_t i = 0; i < e; ++i)
        if (s[i] != '.')
            d.digits += s[i];
    d.point = std::stoi(s.substr(e + 1)) + 1;
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

// Keeps point + decimals digits and rounds on the first digit dropped. For 2.675 (digits 2675,
// point 1) at 2 decimals, keep is 3 and the dropped 5 rounds up to 268. A run of 9s carries to the
// left; a carry past the first digit adds a leading 1 and raises point. A negative keep means the
// value is under a tenth of the last kept place, so it becomes zero. With keep 0, 0.005 at 2
// decimals becomes digits 1, point -1.
inline void roundTo(Decimal &d, int decimals)
{
    const int keep = d.point + decimals;
    if (keep >= int(d.digits.size()))
        return;
    if (keep < 0) {
        d.digits.clear();
        d.point = 0;
        return;
    }
    const bool up = d.digits[std::size_t(keep)] >= '5';
    d.digits.resize(std::size_t(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[std::size_t(i)] == '9') {
            d.digits[std::size_t(i)] = '0';
            --i;
        }
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        } else {
            ++d.digits[std::size_t(i)];
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty())
        d.point = 0;
}

// Before the first dot, any comma turns on grouping and each 0 asks for one more integer digit.
// After the dot, each 0 or # allows one more decimal, and a 0 makes every decimal up to it
// required, so 0.0#0# allows 4 decimals and requires 3. Other characters are ignored.
inline QString write(Decimal d, const QString &p)
{
    const int dot = p.indexOf(QLatin1Char('.'));
    const QString intPart = dot < 0 ? p : p.left(dot);
    const QString decPart = dot < 0 ? QString() : p.mid(dot + 1);
    const bool grouping = intPart.contains(QLatin1Char(','));
    const int minInteger = int(intPart.count(QLatin1Char('0')));
    int minDecimals = 0;
    int maxDecimals = 0;
    for (const QChar c : decPart) {
        if (c == QLatin1Char('0')) {
            ++maxDecimals;
            minDecimals = maxDecimals;
        } else if (c == QLatin1Char('#')) {
            ++maxDecimals;
        }
    }
    roundTo(d, maxDecimals);

    std::string intDigits;
    std::string decDigits;
    for (int i = 0; i < d.point; ++i)
        intDigits += i < int(d.digits.size()) ? d.digits[std::size_t(i)] : '0';
    // Where point is negative, the positions before the first significant digit become leading
    // zeros of the decimals.
    for (int i = d.point; i < int(d.digits.size()); ++i)
        decDigits += i < 0 ? '0' : d.digits[std::size_t(i)];
    if (int(intDigits.size()) < minInteger)
        intDigits.insert(0, std::size_t(minInteger) - intDigits.size(), '0');
    if (int(decDigits.size()) < minDecimals)
        decDigits.append(std::size_t(minDecimals) - decDigits.size(), '0');

    QString out;
    // A value that rounded to zero gets no minus sign.
    if (d.negative && !d.digits.empty())
        out += QLatin1Char('-');
    for (std::size_t i = 0; i < intDigits.size(); ++i) {
        // A dot goes before each digit that starts a group of three counted from the right, so
        // 1234567 becomes 1.234.567.
        if (grouping && i > 0 && (intDigits.size() - i) % 3 == 0)
            out += QLatin1Char('.');
        out += QLatin1Char(intDigits[i]);
    }
    if (!decDigits.empty()) {
        out += QLatin1Char(',');
        out += QString::fromLatin1(decDigits.data(), qsizetype(decDigits.size()));
    }
    return out;
}

inline QString format(double value, const QString &pattern)
{
    // A double is taken to 15 significant digits before rounding, so its decimal text, not its
    // exact binary value, decides the rounding.
    return write(toDecimal(value, 15), pattern);
}

inline QString formatSingle(float value, const QString &pattern)
{
    // A float is taken to 7 significant digits, in the same way.
    return write(toDecimal(value, 7), pattern);
}

} // namespace PatternReference
