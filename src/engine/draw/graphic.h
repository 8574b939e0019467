#pragma once

#include <optional>

#include "engine/component.h"
#include "platform/display.h"

namespace frelbix {

// Where and how one node shows, with everything that it inherits worked in.
struct Appearance {
    Placement placement;  // from the node's own units to the canvas
    float depth = 0;
    Color tint;
    std::optional<Rect> clip;
};

// Anything that draws. Sprites and widgets share one order: accumulated depth, lower in front, then tree order.
class Graphic : public Component {
public:
    Color color;
    // A backdrop or a shade: the window's room beside the canvas shows it too.
    bool fillsWindow = false;

    virtual void Draw(const Appearance& appearance, DrawList& frame) const = 0;

    const Graphic* AsGraphic() const final { return this; }
};

}  // namespace frelbix
