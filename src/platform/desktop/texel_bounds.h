// Where a blit's picture shows within its bounds, from its texture's rows, kept for the blits that frames draw.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/desktop/sdl.h"

namespace frelbix {

struct Blit;
struct RowExtent;

// Where a blit lays its own pixels whatever lay there before, so that nothing drawn under it earlier shows.
struct OpaqueCover {
    // Whether every pixel of the rectangle is covered.
    bool Hides(const SDL_Rect& rect) const;

    SDL_Rect whole{};  // empty where it covers nothing
    // Within `whole`, for each row from `origin`'s down, the columns from `origin`'s on that are covered; none where
    // all of `whole` is.
    std::shared_ptr<const std::vector<RowExtent>> rows;
    SDL_Point origin{};
};

// Whether `TexelBounds::Cover` may find the blit hiding anything, from the blit alone: unturned, and not blended, or
// blended, laid untinted and as it is.
bool MayCover(const Blit& blit);

class TexelBounds {
public:
    // Within the blit's bounds, the rows and columns where its picture shows anything, with a pixel round them for a
    // smoothed one; its bounds where that is not known, or where it is turned, scaled or not blended.
    SDL_Rect Shown(const Blit& blit);
    // Where it hides what lies under it: all its bounds where it is not blended, else the longest run of wholly opaque
    // texels of each row, laid untinted and as they are. Nothing where it is turned, or its pixels cannot be read.
    OpaqueCover Cover(const Blit& blit);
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

    struct CoverEntry {
        std::shared_ptr<const std::vector<RowExtent>> rows;
        std::uint64_t lastUse = 0;
    };

    std::unordered_map<Key, Entry, Hash> entries;
    std::unordered_map<Key, CoverEntry, Hash> covers;
    std::uint64_t frames = 0;
};

}  // namespace frelbix
