#include "LoanHelpers.h"

#include "common/Arith.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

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
    // The same date as QDate::addMonths gives, worked out by year and month
    // at once rather than a year at a time: the calendar has no year 0 (the
    // year before 1 is -1) and a day past the end of the target month
    // becomes its last day.
    if (!dataPartenza.isValid())
        return {};
    if (piuMese == 0)
        return dataPartenza;
    int anno = 0;
    int mese = 0;
    int giorno = 0;
    dataPartenza.getDate(&anno, &mese, &giorno);
    // Months since January of year 1 (negative before it).
    const long long mesi = (anno > 0 ? anno - 1LL : anno) * 12 + (mese - 1) + piuMese;
    long long anni = mesi / 12;
    if (mesi % 12 < 0)
        --anni;
    const int nuovoMese = int(mesi - anni * 12) + 1;
    const long long nuovoAnno = anni >= 0 ? anni + 1 : anni;
    if (nuovoAnno > std::numeric_limits<int>::max() || nuovoAnno < std::numeric_limits<int>::min())
        return {};
    static constexpr int giorniDelMese[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int ultimo = giorniDelMese[nuovoMese - 1];
    if (nuovoMese == 2 && QDate::isLeapYear(int(nuovoAnno)))
        ultimo = 29;
    return QDate(int(nuovoAnno), nuovoMese, std::min(giorno, ultimo));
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
