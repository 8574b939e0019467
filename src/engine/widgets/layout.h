// Components that keep their node's active children in order, in sibling order.
#pragma once

#include "engine/component.h"
#include "platform/geometry.h"

namespace frelbix {

class Layout : public Component {
public:
    // The node grows and shrinks with its children, as the content of a scroll view should.
    bool fitsChildren = false;

    // Runs every frame; call it to read positions in the frame that changed the children.
    virtual void Arrange() = 0;

protected:
    void OnLateFrame() override { Arrange(); }
};

// Children side by side at their own sizes, centred across the row.
class RowLayout : public Layout {
public:
    enum class Direction { Right, Down };

    explicit RowLayout(Direction direction, float spacing = 0) : direction(direction), spacing(spacing) {}

    Direction direction;
    float spacing;
    bool centered = false;  // along the row too

    void Arrange() override;
};

// Children in equal cells, line by line from the top left, as many to a line as the node's width holds.
class GridLayout : public Layout {
public:
    explicit GridLayout(Vec2 cellSize, Vec2 spacing = Vec2(0)) : cellSize(cellSize), spacing(spacing) {}

    Vec2 cellSize;
    Vec2 spacing;

    void Arrange() override;
};

}  // namespace frelbix
