// Pictures rasterised on an earlier launch, kept in the user's cache folder: a launch draws the same pictures at the
// same sizes, and reading one back takes a small part of rasterising it. An entry is found by a key made of the
// picture's own text, the size it is drawn at and the rasteriser's version, so that a changed picture or library
// misses rather than shows what it was; one whose file is short, of another shape or damaged is ignored, and made and
// written again. Files are written aside and renamed into place, so that two threads or two copies of the game never
// see half of one, and the oldest leave once the folder holds more than its budget.
//
// Beside the rasters, it keeps for each size of window the pictures that a launch's first screens asked for, in the
// order asked, so that the next launch at that size can read them back while its first screen still stands.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/desktop/sdl.h"
#include "platform/geometry.h"

namespace frelbix {

class KeptRasters {
public:
    // A level's pictures and the first screens' in a window of every size: in a maximised one at 3840 x 2160 the first
    // screens alone take over 50 MB, and with the first level about 120 MB. They come back on every launch, so they
    // must never push one another out: each one missed is rasterised anew, a third of a second for the largest.
    static constexpr std::uintmax_t kDefaultBudget = 192 << 20;

    // Keeps nothing without a folder. The folder is made when the first raster is kept.
    explicit KeptRasters(std::filesystem::path folder, std::uintmax_t budget = kDefaultBudget);
    KeptRasters(const KeptRasters&) = delete;

    static std::uint64_t KeyOf(std::string_view picture, Vec2 area, PixelSize pixels);

    // Null unless a sound raster of exactly that size is kept under the key. Safe on any thread.
    SurfacePtr Find(std::uint64_t key, PixelSize pixels) const;
    // Does nothing if the raster cannot be written: it is made again next time. Safe on any thread.
    void Keep(std::uint64_t key, const SDL_Surface& raster) const;

    bool IsOn() const { return !folder.empty(); }
    // Whether a raster of that size seems to be kept under the key, without reading it.
    bool Has(std::uint64_t key, PixelSize pixels) const;

    // A picture that a screen showed, at the area and the size that it was rasterised for.
    struct Shown {
        std::string picture;
        Vec2 area{0};
        PixelSize pixels;

        bool operator==(const Shown&) const = default;
    };
    // What the first screens of the last launch in a window of that size and canvas showed; nothing where no launch
    // kept a list, and none of a list's lines that is damaged. Safe on any thread.
    std::vector<Shown> ShownBefore(PixelSize window, PixelSize canvas) const;
    // Does nothing if the list cannot be written.
    void KeepShown(PixelSize window, PixelSize canvas, const std::vector<Shown>& shown) const;

private:
    std::filesystem::path FileOf(std::uint64_t key) const;
    std::filesystem::path ListOf(PixelSize window, PixelSize canvas) const;
    // Adds a file's bytes to what the folder holds, and lets the oldest go once that is over the budget.
    void Count(std::uintmax_t bytes) const;
    std::uintmax_t LetOldestGo() const;

    std::filesystem::path folder;
    std::uintmax_t budget;
    // What the folder holds, as far as this process knows: counted once, and then as files are written.
    mutable std::once_flag counted;
    mutable std::atomic<std::uintmax_t> held{0};
    mutable std::mutex trimming;
};

}  // namespace frelbix
