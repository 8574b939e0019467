#include "platform/desktop/painter.h"

#include <glm/common.hpp>
#include <utility>

#include "platform/desktop/drawings.h"
#include "platform/desktop/font_book.h"
#include "platform/desktop/lines_side_by_side.h"
#include "platform/desktop/plain_blit.h"
#include "platform/desktop/rect_tests.h"
#include "platform/desktop/rounding.h"
#include "platform/desktop/window_fill.h"

namespace frelbix {
namespace {

constexpr SDL_Color kBarColor{18, 22, 54, 255};
// A slow pulse holds one size for a few frames, and is not worth a raster for each.
constexpr int kFramesToCountAsStill = 5;
constexpr int kLargestRaster = 8192;
constexpr int kMostPixelsInAFrame = 700 * 700;
constexpr float kRoughPixels = 320 * 320;
// A rough stand-in takes a few milliseconds on another thread, which the last screen waits for, but not for long.
constexpr int kMostFramesWaitingForRough = 3;
// With the step, the drawing and the one raster that runs over, a frame that rasterises still fits in 16.7 ms.
constexpr std::chrono::milliseconds kRasterTimePerFrame{6};
// Rasterising and drawing together. A burst takes that long to draw for several frames in a row, and those frames leave
// all but one of their rasters to the next ones, or to the threads.
constexpr std::chrono::milliseconds kPaintingTimePerFrame{12};
// Bands of about the same cost, several for each thread, so that the others take over the share of one that the machine
// keeps waiting.
constexpr int kBands = 24;

PixelSize Rounded(Vec2 size) {
    return {std::clamp(RoundToPixel(size.x), 1, kLargestRaster), std::clamp(RoundToPixel(size.y), 1, kLargestRaster)};
}

SDL_Color ToBytes(Color color) {
    const auto byte = [](float channel) {
        return static_cast<Uint8>(RoundToPixel(std::clamp(channel, 0.0f, 1.0f) * 255));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

void Use(const Raster& raster, Blit& blit) {
    blit.texture = raster.texture.get();
    blit.pixels = raster.pixels;
    blit.textureSerial = raster.serial;
    blit.source = {0, 0, raster.size.width, raster.size.height};
    blit.rows = raster.rows;
    if (raster.opaque && blit.color.a == 255 && blit.angle == 0 && blit.blend == SDL_BLENDMODE_BLEND) {
        blit.blend = SDL_BLENDMODE_NONE;
    }
}

bool Hides(const Blit& blit, const SDL_Rect& area) {
    const SDL_Rect bounds = blit.Bounds();
    SDL_Rect covered{};
    return blit.blend == SDL_BLENDMODE_NONE && SDL_IntersectRect(&bounds, &area, &covered) &&
           SDL_RectEquals(&covered, &area);
}

// Each raster once, however many blits show it.
std::size_t BytesShown(const std::vector<Blit>& blits) {
    std::set<std::uint64_t> serials;
    std::size_t bytes = 0;
    for (const Blit& blit : blits) {
        if (serials.insert(blit.textureSerial).second)
            bytes += ForeseenRasters::BytesOf({blit.source.w, blit.source.h});
    }
    return bytes;
}

Color OutlineColor(const DrawCommand& command, const TextShape& shape) {
    return shape.outlineColor * kWhite.WithAlpha(command.color.a);
}

bool IsVisible(const Blit& blit) {
    const SDL_Rect bounds = blit.Bounds();
    return blit.color.a > 0 && !SDL_RectEmpty(&bounds);
}

}  // namespace

Painter::Painter(Target target, Drawings& drawings, FontBook& fonts)
    : target(target),
      drawings(drawings),
      fonts(fonts),
      cache(target.renderer, TextureCache::kBudgetBytes, target.surface),
      mirrors(target.surface),
      foreseen(drawings) {
    SDL_GetRendererOutputSize(target.renderer, &size.width, &size.height);
    if (target.surface && StillLayers::Suits(*target.surface)) stillLayers.emplace(*target.surface);
    // The threads come up as they are first asked for, and the last of them could come 2 ms late to a new screen's
    // texts; asked now, they wait for it from the first frame on.
    if (!target.sharpAtOnce) bandThreads.Run(2, [](int) {});
}

// What the last launch showed is read after what the first frame asked for itself, which it needs first.
std::vector<SDL_Rect> Painter::Paint(const DrawList& frame, Vec2 canvasSize) {
    std::vector<SDL_Rect> drawn = PaintFrame(frame, canvasSize);
    if (!foreseen.HasBegun()) {
        foreseen.Begin(size, Rounded(canvasSize), [&](const KeptRasters::Shown& shown) -> std::optional<RasterKey> {
            RasterKey key{Picture(shown.picture).Index(), Rounded(shown.area), shown.pixels};
            if (inTheMaking.contains(key) || cache.Find(key)) return std::nullopt;
            return key;
        });
    }
    foreseen.Tick();
    return drawn;
}

std::vector<SDL_Rect> Painter::PaintFrame(const DrawList& frame, Vec2 canvasSize) {
    const bool isSameCanvas = std::exchange(shownCanvas, canvasSize) == canvasSize;
    const bool isFinal = !std::exchange(ranOutOfTime, false) && askedNow.empty() && inTheMaking.empty();
    longestStep.reset();
    if (isSameCanvas && isFinal && frame == shownFrame) {
        cache.StandStill();
        if (stillLayers) stillLayers->StandStill();
        TakeForeseenWhileStill();
        return {};
    }
    frameStart = std::chrono::steady_clock::now();
    hasRasterised = false;
    hasAllTheTime = std::exchange(hasTimeForNext, false);
    isLeftOut = false;
    const DrawList before = std::exchange(shownFrame, frame);

    box = Letterbox(canvasSize, size);
    cache.BeginFrame();
    mirrors.BeginFrame();
    looks.BeginFrame();
    isRoughMissing = false;
    CollectFinishedRasters();
    askedBefore = std::exchange(askedNow, {});
    const bool hasMarks = std::exchange(isCompared, false);
    if (hasAllTheTime) WriteTextsSideBySide(frame);
    ResolveAll(frame, before, isSameCanvas);
    StartAsideNow();
    if (WaitsForRough(isSameCanvas)) return {};
    // Only the room for foreseen rasters goes by it, and once they are all taken, none comes again.
    if (!foreseen.HasBegun() || foreseen.HasAnyLeft()) shownBytes = BytesShown(blits);

    // The tracker's marks are the last frame's only if it was compared.
    std::vector<SDL_Rect> damage =
        damageTracker.Compare(blits, hasMarks ? resolved.Sources() : std::span<const std::uint32_t>{});
    isCompared = true;
    ClipDamage(damage, size);
    if (isSameCanvas) longestStep = damageTracker.LongestStep();
    if (!isSameCanvas || (!target.surface && !damage.empty())) damage = {{0, 0, size.width, size.height}};
    LetGoOfWhatLeft(damage);
    // The tracker has worked out the fingerprints already, or taken them with the blits from the last frame.
    if (stillLayers)
        stillLayers->Prepare(blits, damageTracker.Fingerprints(), damage, box.pixels, !inTheMaking.empty());
    const auto drawingStart = std::chrono::steady_clock::now();
    std::vector<PaintedArea> painted;
    for (const SDL_Rect& area : damage) {
        if (!stillLayers) {
            painted.push_back(Plan({.area = area}));
            continue;
        }
        for (const StillLayers::Piece& piece : stillLayers->Split(area)) painted.push_back(Plan(piece));
    }
    looks.MakeNew(bandThreads);
    // Everything before reads the screen at most, so X's copy of the last frame runs on beside it.
    if (!damage.empty() && target.beforeWriting) target.beforeWriting();
    Draw(painted);
    SDL_RenderFlush(target.renderer);
    lastDrawing = std::chrono::steady_clock::now() - drawingStart;
    if (stillLayers) stillLayers->Finish();
    return damage;
}

// A command equal to the last frame's at the same place takes its blits again, where all that it found then still
// stands; the rest are resolved afresh.
void Painter::ResolveAll(const DrawList& frame, const DrawList& before, bool isSameCanvas) {
    resolved.BeginFrame(blits, isSameCanvas && cache.Drops() == dropsWhenResolved);
    reused.assign(frame.size(), false);
    for (std::size_t i = 0; i < frame.size() && i < before.size(); ++i) {
        reused[i] = resolved.CanReuse(i) && frame[i] == before[i];
    }
    RasteriseSideBySide(frame);
    for (std::size_t i = 0; i < frame.size(); ++i) {
        const DrawCommand& command = frame[i];
        if (reused[i]) {
            for (const Raster* raster : resolved.Reuse(i, blits)) cache.Use(*raster);
            continue;
        }
        resolved.Begin(blits);
        std::visit([&](const auto& shape) { Resolve(command, shape); }, command.shape);
        resolved.End(blits);
    }
    dropsWhenResolved = cache.Drops();
}

// A new screen's few small pictures take 1 to 3 ms each, which one after another on the main thread filled its first
// frame's raster time and more. Those that the frame would make at once are made first, the main thread and the
// threads that help it draw each taking the next whenever it is free, within the same raster time; any left are then
// left to the frame as before. Only a guess at what the frame will ask for: one that it does not show stays in the
// cache unused, one missed is made by the frame itself. A frame that will wait for a rough stand-in makes none, as it
// leaves even the small ones to the threads that work aside.
void Painter::RasteriseSideBySide(const DrawList& frame) {
    std::vector<RasterKey> keys;
    std::vector<std::function<ScannedSurface()>> jobs;
    for (std::size_t i = 0; i < frame.size(); ++i) {
        const auto* const shape = std::get_if<PictureShape>(&frame[i].shape);
        if (reused[i] || !shape || !shape->picture) continue;
        const std::optional<RasterKey> key = KeyOf(frame[i], *shape);
        if (!key || cache.Holds(*key) || foreseen.IsReady(*key)) continue;
        if (WillWaitForRoughOf(*key)) return;
        if (inTheMaking.contains(*key)) continue;
        if (!IsQuick(key->pixels) || std::ranges::find(keys, *key) != keys.end()) continue;
        jobs.push_back(drawings.RasteriseWithin(shape->picture, shape->area.Size(), key->pixels));
        keys.push_back(*key);
    }
    // One alone is made by the frame, rather than wake the threads for it.
    if (jobs.size() < 2) return;

    std::vector<std::optional<ScannedSurface>> made(jobs.size());
    const auto deadline = target.sharpAtOnce ? std::chrono::steady_clock::time_point::max() : RasterDeadline();
    bandThreads.Run(static_cast<int>(jobs.size()), [&](int job) {
        if (job == 0 || std::chrono::steady_clock::now() <= deadline) made[job] = jobs[job]();
    });
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (made[i]) cache.Add(std::move(keys[i]), std::move(*made[i]));
    }
    hasRasterised = true;
}

// A picture shown at another size than its resting one is shown from its raster at the resting size, as `WantsExact`
// decides, until it has been shown at one size for long enough or has a raster of that size; and then, if it is too
// large to make at once, while that is made aside.
std::optional<RasterKey> Painter::KeyOf(const DrawCommand& command, const PictureShape& shape) const {
    const Blit blit = Place(command, shape.area, command.color);
    if (!IsVisible(blit)) return std::nullopt;
    const auto [key, resting] = KeysOf(shape.picture, shape.area.Size(), blit);
    if (target.sharpAtOnce || cache.Holds(key)) return key;
    const auto before = askedBefore.find(key);
    const bool wantsExact = before != askedBefore.end() && before->second + 1 >= kFramesToCountAsStill;
    return wantsExact && (IsQuick(key.pixels) || !cache.Holds(resting)) ? key : resting;
}

// As `RasterOf` finds it: too large to make in a frame, neither held nor read back, and with no rough one yet.
bool Painter::WillWaitForRoughOf(const RasterKey& key) const {
    return NeedsRough(key.pixels) && !cache.Holds(RoughKeyOf(key)) &&
           framesWaitingForRough < kMostFramesWaitingForRough;
}

std::chrono::steady_clock::time_point Painter::RasterDeadline() const {
    if (hasAllTheTime) return std::chrono::steady_clock::time_point::max();
    return frameStart +
           std::min<std::chrono::steady_clock::duration>(kRasterTimePerFrame, kPaintingTimePerFrame - lastDrawing);
}

// Meanwhile the window keeps showing the screen before, unless it has lost its pixels. Once it has waited long enough,
// the frames go on without it until it is there, rather than wait again by turns.
bool Painter::WaitsForRough(bool isSameCanvas) {
    const bool waits = WillWaitForRough();
    framesWaitingForRough = isRoughMissing ? framesWaitingForRough + 1 : 0;
    if (!waits) return false;
    ranOutOfTime = true;
    if (!isSameCanvas) Invalidate();
    return true;
}

bool Painter::WillWaitForRough() const {
    return isRoughMissing && framesWaitingForRough < kMostFramesWaitingForRough;
}

PaintedArea Painter::Plan(const StillLayers::Piece& piece) {
    PaintedArea painted{.area = piece.area, .isGiven = piece.given > 0};
    if (!painted.isGiven && (blits.empty() || !Hides(blits.front(), piece.area))) painted.ground = kBarColor;
    for (std::size_t i = piece.given; i <= blits.size(); ++i) {
        if (piece.take > 0 && i == piece.take) painted.take = painted.layers.size();
        const SDL_Rect bounds = i < blits.size() ? blits[i].Bounds() : SDL_Rect{};
        const SDL_Rect visible = Intersection(bounds, piece.area);
        if (SDL_RectEmpty(&visible)) continue;
        const PaintedArea::Layer& layer = painted.layers.emplace_back(LayerOf(blits[i], visible));
        painted.needsRenderer |= layer.way == PaintedArea::Way::Renderer;
        painted.cost += std::int64_t{visible.w} * visible.h * PaintedArea::CostOf(layer.way);
    }
    LeaveOutHidden(painted);
    return painted;
}

PaintedArea::Layer Painter::LayerOf(const Blit& blit, const SDL_Rect& visible) {
    using Way = PaintedArea::Way;
    const SDL_Surface* const surface = target.surface;
    if (surface && IsWorthResampling(blit, *surface)) {
        const Look* const look = looks.LookFor(blit);
        return {&blit, visible, look ? Way::Look : Way::Resample, look ? TexturePixels{} : PixelsOf(blit), look};
    }
    if (surface && IsPlain(blit, *surface)) return {&blit, visible, Way::Plain, PixelsOf(blit)};
    if (surface && IsCopy(blit, *surface)) return {&blit, visible, Way::Copy, PixelsOf(blit)};
    return {&blit, visible, Way::Renderer};
}

// A heavy frame is drawn in bands of rows on several threads, which then need the renderer for nothing.
void Painter::Draw(const std::vector<PaintedArea>& painted) {
    const auto needsRenderer = [](const PaintedArea& area) { return area.needsRenderer; };
    StillLayers* const still = stillLayers ? &*stillLayers : nullptr;
    if (!target.surface || !IsWorthBands(painted, longestStep, box.scale) ||
        std::ranges::any_of(painted, needsRenderer)) {
        for (const PaintedArea& area : painted) {
            DrawRows(area, target.surface, still, target.renderer, area.area.y, area.area.y + area.area.h);
        }
    } else {
        SDL_RenderFlush(target.renderer);
        const std::vector<int> tops = EvenBands(painted, size.height, kBands);
        bandThreads.Run(static_cast<int>(tops.size()) - 1, [&](int band) {
            for (const PaintedArea& area : painted) {
                const int top = std::max(area.area.y, tops[band]);
                const int bottom = std::min(area.area.y + area.area.h, tops[band + 1]);
                if (top < bottom) DrawRows(area, target.surface, still, nullptr, top, bottom);
            }
        });
    }
    for (const PaintedArea& area : painted) {
        if (area.take) still->CountTaken(area.area);
    }
}

Blit Painter::Place(const DrawCommand& command, const Rect& area, Color color) const {
    const Placement& placement = command.placement;
    const Vec2 extent = area.Size() * glm::abs(placement.scale) * box.scale;
    const Vec2 corner = box.ToPixels(placement.Apply(area.Center())) - extent / 2.0f;

    Blit blit{
        .target = {RoundToPixel(corner.x), RoundToPixel(corner.y), RoundToPixel(extent.x), RoundToPixel(extent.y)},
        .angle = -std::remainder(placement.rotation, 360.0f) + 0.0f,
        .flip = SDL_RendererFlip((placement.scale.x < 0 ? SDL_FLIP_HORIZONTAL : 0) |
                                 (placement.scale.y < 0 ? SDL_FLIP_VERTICAL : 0)),
        .color = ToBytes(color),
        .clip = box.pixels};
    if (command.clip) {
        const Vec2 from = box.ToPixels({command.clip->min.x, command.clip->max.y});
        const Vec2 to = box.ToPixels({command.clip->max.x, command.clip->min.y});
        const SDL_Rect clip{RoundToPixel(from.x), RoundToPixel(from.y), RoundToPixel(to.x - from.x),
                            RoundToPixel(to.y - from.y)};
        if (!SDL_IntersectRect(&clip, &box.pixels, &blit.clip)) blit.clip = {};
    }
    return blit;
}

// A picture as large as the background takes several frames' time, so a rough one stands in while it is being made.
// One that finds this frame's time spent is made aside too, rather than wait for a frame with time to spare: a new
// screen is then complete as soon as its texts are written. So is any larger than a block, since one of those alone
// can take a frame's time: it shows a frame or two later instead. A frame that will draw nothing, since it waits for a
// rough one, leaves even the small ones to the threads, which make them side by side while this one writes the texts.
const Raster* Painter::RasterOf(Picture picture, Vec2 area, RasterKey key, const RasterKey& resting) {
    // Found or not, as one that the next launch will want again.
    foreseen.Note(picture, area, key);
    if (const Raster* raster = cache.Find(key)) {
        resolved.Found(*raster);
        return raster;
    }
    resolved.Unsure();
    if (const Raster* raster = TakeForeseen(key)) return raster;
    if (IsQuick(key.pixels) && !inTheMaking.contains(key) && !WillWaitForRough() && HasTimeToRasterise()) {
        hasRasterised = true;
        return cache.Add(key, drawings.Rasterise(picture, area, key.pixels));
    }
    // While its exact size is made aside, the resting one stands in, stretched, as it did while the size changed,
    // rather than the picture vanishing for a frame or two.
    if (const Raster* standIn = key != resting ? cache.Find(resting) : nullptr) {
        StartAside(picture, area, key);
        return standIn;
    }
    // The rough one first, so that the threads take it up before the rest of the screen.
    const Raster* const rough = NeedsRough(key.pixels) ? RoughOf(picture, area, key) : nullptr;
    StartAside(picture, area, key);
    isLeftOut = true;
    return rough;
}

bool Painter::IsQuick(PixelSize pixels) const {
    return target.sharpAtOnce || TextureCache::IsMadeAtOnce(pixels);
}

bool Painter::NeedsRough(PixelSize pixels) const {
    return !target.sharpAtOnce && pixels.width * pixels.height > kMostPixelsInAFrame;
}

RasterKey Painter::RoughKeyOf(RasterKey key) {
    const Vec2 pixels(key.pixels.width, key.pixels.height);
    key.pixels = Rounded(pixels * std::sqrt(kRoughPixels / (pixels.x * pixels.y)));
    return key;
}

// Even a rough background takes as long as the rest of a frame's work, so it too is made aside, and the screen before
// stays a frame or two longer rather than show the new one without it.
const Raster* Painter::RoughOf(Picture picture, Vec2 area, RasterKey key) {
    key = RoughKeyOf(std::move(key));
    if (const Raster* raster = cache.Find(key)) return raster;
    StartAside(picture, area, key);
    isRoughMissing = true;
    return nullptr;
}

// Within the frame's raster time, as one made at once: it costs only its texture. One so large that a rough one would
// stand in for it is taken whatever the time: the rough would cost more, and hold the screen back a frame or two.
const Raster* Painter::TakeForeseen(const RasterKey& key) {
    if (inTheMaking.contains(key) || !foreseen.IsReady(key)) return nullptr;
    if (!HasTimeToRasterise() && !NeedsRough(key.pixels)) return nullptr;
    hasRasterised = true;
    return cache.Add(key, foreseen.Take(key).get());
}

// Each within the raster time of a frame; none that would push what is shown out of the cache.
void Painter::TakeForeseenWhileStill() {
    frameStart = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - frameStart < kRasterTimePerFrame) {
        auto next = foreseen.NextReady(RoomForForeseen());
        if (!next) return;
        foreseenBytes += ForeseenRasters::BytesOf(next->first.pixels);
        cache.Add(std::move(next->first), std::move(next->second));
    }
}

std::size_t Painter::RoomForForeseen() const {
    const std::size_t held = shownBytes + foreseenBytes;
    return held < foreseen.Room() ? foreseen.Room() - held : 0;
}

// One that is foreseen is being read already. The others start once the whole frame is resolved, when it is known which
// rasters it shows, but for those of the first screen after the boot's, which is given the time to write every text
// meanwhile, and is complete only once they are there.
void Painter::StartAside(Picture picture, Vec2 area, const RasterKey& key) {
    askedAside.insert(key);
    if (inTheMaking.contains(key)) return;
    cache.Reserve(key);
    std::future<ScannedSurface> read = foreseen.Take(key);
    if (!read.valid() && hasAllTheTime) read = drawings.RasteriseAside(picture, area, key.pixels);
    if (!read.valid()) toStart.push_back({picture, area, key});
    inTheMaking[key] = std::move(read);
}

// A new screen's large pictures are drawn in surfaces of their own as soon as they start, so the last screen's, which
// this frame no longer shows, leave first rather than a frame later: the two screens' are never held together.
void Painter::StartAsideNow() {
    const auto isLarge = [](const Aside& aside) { return !TextureCache::IsMadeAtOnce(aside.key.pixels); };
    if (std::ranges::any_of(toStart, isLarge)) cache.DropLargeUnshown();
    for (const Aside& aside : std::exchange(toStart, {})) {
        inTheMaking[aside.key] = drawings.RasteriseAside(aside.picture, aside.area, aside.key.pixels);
    }
}

// A frame that draws the whole window, as when a popup and its shade have gone, may take all of the kept layers beside
// what it shows, so the popup's large pictures, which it no longer shows, leave first rather than with the next frame.
void Painter::LetGoOfWhatLeft(const std::vector<SDL_Rect>& damage) {
    const SDL_Rect window{0, 0, size.width, size.height};
    if (damage.size() == 1 && SDL_RectEquals(&damage.front(), &window)) cache.DropLargeUnshown();
}

// When a whole screen is new, the rest of it appears a frame later rather than holding this one up. The time that the
// last frame took to draw is kept for drawing this one, but every frame makes one raster, so that a text still appears
// in a long burst.
bool Painter::HasTimeToRasterise() {
    ranOutOfTime |= IsOutOfRasterTime();
    return !ranOutOfTime;
}

bool Painter::IsOutOfRasterTime() const {
    return !target.sharpAtOnce && hasRasterised && IsRasterTimeSpent();
}

// A frame that waits for a rough stand-in draws nothing, so its rasters may take all of the painting's time.
bool Painter::IsRasterTimeSpent() const {
    if (hasAllTheTime) return false;
    const auto now = std::chrono::steady_clock::now();
    return WillWaitForRough() ? now - frameStart > kPaintingTimePerFrame : now > RasterDeadline();
}

// One that the last frame no longer asked for, such as a popup's panel at a size that it only passed through, would
// only push rasters that are still wanted out of the cache. Handing a raster larger than a block to the renderer takes
// a few milliseconds, and up to a dozen on a busy machine, so a frame takes in more than one of those only while its
// raster time lasts, and the others show a frame later. One a frame held a new screen back by a frame a picture.
void Painter::CollectFinishedRasters() {
    const std::set<RasterKey> asked = std::exchange(askedAside, {});
    bool hasTakenLarge = false;
    for (auto entry = inTheMaking.begin(); entry != inTheMaking.end();) {
        const bool isAsked = asked.contains(entry->first);
        const bool isLarge = !TextureCache::IsMadeAtOnce(entry->first.pixels);
        const bool isDue = !(isAsked && isLarge && hasTakenLarge && IsRasterTimeSpent()) &&
                           entry->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        if (isDue && isAsked) cache.Add(entry->first, entry->second.get());
        if (isDue && !isAsked) cache.Release(entry->first);
        hasTakenLarge |= isDue && isAsked && isLarge;
        entry = isDue ? inTheMaking.erase(entry) : std::next(entry);
    }
}

bool Painter::WantsExact(const RasterKey& exact) {
    if (target.sharpAtOnce || cache.Find(exact)) return true;
    resolved.Unsure();
    const auto before = askedBefore.find(exact);
    const int frames = before == askedBefore.end() ? 1 : before->second + 1;
    askedNow[exact] = frames;
    // Without the time, the raster at its resting size stands in, stretched, as it did while the size changed: the
    // frame still shows everything, and the exact one comes in a frame that has time for it.
    return frames >= kFramesToCountAsStill && !IsOutOfRasterTime();
}

void Painter::Resolve(const DrawCommand& command, const PictureShape& shape) {
    Blit blit = Place(command, shape.area, command.color);
    if (!IsVisible(blit)) return;
    if (shape.additive) blit.blend = SDL_BLENDMODE_ADD;

    if (shape.picture && !TakeRaster(shape.picture, shape.area.Size(), blit)) return;
    blit.source.w = RoundToPixel(float(blit.source.w) * shape.fill);
    blit.target.w = RoundToPixel(float(blit.target.w) * shape.fill);
    const bool hasRoomBeside = box.pixels.x > 0 || box.pixels.x + box.pixels.w < size.width;
    const auto beside =
        shape.fillsWindow && shape.picture && hasRoomBeside ? drawings.BesideOf(shape.picture) : std::nullopt;
    // The mirrored copies' twins keep marks of their own frame by frame.
    if (shape.fillsWindow) resolved.Unsure();
    if (beside) {
        AddScenery(command, shape, beside->left, beside->right, blit);
    } else if (shape.fillsWindow) {
        MirrorCache* const ownMirrors = target.surface ? &mirrors : nullptr;
        AddFillingWindow(blit, {0, 0, size.width, size.height}, ownMirrors, target.renderer, blits);
    } else {
        blits.push_back(blit);
    }
}

std::pair<RasterKey, RasterKey> Painter::KeysOf(Picture picture, Vec2 area, const Blit& blit) const {
    RasterKey exact{picture.Index(), Rounded(area), Rounded(Vec2(blit.target.w, blit.target.h))};
    RasterKey resting{exact.picture, exact.area, Rounded(area * box.scale)};
    return {std::move(exact), std::move(resting)};
}

bool Painter::TakeRaster(Picture picture, Vec2 area, Blit& blit) {
    auto [key, resting] = KeysOf(picture, area, blit);
    if (key.pixels != resting.pixels && !WantsExact(key)) key.pixels = resting.pixels;
    const Raster* raster = RasterOf(picture, area, key, resting);
    if (!raster || !raster->HasPicture()) return false;
    Use(*raster, blit);
    return true;
}

// A backdrop with scenery of its own beside it shows that in the room on its left and right rather than mirrored copies
// of itself, which would show its sun and windmills twice. Beyond the scenery, on a window wider still, the scenery's
// outermost column runs on: sky, hills and ground, and nothing more. Any sliver left above or below, by rounding, shows
// mirrored rows as before.
void Painter::AddScenery(const DrawCommand& command, const PictureShape& shape, Picture left, Picture right,
                         Blit base) {
    MirrorCache* const ownMirrors = target.surface ? &mirrors : nullptr;
    const SDL_Rect window{0, 0, size.width, size.height};
    AddFillingWindow(base, {base.target.x, 0, base.target.w, size.height}, ownMirrors, target.renderer, blits);
    const Vec2 backdrop = drawings.SizeOf(shape.picture);
    if (backdrop.y <= 0) return;
    const float unitsPerDrawn = shape.area.Size().y / backdrop.y;
    for (const bool isLeft : {true, false}) {
        const Picture scenery = isLeft ? left : right;
        const float width = drawings.SizeOf(scenery).x * unitsPerDrawn;
        if (width <= 0) continue;
        const Rect& area = shape.area;
        const Rect room = isLeft ? Rect{{area.min.x - width, area.min.y}, {area.min.x, area.max.y}}
                                 : Rect{{area.max.x, area.min.y}, {area.max.x + width, area.max.y}};
        Blit side = Place(command, room, command.color);
        side.clip = window;
        if (!IsVisible(side) || !TakeRaster(scenery, room.Size(), side)) continue;
        AddFillingWindow(side, {side.target.x, 0, side.target.w, size.height}, ownMirrors, target.renderer, blits);

        const int beyond = isLeft ? side.target.x : size.width - (side.target.x + side.target.w);
        if (beyond <= 0) continue;
        Blit edge = side;
        edge.source = {isLeft ? 0 : side.source.w - 1, 0, 1, side.source.h};
        edge.target = {isLeft ? 0 : size.width - beyond, 0, beyond, size.height};
        edge.rows = {};
        blits.push_back(edge);
    }
}

void Painter::Resolve(const DrawCommand& command, const TextShape& shape) {
    if (shape.outlineWidth > 0) ResolveTextLayer(command, shape, shape.outlineWidth, OutlineColor(command, shape));
    ResolveTextLayer(command, shape, 0, command.color);
}

// A line's raster lies within two ems of its baseline and of its start, and no character, of however many bytes, is two
// ems wide. One wholly outside its clip, such as the number of a level button scrolled out of the list, is not written:
// its raster would take a frame's time and memory for nothing. One beyond the window's edge is written all the same,
// as it may be sliding in.
bool Painter::CouldShow(const DrawCommand& command, const TextShape& shape, float outlineWidth) const {
    if (!command.clip) return true;
    const float margin = 2 * shape.size + outlineWidth;
    const float length = 2 * shape.size * static_cast<float>(shape.text.size());
    const Vec2 origin = shape.origin;
    const Rect reach{{origin.x - margin, origin.y - margin}, {origin.x + length + margin, origin.y + margin}};
    return IsVisible(Place(command, reach, kWhite));
}

bool Painter::ShowsTextLayer(const DrawCommand& command, const TextShape& shape, float outlineWidth,
                             Color color) const {
    const float scale = std::abs(command.placement.scale.x);
    return scale * shape.size * box.scale >= 1 && color.a > 0 && CouldShow(command, shape, outlineWidth);
}

RasterKey Painter::TextKeyAt(const TextShape& shape, float outlineWidth, float pixelsPerUnit) {
    const int outline = outlineWidth > 0 ? std::max(1, RoundToPixel(outlineWidth * pixelsPerUnit)) : 0;
    const PixelSize pixels{std::max(1, RoundToPixel(shape.size * pixelsPerUnit * FontBook::kStepsPerPixel)), outline};
    return RasterKey{.pixels = pixels, .font = static_cast<int>(shape.font), .text = shape.text};
}

void Painter::ResolveTextLayer(const DrawCommand& command, const TextShape& shape, float outlineWidth, Color color) {
    if (!ShowsTextLayer(command, shape, outlineWidth, color)) return;
    const Vec2 scale = glm::abs(command.placement.scale);
    const auto keyAt = [&](float pixelsPerUnit) { return TextKeyAt(shape, outlineWidth, pixelsPerUnit); };

    float pixelsPerUnit = scale.x * box.scale;
    if (keyAt(pixelsPerUnit) != keyAt(box.scale) && !WantsExact(keyAt(pixelsPerUnit))) pixelsPerUnit = box.scale;
    const RasterKey key = keyAt(pixelsPerUnit);
    const Raster* raster = cache.Find(key);
    if (raster) {
        resolved.Found(*raster);
    } else {
        resolved.Unsure();
    }
    if (!raster && HasTimeToRasterise()) {
        hasRasterised = true;
        FontBook::Line line = fonts.Render(shape.text, shape.font, key.pixels.width, key.pixels.height);
        raster = cache.Add(key, std::move(line.surface), line.origin);
    }
    if (!raster || !raster->HasPicture()) return;

    const Vec2 topLeft = shape.origin + Vec2(-raster->origin.x, raster->origin.y) / pixelsPerUnit;
    const Vec2 extent = Vec2(raster->size.width, raster->size.height) / pixelsPerUnit;
    Blit blit = Place(command, {{topLeft.x, topLeft.y - extent.y}, {topLeft.x + extent.x, topLeft.y}}, color);
    Use(*raster, blit);
    if (IsVisible(blit)) blits.push_back(blit);
}

// The texts that a new screen shows at their resting sizes are written first, side by side, rather than one after
// another as the frame comes to them; one whose size is changing is left to the frame, which decides which size it
// shows.
void Painter::WriteTextsSideBySide(const DrawList& frame) {
    std::vector<RasterKey> keys;
    std::vector<LineRequest> requests;
    std::set<RasterKey> asked;
    for (const DrawCommand& command : frame) {
        const auto* const shape = std::get_if<TextShape>(&command.shape);
        if (!shape) continue;
        const auto ask = [&](float outlineWidth, Color color) {
            if (!ShowsTextLayer(command, *shape, outlineWidth, color)) return;
            const RasterKey key = TextKeyAt(*shape, outlineWidth, box.scale);
            const float pixelsPerUnit = std::abs(command.placement.scale.x) * box.scale;
            if (TextKeyAt(*shape, outlineWidth, pixelsPerUnit) != key || cache.Find(key)) return;
            if (!asked.insert(key).second) return;
            keys.push_back(key);
            requests.push_back({shape->text, shape->font, key.pixels.width, key.pixels.height});
        };
        if (shape->outlineWidth > 0) ask(shape->outlineWidth, OutlineColor(command, *shape));
        ask(0, command.color);
    }
    if (requests.empty()) return;

    std::vector<ScannedSurface> scanned(requests.size());
    std::vector<Vec2> origins(requests.size());
    const auto run = [&](int bands, const std::function<void(int)>& job) { bandThreads.Run(bands, job); };
    WriteSideBySide(fonts, requests, run, [&](std::size_t i, FontBook::Line line) {
        origins[i] = line.origin;
        scanned[i] = Scan(std::move(line.surface));
    });
    for (std::size_t i = 0; i < keys.size(); ++i) cache.Add(std::move(keys[i]), std::move(scanned[i]), origins[i]);
    hasRasterised = true;
}

}  // namespace frelbix
