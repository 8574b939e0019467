#include "platform/geometry.h"

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

namespace frelbix {
namespace {

Vec2 Rotated(Vec2 v, float degrees) {
    if (degrees == 0) return v;
    const float sine = std::sin(glm::radians(degrees));
    const float cosine = std::cos(glm::radians(degrees));
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

}  // namespace

Rect Rect::Intersection(const Rect& other) const {
    return {glm::max(min, other.min), glm::min(max, other.max)};
}

Vec2 Placement::Apply(Vec2 local) const {
    return position + Rotated(local * scale, rotation);
}

Vec2 Placement::Invert(Vec2 outer) const {
    const Vec2 scaled = Rotated(outer - position, -rotation);
    return {scale.x != 0 ? scaled.x / scale.x : 0, scale.y != 0 ? scaled.y / scale.y : 0};
}

Placement Placement::Then(const Placement& child) const {
    const bool mirrored = scale.x * scale.y < 0;
    return {Apply(child.position), scale * child.scale, rotation + (mirrored ? -child.rotation : child.rotation)};
}

Rect Placement::Bounds(const Rect& local) const {
    Rect bounds{Apply(local.min), Apply(local.min)};
    for (const Vec2 corner : {local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
        bounds = {glm::min(bounds.min, Apply(corner)), glm::max(bounds.max, Apply(corner))};
    }
    return bounds;
}

}  // namespace frelbix
