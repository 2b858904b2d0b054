#pragma once

#include <optional>

// The first step of a grid at which a condition holds, found without trying
// one step after the other.
//
// The condition must not turn from true back to false as the step grows
// (for the loan searches it compares a value that rises or falls steadily
// with the rate). Then the result is exactly the step that a walk from
// `first` upwards would stop at. The two ends are tested first, so a
// condition that already holds at `first`, or one that holds nowhere, costs
// one or two tests and still gives the walk's answer even when it changes in
// the other direction. Otherwise steps first+1, first+2, first+4, ... are
// tried until one holds, and the range between the last two is halved: about
// 2 * log2(answer - first) tests, so an answer near the start stays cheap.
class GridSearch
{
public:
    template <typename Condition>
    static std::optional<int> first(int first, int last, Condition &&holds)
    {
        if (first > last)
            return std::nullopt;
        if (holds(first))
            return first;
        if (first == last || !holds(last))
            return std::nullopt;
        int lo = first; // does not hold
        int hi = last;  // holds
        for (long long salto = 1; first + salto < last; salto *= 2) {
            const int passo = int(first + salto);
            if (holds(passo)) {
                hi = passo;
                break;
            }
            lo = passo;
        }
        while (hi - lo > 1) {
            const int mid = lo + (hi - lo) / 2;
            if (holds(mid))
                hi = mid;
            else
                lo = mid;
        }
        return hi;
    }
};
