#include "NumberFormat.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

// A number as its decimal digits: value = 0.digits x 10^point, with the sign
// apart. "digits" has no leading or trailing zeros; empty means zero.
struct Decimal
{
    bool negative = false;
    std::string digits;
    int point = 0;
};

template <typename T>
Decimal toDecimal(T value, int significant)
{
    Decimal d;
    if (value == 0 || !std::isfinite(value))
        return d;
    d.negative = value < 0;
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(value),
                                 std::chars_format::scientific, significant - 1);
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

// Rounds half away from zero so that at most `decimals` digits follow the point.
void roundTo(Decimal &d, int decimals)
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

struct Pattern
{
    bool grouping = false;
    int minInteger = 0;   // "0" placeholders before the point
    int minDecimals = 0;  // "0" placeholders after the point
    int maxDecimals = 0;  // all placeholders after the point
};

Pattern parsePattern(const QString &p)
{
    Pattern pat;
    const int dot = p.indexOf(QLatin1Char('.'));
    const QString intPart = dot < 0 ? p : p.left(dot);
    const QString decPart = dot < 0 ? QString() : p.mid(dot + 1);
    pat.grouping = intPart.contains(QLatin1Char(','));
    pat.minInteger = int(intPart.count(QLatin1Char('0')));
    for (const QChar c : decPart) {
        if (c == QLatin1Char('0')) {
            ++pat.maxDecimals;
            pat.minDecimals = pat.maxDecimals;
        } else if (c == QLatin1Char('#')) {
            ++pat.maxDecimals;
        }
    }
    return pat;
}

QString writePattern(Decimal d, const QString &pattern)
{
    const Pattern pat = parsePattern(pattern);
    roundTo(d, pat.maxDecimals);

    std::string intDigits;
    std::string decDigits;
    for (int i = 0; i < d.point; ++i)
        intDigits += i < int(d.digits.size()) ? d.digits[std::size_t(i)] : '0';
    for (int i = d.point; i < int(d.digits.size()); ++i)
        decDigits += i < 0 ? '0' : d.digits[std::size_t(i)];
    if (int(intDigits.size()) < pat.minInteger)
        intDigits.insert(0, std::size_t(pat.minInteger) - intDigits.size(), '0');
    if (int(decDigits.size()) < pat.minDecimals)
        decDigits.append(std::size_t(pat.minDecimals) - decDigits.size(), '0');

    QString out;
    if (d.negative && !d.digits.empty())
        out += QLatin1Char('-');
    for (std::size_t i = 0; i < intDigits.size(); ++i) {
        if (pat.grouping && i > 0 && (intDigits.size() - i) % 3 == 0)
            out += QLatin1Char('.');
        out += QLatin1Char(intDigits[i]);
    }
    if (!decDigits.empty()) {
        out += QLatin1Char(',');
        out += QString::fromLatin1(decDigits.data(), qsizetype(decDigits.size()));
    }
    return out;
}

template <typename T>
QString writePlain(T value, int significant)
{
    if (!std::isfinite(value))
        return QString();
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, significant);
    QString s = QString::fromLatin1(buf, qsizetype(r.ptr - buf));
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    s.replace(QLatin1Char('e'), QLatin1Char('E'));
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    return s;
}

} // namespace

QString NumberFormat::format(double value, const QString &pattern)
{
    if (pattern.isEmpty())
        return plain(value);
    return writePattern(toDecimal(value, 15), pattern);
}

QString NumberFormat::formatSingle(float value, const QString &pattern)
{
    if (pattern.isEmpty())
        return plainSingle(value);
    return writePattern(toDecimal(value, 7), pattern);
}

QString NumberFormat::plain(double value)
{
    return writePlain(value, 15);
}

QString NumberFormat::plainSingle(float value)
{
    return writePlain(value, 7);
}

QString NumberFormat::formatText(const QString &text, const QString &pattern)
{
    return text.rightJustified(pattern.size(), QLatin1Char(' '));
}
