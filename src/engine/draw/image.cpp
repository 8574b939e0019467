/*
 * Turns a node's rectangle into one entry of the draw list, or none where nothing would show.
 */
#include "engine/draw/image.h"

#include <algorithm>

#include "engine/node.h"
#include "engine/scene.h"
#include "platform/platform.h"

namespace frelbix {

void Image::SetNativeSize() {
    if (picture) node->size = ThePlatform().display->PictureSize(picture);
}

void Image::Draw(const Appearance& appearance, DrawList& frame) const {
    Rect area = node->LocalRect();
    if ((!picture && !solid) || fillAmount <= 0 || area.IsEmpty()) return;
    if (picture && keepAspect) {
        const Vec2 native = ThePlatform().display->PictureSize(picture);
        if (native.x <= 0 || native.y <= 0) return;
        const Vec2 fit = area.Size() / native;
        // A 50 by 50 picture in a 200 by 100 rectangle fits 4 and 2 times: the smaller gives 100
        // by 100, centred.
        area = Rect::Centered(area.Center(), native * std::min(fit.x, fit.y));
    }
    // Shares of zero or less have returned above, so only the top is capped.
    const PictureShape shape{
        .picture = picture, .area = area, .fill = std::min(fillAmount, 1.0f), .fillsWindow = fillsWindow};
    frame.push_back({shape, appearance.placement, appearance.tint * color, appearance.clip});
}

}  // namespace frelbix
