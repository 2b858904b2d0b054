#pragma once

#include <QString>

// Writing numbers the Italian way.
//
// Patterns use "," for thousands grouping and "." for the decimal point, and
// are shown with "." groups and a decimal comma: "#,###,###,##0.00" writes
// 1234567.891 as "1.234.567,89". A "0" before the point is a digit always
// written, a "#" one written only when the number needs it, so "##.000"
// writes 0.5 as ",500" and "#" writes 0 as an empty text. After the point,
// "0" is a decimal always written and "#" one written only when not zero.
// A comma anywhere in the integer part of the pattern groups by thousands.
// Halves are rounded away from zero, on the number's decimal text of up to
// 15 significant digits (7 for a single-precision value), not on its binary
// value: 2.675 in "#0.00" is "2,68". A negative number gets a leading "-"
// unless it rounds to zero. An empty pattern writes the plain text.
//
// The plain text is the shortest text of the number with up to 15
// significant digits (7 for single precision), decimal comma, no grouping,
// no trailing zeros; very large or small numbers take the form "1E+20".
//
// A pattern of "@" characters right-aligns a text in as many characters as
// the pattern has; a longer text stays whole.
//
// A caller that writes many numbers in one pattern reads it once into a
// NumberFormat::Pattern; format() keeps the last few patterns it was given
// already read.
class NumberFormat
{
public:
    class Pattern
    {
    public:
        Pattern() = default; // the empty pattern: plain text
        explicit Pattern(QStringView pattern);

        QString format(double value) const;
        QString formatSingle(float value) const;
        // Appends the text of format(value) to `out`.
        void append(QString &out, double value) const;

    private:
        friend class NumberFormatWriter;
        bool plain_ = true;
        bool grouping_ = false;
        int minInteger_ = 0;  // "0" placeholders before the point
        int minDecimals_ = 0; // up to the last "0" placeholder after the point
        int maxDecimals_ = 0; // all placeholders after the point
    };

    static QString format(double value, const QString &pattern);
    static QString formatSingle(float value, const QString &pattern);
    static QString plain(double value);
    static QString plainSingle(float value);
    static QString formatText(const QString &text, const QString &pattern);
};
