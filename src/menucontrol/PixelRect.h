#pragma once

#include "lumbra_export.h"

// A rectangle of pixels given by its four edges; right and bottom are
// exclusive, so (0, 0, 16, 16) covers 16 x 16 pixels.
struct LUMBRA_EXPORT PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr PixelRect() = default;
    constexpr PixelRect(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {}

    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    // Whether the point lies inside (left and top included, right and bottom not).
    constexpr bool contains(int x, int y) const
    {
        return x >= left && x < right && y >= top && y < bottom;
    }
    constexpr bool operator==(const PixelRect &o) const
    {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};
