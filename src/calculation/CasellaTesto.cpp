/*
 * A line edit that can filter its keys and signals when it is left. With any filter, Enter moves
 * the focus on instead of reaching the box; the numeric filter also passes only digits, one comma,
 * and keys that write no text.
 */
#include "CasellaTesto.h"

#include <QFocusEvent>
#include <QKeyEvent>

CasellaTesto::CasellaTesto(const QString &nome, const QString &testo, QWidget *parent) : QLineEdit(testo, parent)
{
    setObjectName(nome);
}

void CasellaTesto::keyPressEvent(QKeyEvent *event)
{
    if (filtro_ == Filtro::Nessuno) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        focusNextChild();
        return;
    }
    if (filtro_ == Filtro::Invio) {
        QLineEdit::keyPressEvent(event);
        return;
    }

    const QString t = event->text();
    if (t.isEmpty() || event->key() == Qt::Key_Backspace) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    // A key that writes several characters at once is dropped whole.
    if (t.size() != 1)
        return;
    const QChar c = t.at(0);
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Either separator writes a comma, and only the first one; once the text holds a comma, the
    // key does nothing.
    if (c == QLatin1Char(',') || c == QLatin1Char('.')) {
        if (!text().contains(QLatin1Char(',')))
            insert(QStringLiteral(","));
        return;
    }
    // anything else is dropped
}

void CasellaTesto::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // Moving to another window or opening a popup does not count as leaving the box, so no signal
    // is sent then.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        emit lasciata();
}
