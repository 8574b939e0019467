/*
 * Turns a track's property into pointers straight into the node's own numbers, so that later
 * writes need no switch; the pair of nulls returned for `Active` tells the animator to switch the
 * node instead.
 */
#include "engine/animation/clip.h"

#include "engine/node.h"

namespace frelbix {

std::array<float*, 2> Track::Fields(Node& node) const {
    switch (property) {
        case Property::X: return {&node.localPosition.x, nullptr};
        case Property::Y: return {&node.localPosition.y, nullptr};
        case Property::ScaleX: return {&node.localScale.x, nullptr};
        case Property::ScaleY: return {&node.localScale.y, nullptr};
        case Property::Scale: return {&node.localScale.x, &node.localScale.y};
        case Property::Rotation: return {&node.rotation, nullptr};
        case Property::Alpha: return {&node.tint.a, nullptr};
        case Property::Active: break;
    }
    return {};
}

}  // namespace frelbix
