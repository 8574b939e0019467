// Draws frames with an SDL renderer. Whatever stands still is rasterised at exactly the size it is shown at, which is
// sharp and, for the software renderer, many times quicker than scaling; while its size changes, one raster at its
// resting size is stretched.
#pragma once

#include <map>

#include "platform/desktop/blit.h"
#include "platform/desktop/letterbox.h"
#include "platform/desktop/texture_cache.h"
#include "platform/display.h"

namespace frelbix {

class Drawings;
class FontBook;

class Painter {
public:
    enum class Mode {
        Whole,     // the target forgets its pixels between frames
        Changes,   // the target keeps them: only what changed is drawn again
        Snapshot,  // as Changes, with everything sharp at once
    };

    Painter(SDL_Renderer* renderer, PixelSize size, Mode mode, Drawings& drawings, FontBook& fonts);

    // Returns the rectangles that it drew; none if the target already shows this frame.
    std::vector<SDL_Rect> Paint(const DrawList& frame, Vec2 canvasSize);
    // The next frame is drawn whole.
    void Invalidate() { shownCanvas = Vec2(0); }

private:
    void Resolve(const DrawCommand& command, const PictureShape& shape);
    void Resolve(const DrawCommand& command, const TextShape& shape);
    void ResolveTextLayer(const DrawCommand& command, const TextShape& shape, float outlineWidth, Color color);
    Blit Place(const DrawCommand& command, const Rect& area, Color color) const;
    // Whether to use the raster of this exact size rather than the resting one.
    bool WantsExact(const RasterKey& exact);

    SDL_Renderer* renderer;
    PixelSize size;
    Mode mode;
    Drawings& drawings;
    FontBook& fonts;
    TextureCache cache;
    DamageTracker damageTracker;

    Letterbox box;
    std::vector<Blit> blits;
    DrawList shownFrame;
    Vec2 shownCanvas{0};
    std::map<RasterKey, int> askedBefore;  // for how many frames in a row each exact size was wanted
    std::map<RasterKey, int> askedNow;
};

}  // namespace frelbix
