#pragma once

#include <stdexcept>
#include <string>

// The one exception a calculation step throws when it cannot go on: a box
// that does not read as a number, a division by zero, a value that overflows
// its type, a record file that cannot be opened. Step::run catches this and
// nothing else, so real programming errors still surface.
//
// Its text is the program's own note of what failed and no window shows it:
// where the user must read why something failed, the logic returns a result
// that carries the words to show (an EsitoFile, or a message as the rate
// calculation returns it).
class StepFailure : public std::runtime_error
{
public:
    explicit StepFailure(const std::string &what) : std::runtime_error(what) {}
};
