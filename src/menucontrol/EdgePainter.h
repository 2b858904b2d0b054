#pragma once

#include "PixelRect.h"
#include "lumbra_export.h"

class QImage;

// Draws the raised and sunken three-dimensional borders of buttons, icons
// and arrows: an outer and an inner one-pixel ring, each lit from the top
// left, on any of the four sides, optionally filling the middle with the
// button face.
class LUMBRA_EXPORT EdgePainter {
public:
    enum Edge {
        RaisedOuter = 0x1,
        SunkenOuter = 0x2,
        RaisedInner = 0x4,
        SunkenInner = 0x8,
        Raised = RaisedOuter | RaisedInner,
        Sunken = SunkenOuter | SunkenInner,
    };
    enum Side {
        Left = 0x1,
        Top = 0x2,
        Right = 0x4,
        Bottom = 0x8,
        AllSides = Left | Top | Right | Bottom,
        Middle = 0x800,
    };

    static void drawEdge(QImage &image, const PixelRect &rect, int edge, int sides);
};
