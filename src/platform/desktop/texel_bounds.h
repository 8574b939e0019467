// Where a blit's picture shows within its bounds, from its texture's rows, kept for the blits that frames draw.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>

#include "platform/desktop/sdl.h"

namespace frelbix {

struct Blit;

class TexelBounds {
public:
    // Within the blit's bounds, the rows and columns where its picture shows anything, with a pixel round them for a
    // smoothed one; its bounds where that is not known, or where it is turned, scaled or not blended.
    SDL_Rect Shown(const Blit& blit);
    // Lets go of what the last frame did not ask about.
    void BeginFrame();

private:
    struct Key {
        std::uint64_t serial;
        int x, y, w, h;
        bool operator==(const Key&) const = default;
    };
    struct Hash {
        std::size_t operator()(const Key& key) const;
    };
    struct Entry {
        SDL_Rect shown;  // in the texture's own columns and rows; empty where none
        bool isUsed = true;
    };

    std::unordered_map<Key, Entry, Hash> entries;
};

}  // namespace frelbix
