// A raster's pixels with what drawing it needs to know of them, which takes a pass over every pixel: a large one costs
// several milliseconds, so the thread that made it works this out rather than the main thread.
#pragma once

#include <vector>

#include "platform/desktop/blit.h"

namespace frelbix {

struct ScannedSurface {
    SurfacePtr surface;  // in the textures' order, ARGB8888 for one of 8 bits to a channel; null for nothing to draw
    bool opaque = false;
    std::vector<RowExtent> rows;  // none for an opaque one
};

// Takes surfaces with 8 bits to a channel, in either order of red and blue, and turns the rasteriser's order into the
// textures' where the pixels lie, so that neither a copy nor the main thread's time goes on it.
ScannedSurface Scan(SurfacePtr surface);

}  // namespace frelbix
