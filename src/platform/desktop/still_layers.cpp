#include "platform/desktop/still_layers.h"

#include <algorithm>

namespace frelbix {
namespace {

// Taking the picture costs as much as drawing a band of the screen, so it is spread over this many frames.
// A frame whose own damage covers a band takes it at no cost.
constexpr int kBands = 8;
// Blits more than the picture holds; fewer are not worth drawing the bands again.
constexpr std::size_t kWorthTakingAgain = 16;

// Both are in the screen's format.
void Copy(const SDL_Surface& from, SDL_Surface& to, const SDL_Rect& area) {
    for (int y = area.y; y < area.y + area.h; ++y) {
        const auto* const source = static_cast<const std::uint8_t*>(from.pixels) + y * from.pitch + area.x * 4;
        std::copy_n(source, area.w * 4, static_cast<std::uint8_t*>(to.pixels) + y * to.pitch + area.x * 4);
    }
}

std::size_t CommonStart(const std::vector<std::uint64_t>& a, const std::vector<std::uint64_t>& b) {
    return static_cast<std::size_t>(std::ranges::mismatch(a, b).in1 - a.begin());
}

}  // namespace

StillLayers::StillLayers(SDL_Surface& screen)
    : screen(screen), picture(SDL_CreateRGBSurfaceWithFormat(0, screen.w, screen.h, 32, screen.format->format)) {}

bool StillLayers::Suits(const SDL_Surface& screen) {
    return screen.format->BytesPerPixel == 4 && !SDL_MUSTLOCK(&screen);
}

void StillLayers::Prepare(const std::vector<Blit>& frame, std::vector<SDL_Rect>& damage) {
    if (!picture) return;
    std::vector<std::uint64_t> fingerprints;
    fingerprints.reserve(frame.size());
    for (const Blit& blit : frame) fingerprints.push_back(blit.Fingerprint());

    recentCommon[frames++ % kFramesToStandStill] = CommonStart(fingerprints, previous);
    previous = std::move(fingerprints);
    const bool stillHolds = held.size() <= previous.size() && std::equal(held.begin(), held.end(), previous.begin());
    if (!stillHolds) StartOver(0);

    // What stood still through the last few frames, if that is more than the picture holds, by enough to be worth
    // taking it again.
    const std::size_t quiet = frames < kFramesToStandStill ? 0 : std::ranges::min(recentCommon);
    if (quiet >= held.size() + (held.empty() ? 1 : kWorthTakingAgain)) StartOver(quiet);
    if (held.empty() || isWhole) return;

    const auto next = std::ranges::find(bandsTaken, false);
    if (next != bandsTaken.end()) AddDamage(damage, Band(static_cast<int>(next - bandsTaken.begin())));
}

void StillLayers::StartOver(std::size_t count) {
    held.assign(previous.begin(), previous.begin() + static_cast<std::ptrdiff_t>(count));
    bandsTaken.assign(kBands, false);
    isWhole = false;
}

SDL_Rect StillLayers::Band(int index) const {
    const int top = screen.h * index / kBands, bottom = screen.h * (index + 1) / kBands;
    return {0, top, screen.w, bottom - top};
}

void StillLayers::Take(const SDL_Rect& area) {
    Copy(screen, *picture, area);
    for (int index = 0; index < kBands; ++index) {
        const SDL_Rect band = Band(index);
        SDL_Rect covered{};
        if (SDL_IntersectRect(&band, &area, &covered) && SDL_RectEquals(&covered, &band)) bandsTaken[index] = true;
    }
}

void StillLayers::Give(const SDL_Rect& area) {
    Copy(*picture, screen, area);
}

void StillLayers::Finish() {
    isWhole = !held.empty() && std::ranges::find(bandsTaken, false) == bandsTaken.end();
}

}  // namespace frelbix
