#pragma once

#include "lumbra_export.h"

#include <QPixmap>

// The pictures that belong to the control's design: drawn here in code.
class LUMBRA_EXPORT LumbraPictures {
public:
    // A blank sheet of paper with a turned-down corner, 32 x 32.
    static QPixmap defaultIcon();
    // 16 x 16 light grey squares with a black triangle pointing up or down.
    static QPixmap upArrow();
    static QPixmap downArrow();
    // The control's own icon (about box, property page, Designer toolbox).
    static QPixmap controlIcon();
};
