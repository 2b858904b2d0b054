#pragma once

#include "ChildWindows.h"
#include "shell/MainModule.h"

#include <QPointer>

// The one program-wide instance of a child window class T. The window is
// created and loaded (T::load(), which shows it) on its first showing and
// again after it was closed; showing it while it is open only brings it to
// the front.
template <class T>
class FormInstance
{
public:
    // `placing`: where the window opens (ChildWindows::adopt).
    explicit FormInstance(ChildWindows::Placing placing = ChildWindows::Placing::Next) : placing_(placing) {}

    // The loaded window, or nullptr when it is not loaded.
    T *get() const
    {
        return (form_ && MainModule::instance().FormCaricato(form_.data())) ? form_.data() : nullptr;
    }
    bool isLoaded() const { return get() != nullptr; }

    T *show()
    {
        if (T *f = get()) {
            ChildWindows::bringToFront(f);
            return f;
        }
        T *f = new T();
        form_ = f;
        ChildWindows::adopt(f, {}, placing_);
        f->load();
        return f;
    }

    void close()
    {
        if (T *f = get())
            ChildWindows::close(f);
    }

private:
    QPointer<T> form_;
    ChildWindows::Placing placing_;
};
