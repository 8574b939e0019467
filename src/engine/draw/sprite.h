#pragma once

#include "engine/draw/graphic.h"

namespace frelbix {

// A picture at its own size, centred on a node that is measured in world units. Under a canvas, use Image.
class Sprite : public Graphic {
public:
    explicit Sprite(Picture picture = {}) : picture(picture) {}

    Picture picture;
    bool additive = false;

    void Draw(const Appearance& appearance, DrawList& frame) const override;
};

// Draws a picture the way a sprite does; `placement` leads from world-sized units to the canvas.
DrawCommand SpriteCommand(Picture picture, bool additive, Placement placement, Color color);

// A new child that shows a picture.
Ref<Sprite> AddSprite(Ref<Node> parent, std::string name, Picture picture = {}, Vec3 localPosition = Vec3(0));

}  // namespace frelbix
