#pragma once

#include <algorithm>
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
        return halve(lo, hi, holds);
    }

    // The same step as first() gives, found from a guess of it (from a
    // cheaper condition that mostly agrees with this one; no guess stands
    // for "nowhere"). The step before the guess and the guess are tested
    // first, so a right guess costs two tests, one when it is `first`; from
    // a wrong guess the search widens outwards and then halves. For a
    // condition that changes at most once, in either direction, the result
    // is the walk's whatever the guess.
    template <typename Condition>
    static std::optional<int> around(int first, int last, std::optional<int> guess, Condition &&holds)
    {
        if (first > last)
            return std::nullopt;
        if (!guess || *guess > last) {
            if (holds(first))
                return first;
            if (first == last || !holds(last))
                return std::nullopt;
            return downwards(first, last, holds);
        }
        const int g = std::max(*guess, first);
        if (g == first)
            return holds(first) ? std::optional<int>(first) : upwards(first, last, holds);
        if (holds(g - 1))
            return downwards(first, g - 1, holds);
        if (holds(g))
            return g;
        if (const auto above = upwards(g, last, holds))
            return above;
        // Nothing holds from the guess on: the condition may have held from
        // the start and stopped before it.
        if (g - 1 > first && holds(first))
            return first;
        return std::nullopt;
    }

private:
    // `lo` does not hold and `hi` does: the step where it starts to hold.
    template <typename Condition>
    static int halve(int lo, int hi, Condition &holds)
    {
        while (hi - lo > 1) {
            const int mid = lo + (hi - lo) / 2;
            if (holds(mid))
                hi = mid;
            else
                lo = mid;
        }
        return hi;
    }

    // `lo` does not hold: the first step above it up to `last` that holds,
    // trying lo+1, lo+2, lo+4, ...
    template <typename Condition>
    static std::optional<int> upwards(int lo, int last, Condition &holds)
    {
        for (long long salto = 1;; salto *= 2) {
            const int passo = int(std::min<long long>(lo + salto, last));
            if (holds(passo))
                return halve(lo, passo, holds);
            if (passo == last)
                return std::nullopt;
            lo = passo;
        }
    }

    // `hi` holds: the lowest step from `first` up to it from which the
    // condition holds, trying hi-1, hi-2, hi-4, ...
    template <typename Condition>
    static int downwards(int first, int hi, Condition &holds)
    {
        for (long long salto = 1;; salto *= 2) {
            const int passo = int(std::max<long long>(hi - salto, first));
            if (!holds(passo))
                return halve(passo, hi, holds);
            if (passo == first)
                return first;
            hi = passo;
        }
    }
};
