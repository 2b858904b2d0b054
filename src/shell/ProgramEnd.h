#pragma once

#include <functional>

// Ending the program at once: no window's closing steps run and nothing is
// saved. The event loop stops; when it has not started yet, main() sees
// requested() and does not start it. Tests put a handler of their own in
// place of the real end.
class ProgramEnd
{
public:
    static void now();
    static bool requested();

    // nullptr puts the real end back.
    static void setHandler(std::function<void()> handler);
    static void reset();
};
