// What most game code does with a node that it holds by name: shows or hides it, and moves it. These stay as they
// are while the node's definition grows, so code that does no more than this need not include engine/node.h and is
// not compiled again with every change to it. The node's components are reached through GetOn and AddTo
// (component.h).
#pragma once

#include "platform/geometry.h"

namespace frelbix {

class Node;

void SetActive(Node& node, bool active);
bool IsActive(const Node& node);

Vec3& LocalPosition(Node& node);
const Vec3& LocalPosition(const Node& node);
void SetLocalXY(Node& node, Vec2 xy);
Vec3 WorldPosition(const Node& node);
void SetWorldPosition(Node& node, Vec3 position);

}  // namespace frelbix
