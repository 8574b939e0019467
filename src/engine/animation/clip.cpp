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
