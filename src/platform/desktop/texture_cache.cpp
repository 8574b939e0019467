#include "platform/desktop/texture_cache.h"

#include <malloc.h>

#include <algorithm>
#include <tuple>
#include <vector>

namespace frelbix {
namespace {

constexpr std::size_t kOverheadBytes = 512;
// The allocator's own default, which it raises to the largest block given back, up to 32 MiB.
constexpr int kMappedBlockBytes = 128 << 10;
constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_ARGB8888;

std::size_t BytesOf(PixelSize size) {
    return kOverheadBytes + 4 * static_cast<std::size_t>(size.width * size.height);
}

// Converts on the way into the texture's own pixels, if the surface is not in its order already.
void Upload(SDL_Texture& texture, const SDL_Surface& surface) {
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(&texture, nullptr, &pixels, &pitch) != 0) return;
    SDL_ConvertPixels(surface.w, surface.h, surface.format->format, surface.pixels, surface.pitch, kTextureFormat,
                      pixels, pitch);
    SDL_UnlockTexture(&texture);
}

bool IsLaidByOurOwnCode(const SDL_Surface* screen) {
    if (!screen) return false;
    const Uint32 format = screen->format->format;
    return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, std::size_t budgetBytes, const SDL_Surface* screen)
    : renderer(renderer), budgetBytes(budgetBytes), keepsOwnPixels(IsLaidByOurOwnCode(screen)) {
    // Left to rise, the threshold soon lets rasters of several MB be cut from the heap, where the holes that they leave
    // are rarely given back. Kept here, each large raster has pages of its own, returned when it is dropped.
    mallopt(M_MMAP_THRESHOLD, kMappedBlockBytes);
}

const Raster* TextureCache::Find(const RasterKey& key) {
    const auto found = rasters.find(key);
    if (found == rasters.end()) return nullptr;
    found->second.lastUse = frame;
    found->second.lastUseTime = frameTime;
    found->second.isFound = true;
    return &found->second;
}

// The cache's own rasters are not const: it hands them out so only to keep their users from changing them.
void TextureCache::Use(const Raster& raster) {
    Raster& own = const_cast<Raster&>(raster);
    own.lastUse = frame;
    own.lastUseTime = frameTime;
}

const Raster* TextureCache::Add(RasterKey key, SurfacePtr surface, Vec2 origin) {
    return Add(std::move(key), Scan(std::move(surface)), origin);
}

const Raster* TextureCache::Add(RasterKey key, ScannedSurface scanned, Vec2 origin) {
    Release(key);
    Raster raster{.origin = origin,
                  .opaque = scanned.opaque,
                  .rows = std::move(scanned.rows),
                  .serial = ++lastSerial,
                  .lastUse = frame,
                  .lastUseTime = frameTime};
    if (scanned.surface) TakePixels(raster, std::move(scanned.surface));
    bytes += BytesOf(raster.size);
    return &rasters.emplace(std::move(key), std::move(raster)).first->second;
}

void TextureCache::TakePixels(Raster& raster, SurfacePtr surface) const {
    raster.size = {surface->w, surface->h};
    if (keepsOwnPixels && surface->format->format == kTextureFormat) {
        raster.pixels = {static_cast<const std::uint32_t*>(surface->pixels), surface->pitch / 4};
        raster.surface = std::move(surface);
        return;
    }
    // Streaming, because the software renderer run-length encodes static ones and undoes that for every turn.
    raster.texture.reset(
        SDL_CreateTexture(renderer, kTextureFormat, SDL_TEXTUREACCESS_STREAMING, surface->w, surface->h));
    if (raster.texture) Upload(*raster.texture, *surface);
    SDL_SetTextureScaleMode(raster.texture.get(), SDL_ScaleModeLinear);
}

void TextureCache::Reserve(const RasterKey& key) {
    const std::size_t room = BytesOf(key.pixels);
    if (!reserved.emplace(key, room).second) return;
    bytes += room;
    if (bytes > budgetBytes) DropUnused();
}

void TextureCache::Release(const RasterKey& key) {
    if (const auto room = reserved.find(key); room != reserved.end()) {
        bytes -= room->second;
        reserved.erase(room);
    }
}

void TextureCache::BeginFrame(Clock::time_point now) {
    ++frame;
    frameTime = now;
    DropLongUnused(now, frame - 1);
    if (bytes > budgetBytes) DropUnused();
}

void TextureCache::DropLargeUnshown() {
    if (bytes <= budgetBytes) return;
    bool hasDropped = false;
    for (auto entry = rasters.begin(); entry != rasters.end();) {
        const auto next = std::next(entry);
        if (bytes <= budgetBytes * 3 / 4) break;
        if (entry->first.text.empty() && !IsMadeAtOnce(entry->second.size) && entry->second.isFound &&
            entry->second.lastUse < frame) {
            Drop(entry);
            hasDropped = true;
        }
        entry = next;
    }
    if (hasDropped) malloc_trim(0);
}

void TextureCache::StandStill(Clock::time_point now) {
    DropLongUnused(now, frame);
}

void TextureCache::DropLongUnused(Clock::time_point now, std::uint64_t shown) {
    bool hasDropped = false;
    for (auto entry = rasters.begin(); entry != rasters.end();) {
        const auto next = std::next(entry);
        if (entry->second.lastUse < shown && now - entry->second.lastUseTime >= kUnusedLifetime) {
            Drop(entry);
            hasDropped = true;
        }
        entry = next;
    }
    if (hasDropped) malloc_trim(0);
}

void TextureCache::Drop(std::map<RasterKey, Raster>::iterator entry) {
    bytes -= BytesOf(entry->second.size);
    ++drops;
    LetGo(entry->second);
    rasters.erase(entry);
}

// Only those with pages of their own: a small one goes back to the heap at once.
void TextureCache::LetGo(Raster& raster) {
    const SDL_Surface* const surface = raster.surface.get();
    if (surface && std::size_t(surface->pitch) * std::size_t(surface->h) >= kMappedBlockBytes) {
        freeing.Free(std::move(raster.surface));
    }
}

void TextureCache::DropUnused() {
    // What is on screen stays, even on a display so large that it alone is over the budget: there a waiting level
    // comes here in every frame with nothing else held, and sorting and trimming for nothing took a tenth of its time.
    std::vector<decltype(rasters)::iterator> droppedFirst;
    for (auto entry = rasters.begin(); entry != rasters.end(); ++entry) {
        if (!IsInUse(entry->second)) droppedFirst.push_back(entry);
    }
    if (droppedFirst.empty()) return;
    // Texts first, as a text is written again from the glyphs that its face keeps, then large pictures, as they are
    // made again aside, then small ones; each oldest first.
    std::ranges::sort(droppedFirst, {}, [](auto entry) {
        const bool isPicture = entry->first.text.empty();
        return std::tuple(isPicture, isPicture && IsMadeAtOnce(entry->second.size), entry->second.lastUse);
    });
    bool hasDropped = false;
    for (const auto entry : droppedFirst) {
        if (bytes <= budgetBytes * 3 / 4) break;
        Drop(entry);
        hasDropped = true;
    }
    // Rasters are large and short-lived, and the allocator would keep their room for ever.
    if (hasDropped) malloc_trim(0);
}

}  // namespace frelbix
