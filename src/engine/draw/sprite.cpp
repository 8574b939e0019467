/*
 * Makes draw commands for single pictures. Draw takes how the node shows, has SpriteCommand build
 * the command around the node's origin, then completes it in the list with the clip and the window
 * filling, neither of which SpriteCommand knows.
 */
#include "engine/draw/sprite.h"

#include "engine/node.h"
#include "engine/scene.h"
#include "platform/platform.h"

namespace frelbix {

DrawCommand SpriteCommand(Picture picture, bool additive, Placement placement, Color color) {
    // Drawings are measured in canvas units.
    placement.scale /= kCanvasUnitsPerWorldUnit;
    // The area is centred on zero, so the placement alone decides where the picture lands.
    const Rect area = Rect::Centered(Vec2(0), ThePlatform().display->PictureSize(picture));
    return {PictureShape{.picture = picture, .area = area, .additive = additive}, placement, color};
}

void Sprite::Draw(const Appearance& appearance, DrawList& frame) const {
    if (!picture) return;
    frame.push_back(SpriteCommand(picture, additive, appearance.placement, appearance.tint * color));
    frame.back().clip = appearance.clip;
    // std::get would throw for another shape; SpriteCommand always makes a PictureShape.
    std::get<PictureShape>(frame.back().shape).fillsWindow = fillsWindow;
}

Ref<Sprite> AddSprite(Ref<Node> parent, std::string name, Picture picture, Vec3 localPosition) {
    const Ref<Node> node = Node::Create(std::move(name), parent);
    node->localPosition = localPosition;
    return node->Add<Sprite>(picture);
}

}  // namespace frelbix
