// A window of another shape than the canvas has room beside it. A backdrop fills that room with copies of itself,
// mirrored at every seam so that the sky and hills run on without a visible join; a shade simply covers the window.
#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "platform/desktop/blit.h"

namespace frelbix {

// Mirrored twins of rasters. A software renderer would resample every mirrored copy each time that it is drawn, which
// over the sides of a large window costs more than the whole canvas; a twin is copied as plainly as the original. An
// opaque copy needs none on a screen that our own copies are laid on, since they read it mirrored just as quickly.
class MirrorCache {
public:
    // The screen that the copies are laid on; none for a renderer's own.
    explicit MirrorCache(const SDL_Surface* screen = nullptr) : screen(screen) {}

    // The same pixels, mirrored in the texture rather than by the renderer, as far as the blit's clip shows them; the
    // blit itself when it is stretched, or marked as read mirrored when it is copied as it is.
    Blit Unflipped(const Blit& blit, SDL_Renderer* renderer);
    // Lets go of the twins that the last frame did not use.
    void BeginFrame();

private:
    struct Twin {
        TexturePtr texture;
        // Each twin has its own, since it holds other pixels than any other twin of its raster: the caches that key
        // on a serial would otherwise give one side of the canvas the other's look.
        std::uint64_t serial;
        bool isUsed = true;
    };
    // The raster's serial, the flip, and the part shown: left, top, width and height.
    using TwinKey = std::tuple<std::uint64_t, int, int, int, int, int>;
    const SDL_Surface* screen;
    std::map<TwinKey, Twin> twins;
    std::uint64_t lastTwinSerial = 0;
};

// Adds `base` and whatever copies of it the surface needs; a solid rectangle grows over the whole surface. Without
// `mirrors`, the renderer mirrors the copies.
void AddFillingWindow(Blit base, const SDL_Rect& surface, MirrorCache* mirrors, SDL_Renderer* renderer,
                      std::vector<Blit>& blits);

}  // namespace frelbix
