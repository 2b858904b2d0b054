#pragma once

#include <QChar>

#include <functional>

class QKeyEvent;
class QLineEdit;

// The key filter of the program's number boxes (amounts, rates), one
// behaviour for every window. Digits, a comma, a full stop and Backspace
// pass; a full stop is written as a comma; a comma is dropped when the box
// already holds one, wherever the caret or the selection is; every other key
// that types a character is dropped, control characters (Esc) and other
// shortcuts with Ctrl or Alt included. Keys that type nothing (arrows,
// Delete, Home, End, Tab) and the platform's editing shortcuts (see
// scorciatoiaDiModifica) are left to the box. What a key lets in, the paste
// among them, then goes through the box's RegolaNumero, the one rule of what
// enters a number box by any way. Enter is the caller's: each box moves on
// in its own way.
//
// `bip`, when given, sounds once for each dropped key, and for a second
// comma once for each comma that the box already holds.
//
// Returns true when the key has been dealt with (dropped, or its comma
// written) and must not reach the box.
bool filtraTastoNumero(QLineEdit *box, const QKeyEvent *key, const std::function<void()> &bip = {});

// The platform's editing shortcuts, which every box keeps, filtered or not:
// select all, copy, cut, paste, undo, redo, and the deletions and moves by
// word and by line (on this platform Ctrl+A, Ctrl+C, Ctrl+X, Ctrl+V,
// Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z among them).
bool scorciatoiaDiModifica(const QKeyEvent *key);

// What a piece of text `testo` (pasted, dropped, typed) brings into a number
// box whose text, but for the selection that it replaces, is `resto`: the
// text without the white space at its ends, when the number filter takes
// each of its characters as it stands (digits, and one comma where `resto`
// holds none); else nothing. A full stop that comes in with a piece is
// refused rather than written as a comma: in a copied figure it may separate
// the thousands, as in the program's own 1.234,50.
QString testoDaIncollare(const QString &testo, const QString &resto);

// What a key typed into a box is, for the filters of the program's boxes: a
// key the box deals with itself (Backspace, Delete, Tab, the keys that type
// nothing: arrows, Home, End, and the editing shortcuts), one typed
// character, or anything else (another shortcut with Ctrl, Alt or Meta, a
// key that types several characters), which a filter drops.
struct TastoDigitato
{
    enum class Genere { DellaCasella, Carattere, Altro };
    Genere genere = Genere::DellaCasella;
    QChar carattere;
};
TastoDigitato classificaTasto(const QKeyEvent *key);

// Enter, from the main keyboard or the keypad.
bool tastoInvio(const QKeyEvent *key);
