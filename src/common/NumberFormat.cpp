#include "NumberFormat.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// A number as its decimal digits: value = 0.digits x 10^point, with the sign
// apart. The digits have no leading or trailing zeros; none means zero.
struct Decimal
{
    bool negative = false;
    int count = 0;
    int point = 0;
    char digits[24]; // 15 significant digits at most, one more after a carry
};

template <std::size_t N>
constexpr std::array<std::uint64_t, N> powersOf(std::uint64_t base)
{
    std::array<std::uint64_t, N> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < N; ++i)
        p[i] = p[i - 1] * base;
    return p;
}

constexpr auto Pow5 = powersOf<23>(5);
constexpr auto Pow10 = powersOf<16>(10);

// The positive value a times 10^k, for 0 <= k <= 22, rounded to the nearest
// integer, halves to even, in exact integer arithmetic: a is M x 2^E with a
// 53-bit M, and 10^k is 5^k x 2^k with 5^k below 2^52. False when the
// product does not fit the arithmetic.
bool roundedScaled(double a, int k, std::uint64_t &n)
{
    const auto bits = std::bit_cast<std::uint64_t>(a);
    const int biased = int(bits >> 52) & 0x7ff;
    if (biased == 0 || biased == 0x7ff)
        return false;
    const std::uint64_t m = (bits & ((1ULL << 52) - 1)) | (1ULL << 52);
    const int shift = biased - 1075 + k; // a x 10^k = m x 5^k x 2^shift
    __extension__ using U128 = unsigned __int128;
    const U128 p = U128(m) * Pow5[std::size_t(k)];
    if (shift >= 0) {
        if (shift > 10)
            return false;
        n = std::uint64_t(p << shift);
        return true;
    }
    const int right = -shift;
    if (right >= 120)
        return false;
    const U128 q = p >> right;
    const U128 rest = p - (q << right);
    const U128 half = U128(1) << (right - 1);
    n = std::uint64_t(q);
    if (rest > half || (rest == half && (n & 1)))
        ++n;
    return true;
}

// The integer way of toDecimal, for a positive value whose digits are
// reached by a power of ten up to 10^22.
bool scaledDigits(double a, int significant, Decimal &d)
{
    const std::uint64_t low = Pow10[std::size_t(significant - 1)];
    const std::uint64_t high = Pow10[std::size_t(significant)];
    // The count of integer digits, from the binary exponent; it may be one
    // short or one over, which the tries put right.
    int exponent2 = 0;
    std::frexp(a, &exponent2);
    int point = int(std::floor((exponent2 - 1) * 0.30102999566398120)) + 1;
    std::uint64_t n = 0;
    for (int tries = 0; tries < 3; ++tries) {
        const int k = significant - point;
        if (k < 0 || k > 22 || !roundedScaled(a, k, n))
            return false;
        if (n < low) {
            --point;
            continue;
        }
        if (n > high) {
            ++point;
            continue;
        }
        if (n == high) {
            // Rounded up to the next power of ten.
            n = low;
            ++point;
        }
        for (int i = significant - 1; i >= 0; --i) {
            d.digits[i] = char('0' + n % 10);
            n /= 10;
        }
        d.count = significant;
        d.point = point;
        while (d.count > 0 && d.digits[d.count - 1] == '0')
            --d.count;
        return true;
    }
    return false;
}

// The digits of `value` rounded to `significant` of them, to nearest and
// halves to even on the exact binary value, as std::to_chars gives them.
// Ordinary amounts and rates take the integer way of scaledDigits; a value
// too small or too large for it goes through std::to_chars.
template <typename T>
Decimal toDecimal(T value, int significant)
{
    Decimal d;
    if (value == 0 || !std::isfinite(value))
        return d;
    d.negative = value < 0;
    if (scaledDigits(std::fabs(double(value)), significant, d))
        return d;
    // "d.ddde+XX", with significant - 1 digits after the point.
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific,
                                 significant - 1);
    const char *p = buf;
    for (; p < r.ptr && *p != 'e'; ++p) {
        if (*p != '.')
            d.digits[d.count++] = *p;
    }
    ++p;
    const bool negativeExponent = p < r.ptr && *p == '-';
    if (p < r.ptr && (*p == '-' || *p == '+'))
        ++p;
    int exponent = 0;
    for (; p < r.ptr; ++p)
        exponent = exponent * 10 + (*p - '0');
    d.point = (negativeExponent ? -exponent : exponent) + 1;
    while (d.count > 0 && d.digits[d.count - 1] == '0')
        --d.count;
    return d;
}

// Rounds half away from zero so that at most `decimals` digits follow the point.
void roundTo(Decimal &d, int decimals)
{
    const int keep = d.point + decimals;
    if (keep >= d.count)
        return;
    if (keep < 0) {
        d.count = 0;
        d.point = 0;
        return;
    }
    const bool up = d.digits[keep] >= '5';
    d.count = keep;
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9') {
            d.digits[i] = '0';
            --i;
        }
        if (i < 0) {
            std::memmove(d.digits + 1, d.digits, std::size_t(d.count));
            d.digits[0] = '1';
            ++d.count;
            ++d.point;
        } else {
            ++d.digits[i];
        }
    }
    while (d.count > 0 && d.digits[d.count - 1] == '0')
        --d.count;
    if (d.count == 0)
        d.point = 0;
}

