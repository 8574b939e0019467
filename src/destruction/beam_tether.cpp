/*
 * Starts the beam at zero length on enabling, then spans it in each late frame from the first
 * position seen to the present one.
 */
#include "destruction/beam_tether.h"

#include <glm/trigonometric.hpp>

#include "engine/node.h"

namespace frelbix {

void BeamTether::OnEnable() {
    origin.reset();
    beam->localScale.x = 0;
}

void BeamTether::OnLateFrame() {
    const Vec2 head(node->localPosition);
    if (!origin) origin = head;

    const Vec2 back = *origin - head;
    // Halfway between both ends, since the beam stretches from its middle: a back of (4, 0) puts
    // it at (2, 0) with length 4.
    beam->SetLocalXY(back / 2.0f);
    beam->localScale.x = Length(back);
    beam->rotation = glm::degrees(std::atan2(back.y, back.x));
}

}  // namespace frelbix
