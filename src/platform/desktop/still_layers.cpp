#include "platform/desktop/still_layers.h"

#include <sys/mman.h>

#include <algorithm>

#include "platform/desktop/rect_tests.h"

namespace frelbix {
namespace {

// Blits more than the picture holds; fewer are not worth drawing the bands again.
constexpr std::size_t kWorthTakingAgain = 16;

// Both are in the screen's format. The area lies `shift` columns further right in `to` than in `from`.
void Copy(const SDL_Surface& from, SDL_Surface& to, const SDL_Rect& area, int shift) {
    for (int y = area.y; y < area.y + area.h; ++y) {
        const auto* const source = static_cast<const std::uint8_t*>(from.pixels) + y * from.pitch + area.x * 4;
        std::copy_n(source, area.w * 4, static_cast<std::uint8_t*>(to.pixels) + y * to.pitch + (area.x + shift) * 4);
    }
}

std::size_t CommonStart(const std::vector<std::uint64_t>& a, const std::vector<std::uint64_t>& b) {
    return static_cast<std::size_t>(std::ranges::mismatch(a, b).in1 - a.begin());
}

// How many blits lie under the topmost one that replaces every pixel of the kept columns, such as a screen's opaque
// backdrop over the last screen's; none if no blit does.
std::size_t HiddenUnder(const std::vector<Blit>& frame, const SDL_Rect& kept) {
    for (std::size_t i = frame.size(); i-- > 0;) {
        // Most blits are blended, and their bounds need not be worked out.
        if (frame[i].blend == SDL_BLENDMODE_NONE && LiesWithin(kept, frame[i].Bounds())) return i;
    }
    return 0;
}

}  // namespace

StillLayers::StillLayers(SDL_Surface& screen) : screen(screen) {}

void StillLayers::Unmap::operator()(std::uint8_t* block) const {
    munmap(block, bytes);
}

bool StillLayers::Suits(const SDL_Surface& screen) {
    return screen.format->BytesPerPixel == 4 && !SDL_MUSTLOCK(&screen);
}

void StillLayers::Prepare(const std::vector<Blit>& frame, std::vector<std::uint64_t> fingerprints,
                          std::vector<SDL_Rect>& damage, const SDL_Rect& canvas, bool isScreenArriving) {
    preparedAt = std::chrono::steady_clock::now();
    KeepOver(canvas);
    if (isResting) Wake();
    if (!picture) return;

    recentCommon[frames++ % kFramesToStandStill] = CommonStart(fingerprints, previous);
    previous = std::move(fingerprints);
    // A blit that changed lets go only of itself and what lies over it.
    if (const std::size_t same = CommonStart(held, previous); same < held.size()) Keep(same);
    // Layers that a later one hides wholly are never seen through it, and taking them would draw them only for that.
    const std::size_t hidden = HiddenUnder(frame, kept);
    if (!held.empty() && held.size() <= hidden) LetGoHidden();

    // What stood still through the last few frames, if that is more than the picture holds, by enough to be worth
    // taking it again.
    const std::size_t quiet = frames < kFramesToStandStill ? 0 : std::ranges::min(recentCommon);
    if (quiet > hidden && quiet >= held.size() + (held.empty() ? 1 : kWorthTakingAgain)) GrowTo(quiet);
    if (held.empty() || isWhole) return;
    if (const int next = NextBandToTake(!isScreenArriving && IsWorthABand(damage)); next < kBands) {
        AddDamage(damage, Band(next));
    }
}

// The first that does not hold what the picture takes; kBands if none may be taken now.
int StillLayers::NextBandToTake(bool mayMakePages) const {
    for (int band = 0; band < kBands; ++band) {
        if (bandHolds[band] != held.size() && (mayMakePages || isBandMade[band])) return band;
    }
    return kBands;
}

bool StillLayers::IsWorthABand(const std::vector<SDL_Rect>& damage) const {
    long long changed = 0;
    for (const SDL_Rect& area : damage) {
        SDL_Rect inside{};
        if (SDL_IntersectRect(&area, &kept, &inside)) changed += static_cast<long long>(inside.w) * inside.h;
    }
    return changed * kChangeWorthABand >= static_cast<long long>(kept.w) * kept.h;
}

// A picture of other columns holds nothing yet. While resting it has no pixels to let go of.
void StillLayers::KeepOver(const SDL_Rect& columns) {
    const SDL_Rect wanted{std::max(columns.x, 0), 0, std::min(columns.x + columns.w, screen.w) - std::max(columns.x, 0),
                          screen.h};
    if (SDL_RectEquals(&wanted, &kept) && (picture || isResting)) return;
    kept = wanted;
    Keep(0);
    isOnScreen = false;
    if (!isResting) NewPicture();
}

// SDL clears every pixel of a surface of its own, which at 3840 x 2139 is 10 MB written before anything is taken. Pages
// mapped from the system come zero, and are made only where a band is taken. They are asked of the system itself:
// calloc gives such pages only while the allocator maps blocks of that size, which it stops doing once it has given
// one back unless the threshold is pinned, and otherwise clears every byte of a block from its heap.
void StillLayers::NewPicture() {
    picture.reset();
    pixels.reset();
    isBandMade = {};
    if (SDL_RectEmpty(&kept)) return;
    const int pitch = kept.w * 4;
    const std::size_t bytes = std::size_t(pitch) * std::size_t(kept.h);
    void* const block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED) return;
    pixels = {static_cast<std::uint8_t*>(block), Unmap{bytes}};
    picture.reset(SDL_CreateRGBSurfaceWithFormatFrom(pixels.get(), kept.w, kept.h, 32, pitch, screen.format->format));
    if (!picture) pixels.reset();
}

