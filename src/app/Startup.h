#pragma once

#include <memory>

class MDIForm1;

// The start of the program: the main window is created and loaded, then the
// calculation window, the first window of the program, is shown in it.
class Startup
{
public:
    static std::unique_ptr<MDIForm1> run();
};
