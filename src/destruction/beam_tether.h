#pragma once

#include <optional>

#include "engine/component.h"
#include "platform/geometry.h"

namespace frelbix {

// Makes a moving effect the head of a beam: it stretches a child, one unit long and level, back to the place where
// the effect was first seen.
class BeamTether : public Component {
public:
    explicit BeamTether(Ref<Node> beam) : beam(beam) {}

protected:
    void OnEnable() override;
    void OnLateFrame() override;

private:
    Ref<Node> beam;
    std::optional<Vec2> origin;
};

}  // namespace frelbix
