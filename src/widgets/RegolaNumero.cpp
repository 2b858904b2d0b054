#include "RegolaNumero.h"

#include "FiltroNumeri.h"

#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>

#include <algorithm>
#include <limits>

RegolaNumero::RegolaNumero(QLineEdit *box, std::function<void()> bip, int massimo)
    : QValidator(box), box_(box), bip_(std::move(bip)), massimo_(massimo), testo_(box->text())
{
    connect(box, &QLineEdit::textChanged, this, [this](const QString &testo) { testo_ = testo; });
    connect(box, &QLineEdit::selectionChanged, this, &RegolaNumero::segnaPosto);
    connect(box, &QLineEdit::cursorPositionChanged, this, &RegolaNumero::segnaPosto);
    segnaPosto();
    box->installEventFilter(this);
}

void RegolaNumero::segnaPosto()
{
    if (box_->hasSelectedText()) {
        inizio_ = box_->selectionStart();
        fine_ = box_->selectionEnd();
    } else {
        inizio_ = fine_ = box_->cursorPosition();
    }
}

RegolaNumero *RegolaNumero::applica(QLineEdit *box, std::function<void()> bip, int massimo)
{
    auto *regola = new RegolaNumero(box, std::move(bip), massimo);
    box->setValidator(regola);
    box->setMaxLength(std::numeric_limits<int>::max());
    return regola;
}

RegolaNumero *RegolaNumero::di(const QLineEdit *box)
{
    return qobject_cast<RegolaNumero *>(const_cast<QValidator *>(box->validator()));
}

QValidator::State RegolaNumero::validate(QString &input, int &pos) const
{
    // A text that the program sets clears the box's undo history, so with
    // nothing to undo the text is the program's; with something to redo,
    // an undo has just brought back a text the box held.
    if (input == testo_ || !box_->isUndoAvailable() || box_->isRedoAvailable())
        return Acceptable;

    // The piece that came in: what took the place of the selection, or went
    // in at the caret, when the new text keeps what stood around them; else
    // (a deletion) what the new text holds between the part it shares with
    // the old one at its start and the part it shares at its end.
    qsizetype inizio = 0;
    qsizetype fine = 0;
    const QStringView prima(testo_);
    if (inizio_ <= fine_ && fine_ <= prima.size() && input.size() >= inizio_ + (prima.size() - fine_)
        && input.startsWith(prima.left(inizio_)) && input.endsWith(prima.mid(fine_))) {
        inizio = inizio_;
        fine = prima.size() - fine_;
    } else {
        const qsizetype corta = std::min(input.size(), prima.size());
        while (inizio < corta && input.at(inizio) == prima.at(inizio))
            ++inizio;
        while (fine < corta - inizio && input.at(input.size() - 1 - fine) == prima.at(prima.size() - 1 - fine))
            ++fine;
    }
    const QString entrato = input.mid(inizio, input.size() - inizio - fine);
    if (entrato.isEmpty())
        return Acceptable; // characters deleted, nothing brought in

    const QString resto = testo_.left(inizio) + testo_.right(fine);
    const QString figura = ammesso(entrato, resto);
    if (figura.isEmpty()) {
        suona();
        return Invalid;
    }
    if (figura != entrato) {
        input = testo_.left(inizio) + figura + testo_.right(fine);
        pos = int(inizio + figura.size());
    }
    return Acceptable;
}

QString RegolaNumero::ammesso(const QString &entrato, const QString &resto) const
{
    const QString figura = testoDaIncollare(entrato, resto);
    if (figura.isEmpty() || resto.size() + figura.size() > massimo_)
        return {};
    return figura;
}

bool RegolaNumero::eventFilter(QObject *watched, QEvent *event)
{
    // A drop is judged before the box takes it: one taken and then undone
    // would tell the source that the text was moved, and the source would
    // delete it.
    if (watched == box_ && event->type() == QEvent::Drop && !box_->isReadOnly()) {
        auto *drop = static_cast<QDropEvent *>(event);
        const QString testo = drop->mimeData()->text();
        if (!testo.isNull() && ammesso(testo, box_->text()).isEmpty()) {
            drop->ignore();
            suona();
            return true;
        }
    }
    return QValidator::eventFilter(watched, event);
}

void RegolaNumero::suona() const
{
    if (bip_)
        bip_();
}
