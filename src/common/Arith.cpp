#include "Arith.h"

#include "StepFailure.h"

#include <cmath>

double Arith::div(double a, double b)
{
    if (b == 0.0)
        throw StepFailure("division by zero");
    return checked(a / b);
}

double Arith::checked(double value)
{
    if (!std::isfinite(value))
        throw StepFailure("overflow");
    return value;
}

qint16 Arith::toInt16(double value)
{
    if (!std::isfinite(value))
        throw StepFailure("overflow");
    const double r = std::nearbyint(value); // default rounding: halves to even
    if (r < -32768.0 || r > 32767.0)
        throw StepFailure("overflow");
    return static_cast<qint16>(r);
}
