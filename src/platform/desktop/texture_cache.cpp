#include "platform/desktop/texture_cache.h"

#include <malloc.h>

#include <algorithm>
#include <span>
#include <vector>

namespace frelbix {
namespace {

// What a level shows within a few seconds, about 10 MB, and a few pictures more.
constexpr std::size_t kBudgetBytes = 16 << 20;
constexpr std::size_t kOverheadBytes = 512;
// The allocator's own default, which it raises to the largest block given back, up to 32 MiB.
constexpr int kMappedBlockBytes = 128 << 10;

std::size_t BytesOf(const Raster& raster) {
    return kOverheadBytes + 4 * static_cast<std::size_t>(raster.size.width * raster.size.height);
}

bool IsOpaque(const SDL_Surface& surface) {
    const std::span pixels(static_cast<const std::uint32_t*>(surface.pixels), std::size_t(surface.w) * surface.h);
    // The rasteriser's rounding leaves some solid pixels a step or two short.
    return std::ranges::all_of(pixels, [](std::uint32_t pixel) { return pixel >> 24 >= 0xf8; });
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

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer(renderer) {
    // Left to rise, the threshold soon lets rasters of several MB be cut from the heap, where the holes that they leave
    // are rarely given back. Kept here, each large raster has pages of its own, returned when it is dropped.
    mallopt(M_MMAP_THRESHOLD, kMappedBlockBytes);
}

const Raster* TextureCache::Find(const RasterKey& key) {
    const auto found = rasters.find(key);
    if (found == rasters.end()) return nullptr;
    found->second.lastUse = frame;
    return &found->second;
}

const Raster* TextureCache::Add(RasterKey key, SurfacePtr surface, Vec2 origin) {
    Raster raster{.origin = origin, .serial = ++lastSerial, .lastUse = frame};
    if (surface) {
        raster.size = {surface->w, surface->h};
        raster.opaque = IsOpaque(*surface);
        if (!raster.opaque) raster.rows = RowExtentsOf(*surface);
        // Streaming, because the software renderer run-length encodes static ones and undoes that for every turn.
        raster.texture.reset(
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, surface->w, surface->h));
        SDL_UpdateTexture(raster.texture.get(), nullptr, surface->pixels, surface->pitch);
        SDL_SetTextureScaleMode(raster.texture.get(), SDL_ScaleModeLinear);
    }
    bytes += BytesOf(raster);
    return &rasters.emplace(std::move(key), std::move(raster)).first->second;
}

void TextureCache::BeginFrame() {
    ++frame;
    if (bytes <= kBudgetBytes) return;

    std::vector<decltype(rasters)::iterator> oldestFirst;
    for (auto entry = rasters.begin(); entry != rasters.end(); ++entry) oldestFirst.push_back(entry);
    std::ranges::sort(oldestFirst, {}, [](auto entry) { return entry->second.lastUse; });
    for (const auto entry : oldestFirst) {
        // What is on screen stays, even on a display so large that it alone is over the budget.
        if (bytes <= kBudgetBytes * 3 / 4 || entry->second.lastUse + 1 >= frame) break;
        bytes -= BytesOf(entry->second);
        rasters.erase(entry);
    }
    // Rasters are large and short-lived, and the allocator would keep their room for ever.
    malloc_trim(0);
}

}  // namespace frelbix
