#pragma once

#include "engine/draw/graphic.h"

namespace frelbix {

// A picture that fills its node's rectangle, nine-sliced if the drawing says so. Without a picture it draws nothing,
// unless it is `solid`.
class Image : public Graphic {
public:
    explicit Image(Picture picture = {}) : picture(picture) {}

    Picture picture;
    bool solid = false;       // a plain rectangle of `color`
    bool keepAspect = false;  // fit inside the rectangle instead of stretching
    float fillAmount = 1;     // the share that is shown, from the left

    // Gives the node the size that the drawing declares.
    void SetNativeSize();

    void Draw(const Appearance& appearance, DrawList& frame) const override;
};

}  // namespace frelbix
