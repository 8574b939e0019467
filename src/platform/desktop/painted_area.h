// What one area of the screen is drawn with, worked out on the main thread: where it starts from and the blits over
// that, each with the way that it is drawn. Every way but the renderer's touches only the rows that it is given and
// reads nothing that another thread writes, so that bands of a large area can be drawn on several threads at once, to
// the very pixels that drawing it whole gives.
#pragma once

#include <vector>

#include "platform/desktop/resample.h"

namespace frelbix {

class StillLayers;

struct PaintedArea {
    enum class Way : std::uint8_t { Renderer, Resample, Look, Plain, Copy };
    struct Layer {
        const Blit* blit;
        SDL_Rect visible;  // of the area
        Way way;
        TexturePixels texture{};
        const Look* look = nullptr;
    };

    // The work of drawing this many pixels of a layer, which the frame's share of them shows.
    static int CostOf(Way way);

    SDL_Rect area{};
    // Whether it starts from the kept layers' picture, or else with this colour, unless the first layer hides it.
    bool isGiven = false;
    std::optional<SDL_Color> ground;
    std::vector<Layer> layers;
    // After how many layers the kept layers' picture takes the area in; none if it does not.
    std::optional<std::size_t> take;
    bool needsRenderer = false;
    // The layers' visible pixels, each as many times as its way's cost.
    std::int64_t cost = 0;
};

// Leaves out the ground and the layers under the topmost one that replaces the whole area, which are never seen: a
// screen over another, or a backdrop's middle copy, where the first of its copies side by side hides nothing. The
// ground goes too where such layers cover the area between them, as a backdrop's copies do a piece that spans a
// seam. Not where the kept layers' picture takes the area in before them.
void LeaveOutHidden(PaintedArea& painted);

// Over about a millisecond of drawing, which handing bands to the threads would not pay for below.
constexpr std::int64_t kCostWorthBands = 1'000'000;

// Whether to share a frame of those areas among the band threads rather than lay it on the calling thread alone,
// given how it changed from the frame before (the damage tracker's longest step, if it changed only colours and
// places) in a window of that many pixels to a canvas unit.
bool IsWorthBands(const std::vector<PaintedArea>& painted, const std::optional<DamageTracker::Step>& step,
                  float pixelsPerUnit);

// Where to cut the rows [0, height) into at most `count` bands of about the same cost, as the top of each and then the
// bottom of the last: the cost of a burst lies mostly in a few rows, where its sparks and blocks crowd.
std::vector<int> EvenBands(const std::vector<PaintedArea>& painted, int height, int count);

// Draws the area's rows [top, bottom). Without a renderer, which may be so on any thread, it must need none; with one,
// what the renderer holds back is drawn before any layer of our own.
void DrawRows(const PaintedArea& painted, SDL_Surface* screen, StillLayers* stillLayers, SDL_Renderer* renderer,
              int top, int bottom);

}  // namespace frelbix
