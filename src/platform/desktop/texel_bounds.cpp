#include "platform/desktop/texel_bounds.h"

#include <algorithm>
#include <climits>

#include "platform/desktop/blit.h"

namespace frelbix {
namespace {

bool IsLaidAsItIs(const Blit& blit) {
    return blit.HasPicture() && blit.angle == 0 && blit.flip == SDL_FLIP_NONE && blit.source.w == blit.target.w &&
           blit.source.h == blit.target.h;
}

// From the texture's columns and rows to the screen's, within the blit's bounds.
SDL_Rect OnScreen(const Blit& blit, SDL_Rect inTexture) {
    inTexture.x += blit.target.x - blit.source.x;
    inTexture.y += blit.target.y - blit.source.y;
    const SDL_Rect bounds = blit.Bounds();
    SDL_Rect visible{};
    return SDL_IntersectRect(&inTexture, &bounds, &visible) ? visible : SDL_Rect{};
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

}  // namespace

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

void TexelBounds::BeginFrame() {
    std::erase_if(entries, [](const auto& entry) { return !entry.second.isUsed; });
    for (auto& [key, entry] : entries) entry.isUsed = false;
}

}  // namespace frelbix
