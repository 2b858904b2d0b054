#pragma once

// Window positions and sizes of the program are designed in twips (1440 to
// the inch): 15 twips make a pixel on a 96-dpi screen, and the conversion
// follows the screen's logical dpi so that a window keeps its proportions
// with larger fonts.
class Twips
{
public:
    static constexpr int PerInch = 1440;

    // The logical dpi of the primary screen, 96 when there is none.
    static double dpi();
    static int toPixels(int twips);
};
