/*
 * Passes each call on to the node itself; LocalPosition hands out the live field, so a write
 * through it shows in the next WorldPosition, which is computed afresh.
 */
#include "engine/node_state.h"

#include "engine/node.h"

namespace frelbix {

void SetActive(Node& node, bool active) {
    node.SetActive(active);
}

bool IsActive(const Node& node) {
    return node.IsActive();
}

Vec3& LocalPosition(Node& node) {
    return node.localPosition;
}

const Vec3& LocalPosition(const Node& node) {
    return node.localPosition;
}

void SetLocalXY(Node& node, Vec2 xy) {
    node.SetLocalXY(xy);
}

Vec3 WorldPosition(const Node& node) {
    return node.WorldPosition();
}

void SetWorldPosition(Node& node, Vec3 position) {
    node.SetWorldPosition(position);
}

}  // namespace frelbix
