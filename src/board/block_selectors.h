// These give a block its kind and colour together with the matching picture.
#pragma once

#include "core/hexa_object_define.h"
#include "engine/component.h"

namespace frelbix {

class NormalBlockSelector : public Component {
public:
    // Random leaves the block's colour alone, and only shows some colour on its resting view.
    void SetColor(ColorType colorType);
};

class SpecialBlockSelector : public Component {
public:
    // Random is stored, and leaves the picture alone.
    void SetTypeAndColor(BlockType blockType, ColorType colorType);
};

}  // namespace frelbix
