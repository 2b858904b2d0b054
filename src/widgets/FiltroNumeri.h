#pragma once

#include <QChar>

#include <functional>

class QKeyEvent;
class QLineEdit;

// The key filter of the program's number boxes (amounts, rates), one
// behaviour for every window. Digits, a comma, a full stop and Backspace
// pass; a full stop is written as a comma; a comma is dropped when the box
// already holds one, wherever the caret or the selection is; every other key
// that types a character is dropped, control characters (Esc) and shortcuts
// (Ctrl+V) included. Keys that type nothing (arrows, Delete, Home, End, Tab)
// are left to the box. Enter is the caller's: each box moves on in its own
// way.
//
// `bip`, when given, sounds once for each dropped key, and for a second comma
// once for each comma that the box already holds.
//
// Returns true when the key has been dealt with (dropped, or its comma
// written) and must not reach the box.
bool filtraTastoNumero(QLineEdit *box, const QKeyEvent *key, const std::function<void()> &bip = {});

// What a key typed into a box is, for the filters of the program's boxes: a
// key the box deals with itself (Backspace, Delete, Tab, and the keys that
// type nothing: arrows, Home, End), one typed character, or anything else
// (a shortcut with Ctrl, Alt or Meta, a key that types several characters),
// which a filter drops.
struct TastoDigitato
{
    enum class Genere { DellaCasella, Carattere, Altro };
    Genere genere = Genere::DellaCasella;
    QChar carattere;
};
TastoDigitato classificaTasto(const QKeyEvent *key);

// Enter, from the main keyboard or the keypad.
bool tastoInvio(const QKeyEvent *key);
