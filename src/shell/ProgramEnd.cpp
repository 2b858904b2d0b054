#include "ProgramEnd.h"

#include <QCoreApplication>

namespace {

std::function<void()> &handler()
{
    static std::function<void()> h;
    return h;
}

bool endRequested = false;

} // namespace

void ProgramEnd::now()
{
    endRequested = true;
    if (handler()) {
        handler()();
        return;
    }
    // Leaves every running event loop, modal ones included.
    QCoreApplication::exit(0);
}

bool ProgramEnd::requested()
{
    return endRequested;
}

void ProgramEnd::setHandler(std::function<void()> h)
{
    handler() = std::move(h);
}

void ProgramEnd::reset()
{
    endRequested = false;
    handler() = nullptr;
}
