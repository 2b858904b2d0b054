#include "FiltroNumeri.h"

#include <QKeyEvent>
#include <QLineEdit>

bool filtraTastoNumero(QLineEdit *box, const QKeyEvent *key, const std::function<void()> &bip)
{
    const auto suona = [&bip](qsizetype volte) {
        if (bip) {
            for (qsizetype i = 0; i < volte; ++i)
                bip();
        }
    };
    switch (key->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return false;
    default:
        break;
    }
    const QString testo = key->text();
    if (testo.isEmpty())
        return false;
    if ((key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) || testo.size() != 1) {
        suona(1);
        return true;
    }
    const QChar c = testo.at(0);
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return false;
    if (c == QLatin1Char(',') || c == QLatin1Char('.')) {
        const qsizetype virgole = box->text().count(QLatin1Char(','));
        if (virgole > 0) {
            suona(virgole);
            return true;
        }
        if (c == QLatin1Char('.')) {
            box->insert(QStringLiteral(","));
            return true;
        }
        return false;
    }
    suona(1);
    return true;
}
