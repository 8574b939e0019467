// Draws frames with an SDL renderer. Whatever stands still is rasterised at exactly the size it is shown at, which is
// sharp and, for the software renderer, many times quicker than scaling; while its size changes, one raster at its
// resting size is stretched.
#pragma once

#include <functional>
#include <future>
#include <map>
#include <set>
#include <utility>

#include "platform/desktop/band_threads.h"
#include "platform/desktop/blit.h"
#include "platform/desktop/foreseen_rasters.h"
#include "platform/desktop/letterbox.h"
#include "platform/desktop/painted_area.h"
#include "platform/desktop/resampled_looks.h"
#include "platform/desktop/resolved_commands.h"
#include "platform/desktop/still_layers.h"
#include "platform/desktop/texture_cache.h"
#include "platform/desktop/window_fill.h"
#include "platform/display.h"

namespace frelbix {

class Drawings;
class FontBook;

class Painter {
public:
    struct Target {
        SDL_Renderer* renderer;
        // What a software renderer draws on. It keeps its pixels, so only what changed is drawn again. Null with a GPU.
        SDL_Surface* surface = nullptr;
        // Draws everything as if it had been standing still.
        bool sharpAtOnce = false;
        // Called in each frame that draws, just before its first write into the surface's pixels: whoever shows them
        // may still be reading the last frame's out of them until then.
        std::function<void()> beforeWriting;
    };

    Painter(Target target, Drawings& drawings, FontBook& fonts);

    // Returns the rectangles that it drew; none if the target already shows this frame.
    std::vector<SDL_Rect> Paint(const DrawList& frame, Vec2 canvasSize);
    // The next frame is drawn whole.
    void Invalidate() { shownCanvas = Vec2(0); }
    // Whether the last frame showed everything, with no rough stand-in: a picture that is changing size, or whose
    // exact size is being made, may still be stretched.
    bool IsComplete() const { return !ranOutOfTime && !isLeftOut; }
    // Whether nothing is being made for a later frame either, so that the same frame again would draw nothing.
    bool IsAllMade() const { return !ranOutOfTime && inTheMaking.empty() && !foreseen.HasAny(RoomForForeseen()); }
    // If the last frame drawn differed from the one before in nothing but colours and places, how far anything moved
    // and how far a colour stepped: a pulse, a fade or a slow drift, which fewer frames a second show as well.
    std::optional<DamageTracker::Step> LongestStep() const { return longestStep; }
    // Its rasters are made or taken in without counting the time, all but those too large for a frame, which are still
    // made aside: a new screen then shows whole as soon as they are there.
    void TakeTimeForNextFrame() { hasTimeForNext = true; }
    // The window is closing: what the first screens showed so far is kept for the next launch, however soon.
    void Close() { foreseen.End(); }
    // Whether what the last launch showed has been read back, all of it that is still to be taken.
    bool HasReadForeseen() const { return foreseen.HasBegun() && foreseen.IsAllRead(); }

private:
    std::vector<SDL_Rect> PaintFrame(const DrawList& frame, Vec2 canvasSize);
    // Whether to draw nothing this frame, since a picture's rough stand-in is still being made.
    bool WaitsForRough(bool isSameCanvas);
    bool WillWaitForRough() const;
    // Turns the frame's commands into `blits`.
    void ResolveAll(const DrawList& frame, const DrawList& before, bool isSameCanvas);
    // The small pictures that the frame will make at once, made first, side by side.
    void RasteriseSideBySide(const DrawList& frame);
    // The raster that a picture command will most likely show, as `TakeRaster` asks for it; none where it shows
    // nothing.
    std::optional<RasterKey> KeyOf(const DrawCommand& command, const PictureShape& shape) const;
    // Whether the frame will draw nothing, waiting for that picture's rough stand-in.
    bool WillWaitForRoughOf(const RasterKey& key) const;
    // When this frame's raster time is spent, if ever, unless it waits for a rough stand-in.
    std::chrono::steady_clock::time_point RasterDeadline() const;
    PaintedArea Plan(const StillLayers::Piece& piece);
    PaintedArea::Layer LayerOf(const Blit& blit, const SDL_Rect& visible);
    void Draw(const std::vector<PaintedArea>& painted);
    void Resolve(const DrawCommand& command, const PictureShape& shape);
    void Resolve(const DrawCommand& command, const TextShape& shape);
    void ResolveTextLayer(const DrawCommand& command, const TextShape& shape, float outlineWidth, Color color);
    bool ShowsTextLayer(const DrawCommand& command, const TextShape& shape, float outlineWidth, Color color) const;
    static RasterKey TextKeyAt(const TextShape& shape, float outlineWidth, float pixelsPerUnit);
    void WriteTextsSideBySide(const DrawList& frame);
    // Whether any of a text layer could fall within the clip that it is given.
    bool CouldShow(const DrawCommand& command, const TextShape& shape, float outlineWidth) const;
    Blit Place(const DrawCommand& command, const Rect& area, Color color) const;
    // Gives the blit the picture's raster for the size that it is shown at; false while there is none.
    bool TakeRaster(Picture picture, Vec2 area, Blit& blit);
    void AddScenery(const DrawCommand& command, const PictureShape& shape, Picture left, Picture right, Blit base);
    // The raster of that size, or what stands in for it while it is made: `resting` stretched, or a rough one.
    const Raster* RasterOf(Picture picture, Vec2 area, RasterKey key, const RasterKey& resting);
    static RasterKey RoughKeyOf(RasterKey key);
    // The raster at the size that the blit shows the picture, and the one at its resting size.
    std::pair<RasterKey, RasterKey> KeysOf(Picture picture, Vec2 area, const Blit& blit) const;
    // What stands in for a picture too large for one frame, once it is made.
    const Raster* RoughOf(Picture picture, Vec2 area, RasterKey key);
    // Whether a picture of that size is made at once, on the main thread, where the frame has the time for it.
    bool IsQuick(PixelSize pixels) const;
    // Whether a rough one stands in while it is made aside.
    bool NeedsRough(PixelSize pixels) const;
    // A raster that the last launch's first screens showed, read back while the screens before stood.
    const Raster* TakeForeseen(const RasterKey& key);
    // While the screen stands still, as the boot screen does, the foreseen rasters that have room in the cache beside
    // what it shows.
    void TakeForeseenWhileStill();
    std::size_t RoomForForeseen() const;
    // Unless it is being made already.
    void StartAside(Picture picture, Vec2 area, const RasterKey& key);
    void StartAsideNow();
    void LetGoOfWhatLeft(const std::vector<SDL_Rect>& damage);
    void CollectFinishedRasters();
    // Notes a frame that leaves a picture or text out for lack of time.
    bool HasTimeToRasterise();
    bool IsOutOfRasterTime() const;
    bool IsRasterTimeSpent() const;
    // Whether to use the raster of this exact size rather than the resting one.
    bool WantsExact(const RasterKey& exact);

