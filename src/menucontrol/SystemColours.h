#pragma once

#include <QColor>
#include <QGuiApplication>
#include <QPalette>

// The desktop's colours for three-dimensional buttons, taken from the
// application palette so that the menu follows the desktop theme.
struct SystemColours {
    static QColor buttonFace() { return QGuiApplication::palette().color(QPalette::Button); }
    static QColor buttonText() { return QGuiApplication::palette().color(QPalette::ButtonText); }
    // The background of the menu and of its image cache.
    static QColor buttonShadow() { return QGuiApplication::palette().color(QPalette::Dark); }
    static QColor buttonHighlight() { return QGuiApplication::palette().color(QPalette::Light); }
    static QColor buttonLight() { return QGuiApplication::palette().color(QPalette::Midlight); }
    static QColor buttonDarkShadow() { return QGuiApplication::palette().color(QPalette::Shadow); }
};
