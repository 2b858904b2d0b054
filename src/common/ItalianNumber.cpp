#include "ItalianNumber.h"

#include "Arith.h"
#include "StepFailure.h"
#include "Testo.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The callers build the text in the C notation; from_chars reads it whatever
// the process locale says.
std::optional<double> toDouble(const std::string &s)
{
    double v = 0;
    const char *first = s.data();
    if (!s.empty() && s[0] == '+')
        ++first;
    const auto r = std::from_chars(first, s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

} // namespace

std::optional<double> ItalianNumber::tryRead(const QString &whole)
{
    const QStringView text = senzaAiLati(whole, spazioOTab);
    const qsizetype e = text.size();

    std::string c;
    qsizetype i = 0;
    if (i < e && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
        if (text.at(i) == QLatin1Char('-'))
            c += '-';
        ++i;
    }
    int intDigits = 0;
    if (i < e && isDigit(text.at(i))) {
        for (; i < e && (isDigit(text.at(i)) || text.at(i) == QLatin1Char('.')); ++i) {
            if (text.at(i) != QLatin1Char('.')) {
                c += char(text.at(i).unicode());
                ++intDigits;
            }
        }
    }
    int fracDigits = 0;
    if (i < e && text.at(i) == QLatin1Char(',')) {
        ++i;
        c += intDigits == 0 ? "0." : ".";
        for (; i < e && isDigit(text.at(i)); ++i) {
            c += char(text.at(i).unicode());
            ++fracDigits;
        }
    }
    if (i != e || (intDigits == 0 && fracDigits == 0))
        return std::nullopt;
    return toDouble(c);
}

double ItalianNumber::read(const QString &text)
{
    const auto v = tryRead(text);
    if (!v)
        throw StepFailure("not a number");
    return *v;
}

double ItalianNumber::readPlain(const QString &text)
{
    if (const auto v = tryRead(text))
        return *v;
    const QString t = text.trimmed();
    const qsizetype e = t.indexOf(QLatin1Char('E'), 0, Qt::CaseInsensitive);
    if (e > 0) {
        const QString mantissa = t.left(e);
        const QString esponente = t.mid(e + 1);
        bool ok = isNumber(mantissa) && !esponente.isEmpty();
        for (qsizetype i = 0; ok && i < esponente.size(); ++i) {
            const QChar c = esponente.at(i);
            ok = c.isDigit() || (i == 0 && (c == QLatin1Char('+') || c == QLatin1Char('-')) && esponente.size() > 1);
        }
        if (ok) {
            // the digits of the mantissa as they stand, with the exponent
            QString cifre = mantissa;
            cifre.remove(QLatin1Char('.'));
            cifre.replace(QLatin1Char(','), QLatin1Char('.'));
            if (const auto v = toDouble((cifre + QLatin1Char('e') + esponente).toStdString()))
                return *v;
        }
    }
    throw StepFailure("not a number");
}

double ItalianNumber::leading(const QString &text)
{
    int i = 0;
    const int n = text.size();
    while (i < n && spazioOTab(text.at(i)))
        ++i;
    std::string c;
    if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
        if (text.at(i) == QLatin1Char('-'))
            c += '-';
        ++i;
    }
    int digits = 0;
    for (; i < n && isDigit(text.at(i)); ++i, ++digits)
        c += char(text.at(i).unicode());
    if (i < n && text.at(i) == QLatin1Char('.')) {
        c += '.';
        for (++i; i < n && isDigit(text.at(i)); ++i, ++digits)
            c += char(text.at(i).unicode());
    }
    if (digits == 0)
        return 0.0;
    if (i < n) {
        const QChar x = text.at(i).toLower();
        if (x == QLatin1Char('e') || x == QLatin1Char('d')) {
            std::string exp = "e";
            int j = i + 1;
            if (j < n && (text.at(j) == QLatin1Char('+') || text.at(j) == QLatin1Char('-')))
                exp += char(text.at(j++).unicode());
            int expDigits = 0;
            for (; j < n && isDigit(text.at(j)); ++j, ++expDigits)
                exp += char(text.at(j).unicode());
            if (expDigits > 0)
                c += exp;
        }
    }
    const auto v = toDouble(c);
    if (!v) // an exponent too large for a double
        throw StepFailure("overflow");
    return *v;
}

qint16 ItalianNumber::count(const QString &text)
{
    return Arith::toInt16(read(text));
}
