#include "platform/desktop/scanned_surface.h"

#include <algorithm>
#include <span>

namespace frelbix {
namespace {

// Both byte orders that come in, the textures' and the rasteriser's, keep alpha in the top byte.
bool IsOpaque(const SDL_Surface& surface) {
    for (int y = 0; y < surface.h; ++y) {
        const std::span row(static_cast<const std::uint32_t*>(surface.pixels) + y * (surface.pitch / 4),
                            std::size_t(surface.w));
        // The rasteriser's rounding leaves some solid pixels a step or two short.
        if (!std::ranges::all_of(row, [](std::uint32_t pixel) { return pixel >> 24 >= 0xf8; })) return false;
    }
    return true;
}

std::vector<RowExtent> RowExtentsOf(const SDL_Surface& surface) {
    std::vector<RowExtent> rows(surface.h);
    for (int y = 0; y < surface.h; ++y) {
        const auto* const line = static_cast<const std::uint32_t*>(surface.pixels) + y * (surface.pitch / 4);
        const auto isSeen = [](std::uint32_t pixel) { return pixel >> 24 != 0; };
        const auto* const first = std::find_if(line, line + surface.w, isSeen);
        if (first == line + surface.w) continue;
        const auto last = std::find_if(std::reverse_iterator(line + surface.w), std::reverse_iterator(first), isSeen);
        rows[y] = {static_cast<std::int16_t>(first - line), static_cast<std::int16_t>(last.base() - line)};
    }
    return rows;
}

}  // namespace

ScannedSurface Scan(SurfacePtr surface) {
    ScannedSurface scanned{.surface = std::move(surface)};
    if (!scanned.surface) return scanned;
    scanned.opaque = IsOpaque(*scanned.surface);
    if (!scanned.opaque) scanned.rows = RowExtentsOf(*scanned.surface);
    return scanned;
}

}  // namespace frelbix
