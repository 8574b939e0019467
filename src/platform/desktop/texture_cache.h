#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <string>

#include "platform/desktop/blit.h"
#include "platform/desktop/freeing_thread.h"
#include "platform/desktop/scanned_surface.h"
#include "platform/geometry.h"

namespace frelbix {

// A picture or a line of text, rasterised at one size.
struct RasterKey {
    std::uint32_t picture = 0;
    PixelSize area;    // of a picture, in canvas units: it decides how a sliced one is cut
    PixelSize pixels;  // for text: the em in steps of a pixel, and the outline
    int font = 0;
    std::string text;

    auto operator<=>(const RasterKey&) const = default;
};

struct Raster {
    bool HasPicture() const { return texture || surface; }

    TexturePtr texture;  // null when there is nothing to draw, or when it keeps its own pixels
    // Where our own code lays every picture, the rasteriser's surface itself, read in place of a texture: a texture
    // would hold a second copy of it while it is made, and take the main thread's time to clear and fill.
    SurfacePtr surface;
    TexturePixels pixels;  // the surface's
    PixelSize size;
    Vec2 origin{0};  // of a text
    bool opaque = false;
    std::vector<RowExtent> rows;
    std::uint64_t serial = 0;  // never used twice, unlike an address
    std::uint64_t lastUse = 0;
    std::chrono::steady_clock::time_point lastUseTime;
    bool isFound = false;  // by a frame, rather than only made or read ahead for one
};

// Keeps rasters within a budget by dropping those that have gone unused the longest. Rasters that are being made
// count too, so that a new screen's pictures push the last screen's out before they arrive rather than after. Those
// that no frame has used for a while leave even within the budget, also while the screen stands still and no frame
// comes.
class TextureCache {
public:
    using Clock = std::chrono::steady_clock;

    // What a level shows within a few seconds, about 10 MB, and a few pictures more. Texts leave before pictures, so
    // that the many counts that a level writes once make no room for pictures that would have to be made again, and
    // large pictures before small ones, which would be made again on the main thread.
    static constexpr std::size_t kBudgetBytes = 12 << 20;
    // By then the screen that showed a raster has gone, or the size was one that a picture only passed through, such
    // as a popup's panel while it opened or a background's rough stand-in. A picture that comes back within it, as a
    // block's look in a burst does, is not made again.
    static constexpr std::chrono::seconds kUnusedLifetime{2};
    // The largest picture that the painter makes at once, on the main thread: a block or a line of the tool bar, which
    // take a millisecond or so; larger ones take up to 80 ns a pixel, and are made on its threads.
    static constexpr int kMostPixelsMadeAtOnce = 192 * 192;
    static bool IsMadeAtOnce(PixelSize pixels) { return pixels.width * pixels.height <= kMostPixelsMadeAtOnce; }

    // With a screen on which our own code lays every picture, rasters keep their own pixels and make no textures.
    explicit TextureCache(SDL_Renderer* renderer, std::size_t budgetBytes = kBudgetBytes,
                          const SDL_Surface* screen = nullptr);

    // The pointers hold until the next BeginFrame, and past it for as long as `Drops` stays the same.
    const Raster* Find(const RasterKey& key);
    // Whether it holds that raster, without counting it as used.
    bool Holds(const RasterKey& key) const { return rasters.contains(key); }
    // One of its own that an earlier frame found, used in this one as if found again.
    void Use(const Raster& raster);
    // How many rasters it has let go of so far.
    std::uint64_t Drops() const { return drops; }
    // Takes surfaces with 8 bits to a channel, in either order of red and blue.
    const Raster* Add(RasterKey key, SurfacePtr surface, Vec2 origin = Vec2(0));
    // The same for one scanned elsewhere, which leaves only the texture to make here.
    const Raster* Add(RasterKey key, ScannedSurface scanned, Vec2 origin = Vec2(0));
    // Makes room for a picture's raster that is being made elsewhere, until it is added or released.
    void Reserve(const RasterKey& key);
    void Release(const RasterKey& key);

    void BeginFrame(Clock::time_point now = Clock::now());
    // Over the budget, the large pictures that an earlier frame found and this one has not leave at once, though the
    // last frame used them: a screen that the next has replaced, whose pixels the window still shows until the new one
    // draws. One read ahead for a screen to come stays.
    void DropLargeUnshown();
    // In place of a frame, while the screen shows the last one still: what it shows stays however long it stands.
    void StandStill(Clock::time_point now = Clock::now());

private:
    // Those unused the longest, but none that the last frame or this one used.
    void DropUnused();
    // Those that no frame has used for the lifetime, but none that the frame shown or this one used.
    void DropLongUnused(Clock::time_point now, std::uint64_t shown);
    bool IsInUse(const Raster& raster) const { return raster.lastUse + 1 >= frame; }
    // Its surface's pixels become the raster's, or are copied into a texture of its own.
    void TakePixels(Raster& raster, SurfacePtr surface) const;
    void Drop(std::map<RasterKey, Raster>::iterator entry);
    // A large raster's own pixels go back to the system aside.
    void LetGo(Raster& raster);

    SDL_Renderer* renderer;
    std::size_t budgetBytes;
    bool keepsOwnPixels;
    std::map<RasterKey, Raster> rasters;
    std::map<RasterKey, std::size_t> reserved;
    std::size_t bytes = 0;  // with those reserved
    std::uint64_t frame = 0;
    Clock::time_point frameTime = Clock::now();
    std::uint64_t lastSerial = 0;
    std::uint64_t drops = 0;
    FreeingThread freeing;
};

}  // namespace frelbix
