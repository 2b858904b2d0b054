#include "RegolaCasella.h"

namespace {

// True when `parte` is what is left of `intero` after deleting some of its
// characters.
bool restoDi(const QString &parte, const QString &intero)
{
    qsizetype j = 0;
    for (qsizetype i = 0; i < intero.size() && j < parte.size(); ++i) {
        if (intero.at(i) == parte.at(j))
            ++j;
    }
    return j == parte.size();
}

} // namespace

RegolaCasella::RegolaCasella(int massimo, QObject *parent) : QValidator(parent), massimo_(massimo)
{
}

void RegolaCasella::registra(qint16 valore)
{
    valore_ = valore;
    testo_ = QString::number(valore);
}

bool RegolaCasella::nellaRegola(const QString &testo) const
{
    if (testo.isEmpty() || testo.size() > 5)
        return false;
    for (const QChar c : testo) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return testo.toInt() <= massimo_;
}

bool RegolaCasella::valore(const QString &testo, qint16 &valore) const
{
    if (!testo_.isEmpty() && testo == testo_) {
        valore = valore_;
        return true;
    }
    const QString senzaSpazi = testo.trimmed();
    if (!nellaRegola(senzaSpazi))
        return false;
    valore = qint16(senzaSpazi.toInt());
    return true;
}

QValidator::State RegolaCasella::validate(QString &input, int &) const
{
    if ((!testo_.isEmpty() && input == testo_) || nellaRegola(input))
        return Acceptable;
    if (input.isEmpty() || (!testo_.isEmpty() && restoDi(input, testo_)))
        return Intermediate;
    return Invalid;
}
