/*
 * Fits a canvas into a surface at one scale for both axes, and converts points between the two.
 */
#pragma once

#include <algorithm>

#include "platform/desktop/sdl.h"
#include "platform/geometry.h"

namespace frelbix {

// The canvas, as large as it fits in the middle of a surface.
struct Letterbox {
    Letterbox() = default;
    Letterbox(Vec2 canvas, PixelSize surface)
        : scale(std::min(float(surface.width) / canvas.x, float(surface.height) / canvas.y)) {
        const int width = static_cast<int>(std::lround(canvas.x * scale));
        const int height = static_cast<int>(std::lround(canvas.y * scale));
        // A canvas of 160 x 90 on 320 x 200 gets scale 2 and 320 x 180 pixels, with 10 left above
        // and below.
        pixels = {(surface.width - width) / 2, (surface.height - height) / 2, width, height};
    }

    // The canvas has its origin in the middle and y upwards, hence the negated scale.
    Vec2 ToPixels(Vec2 onCanvas) const { return Center() + onCanvas * Vec2(scale, -scale); }
    Vec2 ToCanvas(Vec2 pixel) const { return (pixel - Center()) / Vec2(scale, -scale); }

    float scale = 1;
    SDL_Rect pixels{};

private:
    Vec2 Center() const { return Vec2(pixels.x, pixels.y) + Vec2(pixels.w, pixels.h) / 2.0f; }
};

}  // namespace frelbix
