#include "FiltroNumeri.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>

#include <array>

bool filtraTastoNumero(QLineEdit *box, const QKeyEvent *key, const std::function<void()> &bip)
{
    const auto suona = [&bip](qsizetype volte) {
        if (bip) {
            for (qsizetype i = 0; i < volte; ++i)
                bip();
        }
    };
    const TastoDigitato tasto = classificaTasto(key);
    if (tasto.genere == TastoDigitato::Genere::DellaCasella)
        return false;
    if (tasto.genere == TastoDigitato::Genere::Altro) {
        suona(1);
        return true;
    }
    const QChar c = tasto.carattere;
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

bool scorciatoiaDiModifica(const QKeyEvent *key)
{
    static constexpr std::array chiavi{
        QKeySequence::SelectAll,          QKeySequence::Deselect,          QKeySequence::Copy,
        QKeySequence::Cut,                QKeySequence::Paste,             QKeySequence::Undo,
        QKeySequence::Redo,               QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfWord,
        QKeySequence::DeleteEndOfLine,    QKeySequence::DeleteCompleteLine, QKeySequence::MoveToNextWord,
        QKeySequence::MoveToPreviousWord, QKeySequence::SelectNextWord,    QKeySequence::SelectPreviousWord,
        QKeySequence::MoveToStartOfLine,  QKeySequence::MoveToEndOfLine,   QKeySequence::SelectStartOfLine,
        QKeySequence::SelectEndOfLine,
    };
    for (const QKeySequence::StandardKey chiave : chiavi) {
        if (key->matches(chiave))
            return true;
    }
    return false;
}

QString testoDaIncollare(const QString &testo, const QString &resto)
{
    const QString figura = testo.trimmed();
    bool virgola = resto.contains(QLatin1Char(','));
    for (const QChar c : figura) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            continue;
        if (c != QLatin1Char(',') || virgola)
            return {};
        virgola = true;
    }
    return figura;
}

bool tastoInvio(const QKeyEvent *key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

TastoDigitato classificaTasto(const QKeyEvent *key)
{
    switch (key->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return {};
    default:
        break;
    }
    const QString testo = key->text();
    if (testo.isEmpty() || scorciatoiaDiModifica(key))
        return {};
    if ((key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) || testo.size() != 1)
        return {TastoDigitato::Genere::Altro, QChar()};
    return {TastoDigitato::Genere::Carattere, testo.at(0)};
}
