/*
 * Finds the front-most node whose shape lies under a point. Shapes enter a shared list when they
 * are constructed and leave it when destroyed, and Pick hands the nodes of the enabled ones to
 * FrontMostOf with a test that brings the point into each node's own units.
 */
#include "engine/pick.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/draw/scene_walk.h"
#include "engine/existing.h"
#include "engine/node.h"

namespace frelbix {

PickShape::PickShape(std::vector<Vec2> outline) : outline(std::move(outline)) {
    Existing<PickShape>().push_back(this);
}

PickShape::~PickShape() {
    std::erase(Existing<PickShape>(), this);
}

std::vector<Vec2> PickShape::Box(Vec2 size) {
    const Vec2 half = size / 2.0f;
    return {-half, {half.x, -half.y}, half, {-half.x, half.y}};
}

std::vector<Vec2> PickShape::RegularPolygon(int corners, float radius) {
    std::vector<Vec2> outline;
    for (int i = 0; i < corners; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * float(i) / float(corners);
        outline.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
    }
    return outline;
}

bool PickShape::Contains(Vec2 localPoint) const {
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 edge = outline[(i + 1) % outline.size()] - outline[i];
        const Vec2 toPoint = localPoint - outline[i];
        // The cross product is negative when the point lies to the right of the edge, which is
        // outside for a counter-clockwise outline. For the edge (2, 0) and a point at (1, -2) from
        // its start it is -4. A point exactly on an edge gives 0 and counts as inside.
        if (edge.x * toPoint.y - edge.y * toPoint.x < 0) return false;
    }
    return !outline.empty();
}

Ref<Node> Pick(Vec2 worldPoint) {
    const Vec2 point = worldPoint * kCanvasUnitsPerWorldUnit;
    // A pick looks only at the nodes that carry a shape, a few dozen of a level's thousand.
    const std::vector<const PickShape*>& shapes = Existing<PickShape>();
    std::vector<Node*> shaped;
    shaped.reserve(shapes.size());
    for (const PickShape* shape : shapes) {
        if (shape->IsEnabled()) shaped.push_back(shape->node.Get());
    }
    return FrontMostOf(shaped, [point](const ShownNode& shown) {
        const Ref<PickShape> shape = shown.node->Get<PickShape>();
        return shape && shape->IsEnabled() && shape->Contains(shown.appearance.placement.Invert(point));
    });
}

}  // namespace frelbix