// A new screen over the last one, which is about to leave: the pages taken of it go back at once.
void StillLayers::LetGoHidden() {
    Keep(0);
    NewPicture();
}

// The bands keep what they hold, since the start of `held` stays the same.
void StillLayers::GrowTo(std::size_t count) {
    held.assign(previous.begin(), previous.begin() + static_cast<std::ptrdiff_t>(count));
    isWhole = false;
}

// A band that holds no more than the first `count` of `held` still holds the same.
void StillLayers::Keep(std::size_t count) {
    for (std::size_t& holds : bandHolds) holds = holds > count ? 0 : holds;
    held.resize(count);
    isWhole = false;
}

SDL_Rect StillLayers::Band(int index) const {
    const int top = screen.h * index / kBands, bottom = screen.h * (index + 1) / kBands;
    return {kept.x, top, kept.w, bottom - top};
}

std::vector<StillLayers::Piece> StillLayers::Split(const SDL_Rect& area) const {
    std::vector<Piece> pieces;
    for (int band = 0; band < kBands; ++band) {
        SDL_Rect part{};
        const SDL_Rect bounds = Band(band);
        if (!SDL_IntersectRect(&bounds, &area, &part)) continue;
        // Only a band drawn whole can be taken.
        const bool isToTake = bandHolds[band] != held.size() && SDL_RectEquals(&part, &bounds);
        Piece piece{.area = part, .given = bandHolds[band], .take = isToTake ? held.size() : 0};
        if (!pieces.empty() && pieces.back().given == piece.given && pieces.back().take == piece.take) {
            pieces.back().area.h += part.h;
        } else {
            pieces.push_back(piece);
        }
    }
    const int left = kept.x, right = kept.x + kept.w;
    for (const SDL_Rect& beside :
         {SDL_Rect{0, area.y, left, area.h}, SDL_Rect{right, area.y, screen.w - right, area.h}}) {
        SDL_Rect part{};
        if (SDL_IntersectRect(&beside, &area, &part)) pieces.push_back({.area = part});
    }
    return pieces;
}

void StillLayers::Take(const SDL_Rect& area) {
    Copy(screen, *picture, area, -kept.x);
}

void StillLayers::CountTaken(const SDL_Rect& area) {
    for (int index = 0; index < kBands; ++index) {
        const SDL_Rect band = Band(index);
        SDL_Rect covered{};
        if (SDL_IntersectRect(&band, &area, &covered) && SDL_RectEquals(&covered, &band)) {
            bandHolds[index] = held.size();
            isBandMade[index] = true;
        }
    }
}

void StillLayers::Give(const SDL_Rect& area) {
    Copy(*picture, screen, {area.x - kept.x, area.y, area.w, area.h}, kept.x);
}

void StillLayers::StandStill() {
    if (!picture || std::chrono::steady_clock::now() - preparedAt < kStillBeforeResting) return;
    // Holding every layer, as once a popup over still layers has gone, the picture is what the screen shows.
    isOnScreen = isWhole && held.size() == previous.size();
    if (!isOnScreen) Keep(0);
    picture.reset();
    pixels.reset();
    isResting = true;
}

// Should there be no room for it, the picture holds nothing, as when it could not be made at first.
void StillLayers::Wake() {
    isResting = false;
    NewPicture();
    if (!picture) return Keep(0);
    if (isOnScreen) {
        Take(kept);
        isBandMade.fill(true);
    }
}

void StillLayers::Finish() {
    isWhole = !held.empty() && std::ranges::all_of(bandHolds, [&](std::size_t holds) { return holds == held.size(); });
}

}  // namespace frelbix