template <typename T>
QString plainText(T value, int significant)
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

// The last few patterns given to NumberFormat::format, already read. A
// pattern is mostly a literal of its caller, so the same text comes back
// with the same characters.
const NumberFormat::Pattern &readPattern(const QString &text)
{
    struct Entry
    {
        QString text;
        NumberFormat::Pattern pattern;
    };
    thread_local std::array<Entry, 8> entries;
    thread_local std::size_t next = 0;
    for (const Entry &e : entries) {
        if (e.text.size() == text.size() && !e.text.isEmpty()
            && (e.text.constData() == text.constData() || e.text == text))
            return e.pattern;
    }
    Entry &e = entries[next];
    next = (next + 1) % entries.size();
    e.text = text;
    e.pattern = NumberFormat::Pattern(text);
    return e.pattern;
}

} // namespace

// Writes the digits in the pattern, at the end of `out`.
class NumberFormatWriter
{
public:
    // The text of `value` in the pattern, of `significant` digits at most.
    template <typename T>
    static void append(const NumberFormat::Pattern &pat, T value, int significant, QString &out)
    {
        if (pat.plain_)
            out += plainText(value, significant);
        else
            write(toDecimal(value, significant), pat, out);
    }

    static void write(Decimal d, const NumberFormat::Pattern &pat, QString &out)
    {
        roundTo(d, pat.maxDecimals_);
        const bool sign = d.negative && d.count > 0;
        const int ownInteger = d.point > 0 ? d.point : 0;
        const int integer = ownInteger > pat.minInteger_ ? ownInteger : pat.minInteger_;
        const int groups = pat.grouping_ && integer > 0 ? (integer - 1) / 3 : 0;
        const int ownDecimals = d.count > d.point ? d.count - d.point : 0;
        const int decimals = ownDecimals > pat.minDecimals_ ? ownDecimals : pat.minDecimals_;
        const qsizetype length = (sign ? 1 : 0) + integer + groups + (decimals > 0 ? 1 + decimals : 0);

        const qsizetype start = out.size();
        out.resize(start + length);
        QChar *p = out.data() + start;
        if (sign)
            *p++ = QLatin1Char('-');
        const int padding = integer - ownInteger;
        for (int i = 0; i < integer; ++i) {
            if (groups > 0 && i > 0 && (integer - i) % 3 == 0)
                *p++ = QLatin1Char('.');
            const int k = i - padding;
            *p++ = QLatin1Char(k >= 0 && k < d.count ? d.digits[k] : '0');
        }
        if (decimals > 0) {
            *p++ = QLatin1Char(',');
            for (int i = 0; i < decimals; ++i) {
                const int k = d.point + i;
                *p++ = QLatin1Char(k >= 0 && k < d.count ? d.digits[k] : '0');
            }
        }
    }
};

NumberFormat::Pattern::Pattern(QStringView pattern)
{
    plain_ = pattern.isEmpty();
    const qsizetype dot = pattern.indexOf(QLatin1Char('.'));
    const QStringView integer = dot < 0 ? pattern : pattern.left(dot);
    const QStringView decimals = dot < 0 ? QStringView() : pattern.mid(dot + 1);
    grouping_ = integer.contains(QLatin1Char(','));
    minInteger_ = int(integer.count(QLatin1Char('0')));
    for (const QChar c : decimals) {
        if (c == QLatin1Char('0')) {
            ++maxDecimals_;
            minDecimals_ = maxDecimals_;
        } else if (c == QLatin1Char('#')) {
            ++maxDecimals_;
        }
    }
}

QString NumberFormat::Pattern::format(double value) const
{
    QString out;
    NumberFormatWriter::append(*this, value, 15, out);
    return out;
}

QString NumberFormat::Pattern::formatSingle(float value) const
{
    QString out;
    NumberFormatWriter::append(*this, value, 7, out);
    return out;
}

void NumberFormat::Pattern::append(QString &out, double value) const
{
    NumberFormatWriter::append(*this, value, 15, out);
}

QString NumberFormat::format(double value, const QString &pattern)
{
    if (pattern.isEmpty())
        return plain(value);
    return readPattern(pattern).format(value);
}

QString NumberFormat::formatSingle(float value, const QString &pattern)
{
    if (pattern.isEmpty())
        return plainSingle(value);
    return readPattern(pattern).formatSingle(value);
}

QString NumberFormat::plain(double value)
{
    return plainText(value, 15);
}

QString NumberFormat::plainSingle(float value)
{
    return plainText(value, 7);
}

QString NumberFormat::formatText(const QString &text, const QString &pattern)
{
    return text.rightJustified(pattern.size(), QLatin1Char(' '));
}
