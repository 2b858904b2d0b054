#include "LoanHelpers.h"

#include "common/Arith.h"

#include <QRegularExpression>

#include <cmath>

double LoanHelpers::ArrEuro(double x)
{
    const double s = x < 0 ? -1.0 : 1.0;
    x = std::fabs(x);
    const double cents = Arith::checked(x * 100);
    if (cents - std::floor(cents) >= 0.5)
        x = x + 0.01;
    return std::floor(Arith::checked(x * 100)) * s / 100;
}

QDate LoanHelpers::AggiungiMese(const QDate &dataPartenza, int piuMese)
{
    return dataPartenza.addMonths(piuMese);
}

QDate LoanHelpers::ContrData(const QString &sdat)
{
    if (sdat.size() != 10)
        return {};
    static const QRegularExpression date(QStringLiteral("^\\s*(\\d{1,2})([/.-])(\\d{1,2})\\2(\\d{4})\\s*$"));
    const auto m = date.match(sdat);
    if (!m.hasMatch())
        return {};
    return QDate(m.captured(4).toInt(), m.captured(3).toInt(), m.captured(1).toInt());
}

QString LoanHelpers::Tabulasin(const QString &sp, int ssp)
{
    if (ssp <= 0)
        return {};
    if (sp.size() >= ssp)
        return sp.right(ssp);
    return QString(ssp - sp.size(), QLatin1Char(' ')) + sp;
}
