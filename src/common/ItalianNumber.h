#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// Reading numbers that users type in the Italian notation.
//
// A box reads as a number when its text, with blanks (spaces and tabs) cut
// from both ends, is
//     an optional sign "+" or "-",
//     then either an integer part of digits and dots that starts with a digit,
//          optionally followed by a comma and any number of digits,
//     or a comma followed by at least one digit,
// and the value is a finite double. The dots group thousands and are
// ignored wherever they stand in the integer part ("1.234,56" and "1234,56"
// both read 1234.56); the comma is the decimal point. Nothing else reads as a
// number: an empty text, a lone comma, a dot after the comma, letters, an
// exponent, blanks inside the number.
//
// The leading number is read the other way round: from the start of the text
// (after leading blanks) an optional sign, digits, at most one dot as decimal
// point, digits, and an optional exponent ("e" or "d", optional sign, digits);
// it stops at the first character that cannot go on, so "2,5" reads 2,
// "1.234,56" reads 1.234, "9e9" reads 9000000000 and an empty or
// non-numeric text reads 0. It fails only on an exponent beyond a double.
//
// A count is a number read as above, rounded to a 16-bit signed integer with
// halves going to the even neighbour; a text that is not a number, or a value
// outside -32768..32767, is a failure, never a wrap.
class ItalianNumber
{
public:
    static std::optional<double> tryRead(const QString &text);
    static bool isNumber(const QString &text) { return tryRead(text).has_value(); }
    // Throws StepFailure when the text does not read as a number.
    static double read(const QString &text);

    // A number as tryRead takes it, or in the exponent form that
    // NumberFormat's plain text takes for very small or large values
    // ("1,5E-05", "3E+07": a number, "E", an optional sign and digits).
    // Throws StepFailure when the text is neither.
    static double readPlain(const QString &text);

    // Throws StepFailure only when an exponent overflows a double.
    static double leading(const QString &text);

    // Throws StepFailure when the text is not a number or out of range.
    static qint16 count(const QString &text);
};
