#pragma once

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QtTest>

#include <memory>

// The ways a piece of text enters a box besides a typed key.
enum class Route { CtrlV, ContextMenu, MiddleButton, Drop, InputMethod };
Q_DECLARE_METATYPE(Route)

inline const char *routeName(Route route)
{
    switch (route) {
    case Route::CtrlV:
        return "Ctrl+V";
    case Route::ContextMenu:
        return "context menu";
    case Route::MiddleButton:
        return "middle button";
    case Route::Drop:
        return "drop";
    case Route::InputMethod:
        return "input method";
    }
    return "";
}

// The context menu's paste, as the menu of the box offers it.
inline QAction *pasteAction(QMenu *menu)
{
    const QString paste = QLineEdit::tr("&Paste");
    for (QAction *a : menu->actions()) {
        if (a->text().startsWith(paste))
            return a;
    }
    return nullptr;
}

// Brings `text` into the box by `route`, at the caret (a drop: at the end of
// the text). Returns whether a drop was taken.
inline bool bringIn(QLineEdit *box, Route route, const QString &text)
{
    switch (route) {
    case Route::CtrlV:
        QApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        break;
    case Route::ContextMenu: {
        QApplication::clipboard()->setText(text);
        const std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
        QAction *paste = pasteAction(menu.get());
        if (!paste)
            qFatal("no paste in the context menu");
        paste->trigger();
        break;
    }
    case Route::MiddleButton:
        if (QApplication::clipboard()->supportsSelection()) {
            QApplication::clipboard()->setText(text, QClipboard::Selection);
            QTest::mouseClick(box, Qt::MiddleButton, {}, QPoint(box->width() - 3, box->height() / 2));
        } else {
            // What the button brings in on a platform with a selection.
            box->insert(text);
        }
        break;
    case Route::Drop: {
        // A drop goes to the widget that took the drag as it entered.
        QMimeData data;
        data.setText(text);
        const QPoint at(box->width() - 3, box->height() / 2);
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &enter);
        if (!enter.isAccepted())
            qFatal("the box does not take a drag of text");
        QDropEvent drop(QPointF(at), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &drop);
        return drop.isAccepted();
    }
    case Route::InputMethod: {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(box, &event);
        break;
    }
    }
    return false;
}
