#include "platform/desktop/window_fill.h"

#include <algorithm>
#include <cstring>

#include "platform/desktop/plain_blit.h"

namespace frelbix {
namespace {

// Beyond any raster's serial, which counts up from 1.
constexpr std::uint64_t kTwinSerials = std::uint64_t{1} << 63;

// How many copies of a span of `length` it takes to reach from `from` back to 0, and from `to` on to `end`.
std::pair<int, int> CopiesBeside(int from, int to, int end, int length) {
    const auto reach = [length](int gap) { return gap > 0 ? (gap + length - 1) / length : 0; };
    return {reach(from), reach(end - to)};
}

// `to` is a streaming texture of the software renderer, which hands out its own pixels. Copies `part` of the mirrored
// picture, `from` being `size` large.
bool CopyMirrored(const TexturePixels& from, SDL_Texture* to, PixelSize size, const SDL_Rect& part, int flip) {
    void* target = nullptr;
    int targetPitch = 0;
    if (!from.pixels || SDL_LockTexture(to, nullptr, &target, &targetPitch) != 0) return false;
    for (int y = 0; y < part.h; ++y) {
        const int row = part.y + y;
        const int fromRow = flip & SDL_FLIP_VERTICAL ? size.height - 1 - row : row;
        const std::uint32_t* const in = from.pixels + fromRow * from.stride;
        auto* const out = reinterpret_cast<std::uint32_t*>(static_cast<char*>(target) + y * targetPitch);
        if (flip & SDL_FLIP_HORIZONTAL) {
            const std::uint32_t* const end = in + size.width - part.x;
            std::reverse_copy(end - part.w, end, out);
        } else {
            std::memcpy(out, in + part.x, std::size_t(part.w) * 4);
        }
    }
    SDL_UnlockTexture(to);
    return true;
}

}  // namespace

// Only what the window shows of the copy is mirrored: beside a canvas that misses the window's shape by a pixel or
// two, that is a sliver, where a twin of the whole backdrop would take several MB.
Blit MirrorCache::Unflipped(const Blit& blit, SDL_Renderer* renderer) {
    const SDL_Rect& source = blit.source;
    const bool isWhole = source.x == 0 && source.y == 0;
    SDL_Rect shown{};
    if (!blit.HasPicture() || blit.flip == SDL_FLIP_NONE || !isWhole || source.w != blit.target.w ||
        source.h != blit.target.h || !SDL_IntersectRect(&blit.target, &blit.clip, &shown)) {
        return blit;
    }
    Blit read = blit;
    read.readsMirrored = true;
    if (screen && IsCopy(read, *screen)) return read;
    const SDL_Rect part{shown.x - blit.target.x, shown.y - blit.target.y, shown.w, shown.h};
    const TwinKey key{blit.textureSerial, int(blit.flip), part.x, part.y, part.w, part.h};
    auto found = twins.find(key);
    if (found == twins.end()) {
        TexturePtr texture(
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, part.w, part.h));
        if (!texture || !CopyMirrored(PixelsOf(blit), texture.get(), {source.w, source.h}, part, blit.flip))
            return blit;
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        found = twins.emplace(key, Twin{std::move(texture), kTwinSerials | ++lastTwinSerial}).first;
    }
    found->second.isUsed = true;
    Blit twin = blit;
    twin.texture = found->second.texture.get();
    twin.pixels = {};
    // Its own serial, so that a change between the twin and the renderer's mirroring, or to the part shown, still
    // counts as damage.
    twin.textureSerial = found->second.serial;
    twin.flip = SDL_FLIP_NONE;
    twin.source = {0, 0, part.w, part.h};
    twin.target = shown;
    twin.rows = {};
    return twin;
}

void MirrorCache::BeginFrame() {
    std::erase_if(twins, [](const auto& entry) { return !entry.second.isUsed; });
    for (auto& [key, twin] : twins) twin.isUsed = false;
}

void AddFillingWindow(Blit base, const SDL_Rect& surface, MirrorCache* mirrors, SDL_Renderer* renderer,
                      std::vector<Blit>& blits) {
    base.clip = surface;
    if (!base.HasPicture()) base.target = surface;
    const SDL_Rect& target = base.target;
    if (!base.HasPicture() || base.angle != 0 || target.w <= 0 || target.h <= 0) {
        blits.push_back(base);
        return;
    }
    const auto [left, right] = CopiesBeside(target.x, target.x + target.w, surface.w, target.w);
    const auto [above, below] = CopiesBeside(target.y, target.y + target.h, surface.h, target.h);
    for (int row = -above; row <= below; ++row) {
        for (int column = -left; column <= right; ++column) {
            Blit copy = base;
            copy.target.x += column * target.w;
            copy.target.y += row * target.h;
            // An odd step away mirrors the picture, so that each seam meets its own edge.
            const int mirror = (column % 2 ? SDL_FLIP_HORIZONTAL : 0) | (row % 2 ? SDL_FLIP_VERTICAL : 0);
            copy.flip = SDL_RendererFlip(copy.flip ^ mirror);
            blits.push_back(mirrors ? mirrors->Unflipped(copy, renderer) : copy);
        }
    }
}

}  // namespace frelbix
