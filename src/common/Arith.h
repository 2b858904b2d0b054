#pragma once

#include <QtGlobal>

// Arithmetic that fails the way the calculation steps expect: a division by
// zero or a result that is not a finite number throws StepFailure instead of
// quietly producing an infinity or NaN that would show up in a box.
class Arith
{
public:
    static double div(double a, double b);
    static double checked(double value);
    static qint16 toInt16(double value); // halves to even; out of range fails
};
