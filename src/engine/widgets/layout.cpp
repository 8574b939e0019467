/*
 * Places a node's active children one after another in a row or a grid. With fitsChildren the node
 * is resized before its rectangle is read, so the children are placed in the new one. Up is
 * positive y, so whatever runs downwards steps by a negative amount.
 */
#include "engine/widgets/layout.h"

#include <algorithm>

#include "engine/node.h"

namespace frelbix {
namespace {

std::vector<Node*> ActiveChildren(const Node& parent) {
    std::vector<Node*> active;
    for (const auto& child : parent.OwnedChildren()) {
        if (child->IsActive()) active.push_back(child.get());
    }
    return active;
}

void CenterOn(Node& child, Vec2 center) {
    child.SetLocalXY(center - child.LocalRect().Center());
}

}  // namespace

void RowLayout::Arrange() {
    const int axis = direction == Direction::Right ? 0 : 1;
    const float sign = direction == Direction::Right ? 1 : -1;
    const std::vector<Node*> children = ActiveChildren(*node);

    // Starting at -spacing cancels the gap after the last child: three children of 10 with spacing
    // 5 give 40.
    float length = children.empty() ? 0 : -spacing;
    for (const Node* child : children) length += child->size[axis] + spacing;
    if (fitsChildren) node->size[axis] = length;

    Vec2 cursor = node->LocalRect().Center();
    cursor[axis] -= sign * (centered ? length : node->size[axis]) / 2;
    for (Node* child : children) {
        cursor[axis] += sign * child->size[axis] / 2;
        CenterOn(*child, cursor);
        cursor[axis] += sign * (child->size[axis] / 2 + spacing);
    }
}

void GridLayout::Arrange() {
    const Vec2 pitch = cellSize + spacing;
    // A line of n cells has n - 1 gaps, hence the added spacing: a width of 320 with cells of 100
    // and spacing 10 gives 330 / 110 = 3.
    const int columns = std::max(1, static_cast<int>((node->size.x + spacing.x) / pitch.x));
    const std::vector<Node*> children = ActiveChildren(*node);
    const int lines = (static_cast<int>(children.size()) + columns - 1) / columns;
    if (fitsChildren) node->size.y = std::max(0.0f, float(lines) * pitch.y - spacing.y);

    const Rect area = node->LocalRect();
    const Vec2 firstCenter{area.min.x + cellSize.x / 2, area.max.y - cellSize.y / 2};
    int index = 0;
    for (Node* child : children) {
        child->size = cellSize;
        CenterOn(*child, firstCenter + pitch * Vec2(index % columns, -(index / columns)));
        ++index;
    }
}

}  // namespace frelbix
