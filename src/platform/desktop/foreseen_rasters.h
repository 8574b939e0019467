// A launch shows the same first screens as the last one in a window of the same size: the boot screen, then the
// lobby. While the boot screen stands, the pictures that those screens asked for last time are read back from the kept
// rasters on the raster threads, so that the lobby finds them made rather than asks for them and waits a frame or two.
// The first screens' own pictures are noted for the next launch meanwhile. Nothing is rasterised anew for a guess: a
// picture that is not kept is left for whoever asks, and one that no screen asks for by the end is let go.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "platform/desktop/kept_rasters.h"
#include "platform/desktop/scanned_surface.h"
#include "platform/desktop/texture_cache.h"
#include "platform/picture.h"

namespace frelbix {

class Drawings;

class ForeseenRasters {
public:
    using Clock = std::chrono::steady_clock;
    // Long enough for the lobby to be complete at every window size, even on a first launch at 4K.
    static constexpr std::chrono::seconds kFirstScreens{2};

    // What a raster of those pixels holds, as the room that foreseen ones may take is counted.
    static std::size_t BytesOf(PixelSize pixels) { return std::size_t(pixels.width) * std::size_t(pixels.height) * 4; }

    explicit ForeseenRasters(Drawings& drawings) : drawings(drawings) {}
    // Whatever is still being read is dropped.
    ~ForeseenRasters() { *dropped = true; }
    ForeseenRasters(const ForeseenRasters&) = delete;

    // After the first frame in a window: starts reading what the last launch's first screens showed there, in the
    // order that they asked, as far as `Room` goes, since a window would otherwise hold several screens' pictures at
    // once. `keyOf` gives the raster's key in the texture cache, or none for one
    // that the painter has or is making already.
    void Begin(PixelSize window, PixelSize canvas,
               const std::function<std::optional<RasterKey>(const KeptRasters::Shown&)>& keyOf,
               Clock::time_point now = Clock::now());
    bool HasBegun() const { return started.has_value(); }
    // The texture cache's budget, in a window of up to a canvas unit a pixel; a larger one as much more as it has
    // pixels, since the same screens' pictures take that much more there: a maximised window at 3840 x 2139 shows
    // over 50 MB of them on its boot screen and lobby, and the cache's budget alone left all but the first few to be
    // asked for and waited on.
    std::size_t Room() const { return room; }
    // Once the first screens are over, keeps what they showed for the next launch, and lets go of what none asked for.
    void Tick(Clock::time_point now = Clock::now());
    // The window closes before the first screens are over: keeps what they showed, and after it what the last launch's
    // showed that they did not come to, which the next launch will show again.
    void End();

    // Whether the raster is foreseen and read.
    bool IsReady(const RasterKey& key) const;
    // Whether every foreseen raster not yet taken is read.
    bool IsAllRead() const;
    // While a screen stands still: the next raster, in the order asked for, that is read and fits within `room` bytes,
    // off the list. Null when there is none yet.
    std::optional<std::pair<RasterKey, ScannedSurface>> NextReady(std::size_t room);
    // Whether one that fits within `room` bytes is still to be taken, read or not.
    bool HasAny(std::size_t room) const;
    // Whether any is still to be taken, read or not, of whatever size.
    bool HasAnyLeft() const { return !reading.empty(); }
    // The foreseen raster, off the list; invalid if it is not on it.
    std::future<ScannedSurface> Take(const RasterKey& key);
    // A picture that a frame of the first screens asked for, from the first frame on.
    void Note(Picture picture, Vec2 area, const RasterKey& key);

private:
    void Keep(std::vector<KeptRasters::Shown> shown);

    Drawings& drawings;
    std::shared_ptr<std::atomic<bool>> dropped = std::make_shared<std::atomic<bool>>(false);
    std::optional<Clock::time_point> started;
    std::size_t room = TextureCache::kBudgetBytes;
    bool isOver = false;
    PixelSize window, canvas;
    std::vector<KeptRasters::Shown> before, now;
    std::set<RasterKey> noted;
    std::map<RasterKey, std::future<ScannedSurface>> reading;
    std::vector<RasterKey> order;  // of those read, as the last launch asked for them
};

}  // namespace frelbix
