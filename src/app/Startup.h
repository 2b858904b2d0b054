#pragma once

#include <memory>

class MDIForm1;

// The start of the program: Enter is made to press the focused button in
// every window, the main window is created and loaded, then the calculation
// window, the first window of the program, is shown in it.
class Startup
{
public:
    static std::unique_ptr<MDIForm1> run();

    // The texts that Qt draws itself (the buttons of the message boxes, the
    // file and print dialogs, the calendars' month and day names) in
    // Italian, whatever the system's language: Qt's own Italian translations
    // and the Italian locale for its widgets. Called once the application
    // exists and before any window is made. The program's own texts and
    // figures follow neither.
    static void italianLocale();
};
