/*
 * Turns vectors, intersects rectangles and carries points and boxes through a placement, with y
 * upwards throughout.
 */
#include "platform/geometry.h"

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

namespace frelbix {
namespace {

Vec2 Rotated(Vec2 v, float degrees) {
    return degrees == 0 ? v : Turned(v, degrees);
}

}  // namespace

Vec2 Turned(Vec2 v, float degrees) {
    const float sine = std::sin(glm::radians(degrees));
    const float cosine = std::cos(glm::radians(degrees));
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

Rect Rect::Intersection(const Rect& other) const {
    // Rectangles that lie apart give a min beyond the max, which IsEmpty reports.
    return {glm::max(min, other.min), glm::min(max, other.max)};
}

Vec2 Placement::Invert(Vec2 outer) const {
    const Vec2 scaled = Rotated(outer - position, -rotation);
    // An axis scaled to zero has no inverse and yields 0.
    return {scale.x != 0 ? scaled.x / scale.x : 0, scale.y != 0 ? scaled.y / scale.y : 0};
}

Rect Placement::Bounds(const Rect& local) const {
    Rect bounds{Apply(local.min), Apply(local.min)};
    // Once turned, any corner may be the outermost, so all four are applied.
    for (const Vec2 corner : {local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
        bounds = {glm::min(bounds.min, Apply(corner)), glm::max(bounds.max, Apply(corner))};
    }
    return bounds;
}

}  // namespace frelbix
