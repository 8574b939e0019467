#include "platform/desktop/scanned_surface.h"

#include <algorithm>
#include <span>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "platform/desktop/wide_lanes.h"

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

// As quick as a plain copy, where a general conversion takes four times as long. The pixels may be changed in place.
void SwapRedAndBlue(const std::uint32_t* from, std::uint32_t* to, int count) {
    int i = 0;
#ifdef __SSE2__
    const __m128i kept = _mm_set1_epi32(static_cast<int>(0xff00ff00)), lowest = _mm_set1_epi32(0xff);
    for (; UsesWideLanes() && i + 4 <= count; i += 4) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
        const __m128i moved = _mm_or_si128(_mm_and_si128(_mm_srli_epi32(pixels, 16), lowest),
                                           _mm_slli_epi32(_mm_and_si128(pixels, lowest), 16));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), _mm_or_si128(_mm_and_si128(pixels, kept), moved));
    }
#endif
    for (; i < count; ++i) to[i] = (from[i] & 0xff00ff00) | (from[i] >> 16 & 0xff) | (from[i] & 0xff) << 16;
}

// The same pixels, in the same memory, now owned by a surface that says they are in the textures' order; the surface
// as it was if there is no room for that one, which the texture cache then converts as it copies.
SurfacePtr InTexturesOrder(SurfacePtr surface) {
    SurfacePtr relabelled(SDL_CreateRGBSurfaceWithFormatFrom(surface->pixels, surface->w, surface->h, 32,
                                                             surface->pitch, SDL_PIXELFORMAT_ARGB8888));
    if (!relabelled) return surface;
    for (int y = 0; y < surface->h; ++y) {
        auto* const row = static_cast<std::uint32_t*>(surface->pixels) + y * (surface->pitch / 4);
        SwapRedAndBlue(row, row, surface->w);
    }
    // The pixels pass to the new surface, which frees them as the old one would have.
    constexpr Uint32 kOwnership = SDL_PREALLOC | SDL_SIMD_ALIGNED;
    relabelled->flags = (relabelled->flags & ~kOwnership) | (surface->flags & kOwnership);
    surface->flags |= SDL_PREALLOC;
    return relabelled;
}

}  // namespace

ScannedSurface Scan(SurfacePtr surface) {
    if (surface && surface->format->format == SDL_PIXELFORMAT_ABGR8888) surface = InTexturesOrder(std::move(surface));
    ScannedSurface scanned{.surface = std::move(surface)};
    if (!scanned.surface) return scanned;
    scanned.opaque = IsOpaque(*scanned.surface);
    if (!scanned.opaque) scanned.rows = RowExtentsOf(*scanned.surface);
    return scanned;
}

}  // namespace frelbix
