#pragma once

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
