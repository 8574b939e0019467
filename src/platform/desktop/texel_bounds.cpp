#include "platform/desktop/texel_bounds.h"

#include <algorithm>
#include <climits>

#include "platform/desktop/blit.h"
#include "platform/desktop/rect_tests.h"

namespace frelbix {
namespace {

constexpr std::uint64_t kFramesCoverKept = 300;

bool IsLaidAsItIs(const Blit& blit) {
    return blit.HasPicture() && blit.angle == 0 && blit.flip == SDL_FLIP_NONE && blit.source.w == blit.target.w &&
           blit.source.h == blit.target.h;
}

// From the texture's columns and rows to the screen's, within the blit's bounds.
SDL_Rect OnScreen(const Blit& blit, SDL_Rect inTexture) {
    inTexture.x += blit.target.x - blit.source.x;
    inTexture.y += blit.target.y - blit.source.y;
    return Intersection(inTexture, blit.Bounds());
}

SDL_Rect ShownRows(const Blit& blit) {
    const SDL_Rect& source = blit.source;
    int first = INT_MAX, end = INT_MIN, top = -1, bottom = -1;
    for (int y = source.y; y < source.y + source.h; ++y) {
        const RowExtent extent = blit.rows[y];
        const int from = std::max<int>(extent.first, source.x), to = std::min<int>(extent.end, source.x + source.w);
        if (from >= to) continue;
        if (top < 0) top = y;
        bottom = y + 1;
        first = std::min(first, from);
        end = std::max(end, to);
    }
    if (top < 0) return {};
    return {first - 1, top - 1, end - first + 2, bottom - top + 2};
}

// For each row of the blit's source, the longest run of texels whose alpha is whole, in the source's own columns.
std::vector<RowExtent> OpaqueRuns(const Blit& blit, const TexturePixels& texture) {
    constexpr std::uint32_t kOpaque = 0xff000000;  // ARGB
    const SDL_Rect& source = blit.source;
    std::vector<RowExtent> runs(static_cast<std::size_t>(source.h));
    for (int y = 0; y < source.h; ++y) {
        const std::uint32_t* const row = texture.pixels + std::ptrdiff_t{source.y + y} * texture.stride + source.x;
        RowExtent& best = runs[static_cast<std::size_t>(y)];
        for (int x = 0; x < source.w;) {
            if ((row[x] & kOpaque) != kOpaque) {
                ++x;
                continue;
            }
            const int from = x;
            while (x < source.w && (row[x] & kOpaque) == kOpaque) ++x;
            if (x - from > best.end - best.first)
                best = {static_cast<std::int16_t>(from), static_cast<std::int16_t>(x)};
        }
    }
    return runs;
}

}  // namespace

bool OpaqueCover::Hides(const SDL_Rect& rect) const {
    if (!LiesWithin(rect, whole)) return false;
    if (!rows) return true;
    for (int y = rect.y; y < rect.y + rect.h; ++y) {
        const int row = y - origin.y;
        if (row < 0 || row >= std::ssize(*rows)) return false;
        const RowExtent extent = (*rows)[static_cast<std::size_t>(row)];
        if (rect.x < origin.x + extent.first || rect.x + rect.w > origin.x + extent.end) return false;
    }
    return true;
}

std::size_t TexelBounds::Hash::operator()(const Key& key) const {
    std::size_t hash = key.serial * 0x9e3779b97f4a7c15;
    for (const int value : {key.x, key.y, key.w, key.h}) hash = (hash ^ std::size_t(value)) * 0xbf58476d1ce4e5b9;
    return hash;
}

SDL_Rect TexelBounds::Shown(const Blit& blit) {
    const SDL_Rect& source = blit.source;
    const bool hasRows = source.y >= 0 && std::ssize(blit.rows) >= source.y + source.h;
    // A blit that is not blended lays its transparent texels too.
    if (!IsLaidAsItIs(blit) || !hasRows || blit.blend != SDL_BLENDMODE_BLEND) return blit.Bounds();
    const auto [entry, isNew] = entries.try_emplace({blit.textureSerial, source.x, source.y, source.w, source.h});
    if (isNew) entry->second.shown = ShownRows(blit);
    entry->second.isUsed = true;
    return SDL_RectEmpty(&entry->second.shown) ? SDL_Rect{} : OnScreen(blit, entry->second.shown);
}

bool MayCover(const Blit& blit) {
    if (blit.angle != 0) return false;
    // Not blended, it replaces every pixel of its bounds, scaled or not.
    if (blit.blend == SDL_BLENDMODE_NONE) return true;
    // Laid as it is, it is changed only where tinted; this is asked of every blit that two frames share.
    const SDL_Color& tint = blit.color;
    return blit.blend == SDL_BLENDMODE_BLEND && IsLaidAsItIs(blit) && (tint.r & tint.g & tint.b & tint.a) == 255 &&
           blit.source.x >= 0 && blit.source.y >= 0;
}

OpaqueCover TexelBounds::Cover(const Blit& blit) {
    if (!MayCover(blit)) return {};
    if (blit.blend == SDL_BLENDMODE_NONE) return {.whole = blit.Bounds()};
    const SDL_Rect& source = blit.source;
    const auto [entry, isNew] = covers.try_emplace({blit.textureSerial, source.x, source.y, source.w, source.h});
    // Reading a texture's pixels locks it, so that is done once for each picture.
    if (const TexturePixels texture = isNew ? PixelsOf(blit) : TexturePixels{}; texture.pixels) {
        entry->second.rows = std::make_shared<const std::vector<RowExtent>>(OpaqueRuns(blit, texture));
    }
    entry->second.lastUse = frames;
    if (!entry->second.rows) return {};
    return {.whole = blit.Bounds(), .rows = entry->second.rows, .origin = {blit.target.x, blit.target.y}};
}

void TexelBounds::BeginFrame() {
    std::erase_if(entries, [](const auto& entry) { return !entry.second.isUsed; });
    for (auto& [key, entry] : entries) entry.isUsed = false;
    // A cover is asked for only in frames that change something under it, and a panel as large as the window takes a
    // millisecond to read again, so covers stay through a few seconds of frames that change nothing.
    ++frames;
    std::erase_if(covers, [&](const auto& entry) { return frames - entry.second.lastUse > kFramesCoverKept; });
}

}  // namespace frelbix
