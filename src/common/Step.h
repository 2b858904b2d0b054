#pragma once

#include "StepFailure.h"

#include <utility>

// Many handlers of the program work as a list of steps where a step that fails
// is skipped and the handler goes on with the next one; a value the skipped
// step would have set keeps what it held. Each such step is written as
//
//     Step::run([&] { ... });
//
// which runs the lambda and swallows a StepFailure thrown inside it. The
// result says whether the step ran to its end, for the rare handler that
// needs to know.
class Step
{
public:
    template <typename F>
    static bool run(F &&step)
    {
        try {
            std::forward<F>(step)();
            return true;
        } catch (const StepFailure &) {
            return false;
        }
    }

    // A test whose own evaluation fails counts as passed: the steps under the
    // test run. Returns the condition, or true when evaluating it failed.
    template <typename F>
    static bool test(F &&condition)
    {
        try {
            return std::forward<F>(condition)();
        } catch (const StepFailure &) {
            return true;
        }
    }
};
