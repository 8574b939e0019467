// The mark over one end of a warp. It lights up while a block passes through.
#pragma once

#include "engine/component.h"

namespace frelbix {

class Sprite;

class WarpHole : public Component {
public:
    Ref<Node> idleObject;
    Ref<Node> EffectObject;
    // The pictures of the two looks. The tile sets both, so that the two ends of one warp look alike.
    Ref<Sprite> warpHoleImage1;
    Ref<Sprite> idleImage1;

    void SetActive(bool isActive) const;

protected:
    void OnCreate() override { SetActive(false); }
};

// Where blocks come out.
class WarpHole_1 : public WarpHole {};
// Where blocks go in.
class WarpHole_2 : public WarpHole {};

}  // namespace frelbix