    Target target;
    PixelSize size;
    Drawings& drawings;
    FontBook& fonts;
    TextureCache cache;
    MirrorCache mirrors;
    ResampledLooks looks;
    DamageTracker damageTracker;
    std::optional<StillLayers> stillLayers;  // with a surface only

    Letterbox box;
    std::vector<Blit> blits;
    ResolvedCommands resolved;
    std::vector<char> reused;             // of this frame's commands, those that take the last frame's blits again
    std::uint64_t dropsWhenResolved = 0;  // the cache's, at the end of the last frame resolved
    bool isCompared = false;              // the last frame resolved
    DrawList shownFrame;
    Vec2 shownCanvas{0};
    std::map<RasterKey, int> askedBefore;  // for how many frames in a row each exact size was wanted
    std::map<RasterKey, int> askedNow;
    std::map<RasterKey, std::future<ScannedSurface>> inTheMaking;
    // Of those, the ones that this frame asked for, to be started once it has found every raster that it shows.
    struct Aside {
        Picture picture;
        Vec2 area;
        RasterKey key;
    };
    std::vector<Aside> toStart;
    std::set<RasterKey> askedAside;  // of those, the ones that this frame asked for
    std::chrono::steady_clock::time_point frameStart;
    std::chrono::steady_clock::duration lastDrawing{};
    bool hasRasterised = false;  // this frame
    bool hasTimeForNext = false;
    bool hasAllTheTime = false;  // this frame
    bool ranOutOfTime = false;
    bool isLeftOut = false;  // a picture, or its sharp raster, in this frame
    // Whether this frame lacks the rough stand-in of a picture, and for how many frames in a row one was lacking.
    bool isRoughMissing = false;
    int framesWaitingForRough = 0;
    std::optional<DamageTracker::Step> longestStep;
    BandThreads bandThreads;
    // Last, so that its reads are dropped before anything that they could be taken into.
    ForeseenRasters foreseen;
    std::size_t shownBytes = 0;     // of the rasters that the last frame drawn showed, while foreseen ones are left
    std::size_t foreseenBytes = 0;  // taken in while the screen stood still
};

}  // namespace frelbix
