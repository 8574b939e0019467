#pragma once

#include <vector>

#include "engine/component.h"
#include "platform/geometry.h"

namespace frelbix {

// Makes a node something that Pick can find: a convex outline, counter-clockwise, in the node's own units.
class PickShape final : public Component {
public:
    explicit PickShape(std::vector<Vec2> outline);
    ~PickShape() override;

    static std::vector<Vec2> Box(Vec2 size);
    // The first corner lies on the positive x axis.
    static std::vector<Vec2> RegularPolygon(int corners, float radius);

    bool Contains(Vec2 localPoint) const;

private:
    std::vector<Vec2> outline;
};

// The front-most active node whose shape holds the point, whatever widgets lie over it; or none.
Ref<Node> Pick(Vec2 worldPoint);

}  // namespace frelbix
