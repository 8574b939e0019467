#include "engine/animation/clip.h"

#include <iterator>

#include "engine/node.h"

namespace frelbix {
namespace {

// Null for the one property that is not a number.
template <class AnyNode>
auto* FieldOf(AnyNode& node, Property property) {
    switch (property) {
        case Property::X: return &node.localPosition.x;
        case Property::Y: return &node.localPosition.y;
        case Property::ScaleX: return &node.localScale.x;
        case Property::ScaleY: return &node.localScale.y;
        case Property::Rotation: return &node.rotation;
        case Property::Alpha: return &node.tint.a;
        case Property::Active: break;
    }
    return decltype(&node.rotation){};
}

}  // namespace

float Track::ValueAt(float time, std::size_t& hint) const {
    // The first key later than `time`; all before `hint` were not, unless the playhead went back.
    if (hint > 0 && time < keys[hint - 1].time) hint = 0;
    while (hint < keys.size() && !(time < keys[hint].time)) ++hint;
    const auto after = keys.begin() + static_cast<std::ptrdiff_t>(hint);
    if (after == keys.begin()) return after->value;
    const Keyframe& before = *std::prev(after);
    if (after == keys.end() || property == Property::Active) return before.value;
    // Most stretches are linear, and the share of the stretch that has passed is then already in [0, 1].
    const float passed = (time - before.time) / (after->time - before.time);
    const float progress = after->easing == Linear ? passed : Eased(after->easing, passed);
    return before.value + (after->value - before.value) * progress;
}

float Track::Read(const Node& node) const {
    const float* field = FieldOf(node, property);
    return field ? *field : float(node.IsActive());
}

float* Track::Field(Node& node) const {
    return FieldOf(node, property);
}

void Track::Write(Node& node, float value) const {
    if (float* field = Field(node)) {
        *field = value;
    } else {
        node.SetActive(value != 0);
    }
}

}  // namespace frelbix
