#include "platform/desktop/painted_area.h"

#include <algorithm>

#include "platform/desktop/little_step.h"
#include "platform/desktop/plain_blit.h"
#include "platform/desktop/still_layers.h"

namespace frelbix {
namespace {

using Way = PaintedArea::Way;

void Draw(const PaintedArea::Layer& layer, SDL_Surface* screen, SDL_Renderer* renderer, const SDL_Rect& rows) {
    SDL_Rect part{};
    if (!SDL_IntersectRect(&layer.visible, &rows, &part)) return;
    if (layer.way == Way::Renderer) return layer.blit->Draw(renderer, part);
    if (renderer) SDL_RenderFlush(renderer);
    switch (layer.way) {
        case Way::Resample: return Resample(*layer.blit, layer.texture, *screen, part);
        case Way::Look: return DrawLook(*layer.look, *layer.blit, *screen, part);
        case Way::Plain: return LayPlain(*layer.blit, layer.texture, *screen, part);
        case Way::Copy: return CopyPlain(*layer.blit, layer.texture, *screen, part);
        case Way::Renderer: return;
    }
}

}  // namespace

// Smoothing a pixel reads four texels and blends them; laying one from a look, or from a plain picture, reads one.
int PaintedArea::CostOf(Way way) {
    return way == Way::Resample ? 6 : 1;
}

namespace {

bool Replaces(const PaintedArea::Layer& layer) {
    return layer.blit->blend == SDL_BLENDMODE_NONE;
}

// Whether the layers before `end` that replace what they cover over all of the area's rows, such as a backdrop's
// copies side by side, between them reach across all of its columns.
bool IsCoveredAcross(const PaintedArea& painted, std::size_t end) {
    const SDL_Rect& area = painted.area;
    std::vector<std::pair<int, int>> spans;
    for (std::size_t i = 0; i < end; ++i) {
        const SDL_Rect& visible = painted.layers[i].visible;
        if (Replaces(painted.layers[i]) && visible.y == area.y && visible.h == area.h) {
            spans.emplace_back(visible.x, visible.x + visible.w);
        }
    }
    std::ranges::sort(spans);
    int reached = area.x;
    for (const auto& [from, to] : spans) {
        if (from > reached) break;
        reached = std::max(reached, to);
    }
    return reached >= area.x + area.w;
}

}  // namespace

void LeaveOutHidden(PaintedArea& painted) {
    // What the kept layers' picture takes in must be drawn before it is taken.
    const std::size_t beforeTake = painted.take.value_or(painted.layers.size());
    if ((painted.ground || painted.isGiven) && IsCoveredAcross(painted, beforeTake)) {
        painted.ground.reset();
        painted.isGiven = false;
    }
    const auto hides = [&](const PaintedArea::Layer& layer) {
        return Replaces(layer) && SDL_RectEquals(&layer.visible, &painted.area);
    };
    const auto top = std::find_if(painted.layers.rbegin(), painted.layers.rend(), hides);
    if (top == painted.layers.rend()) return;
    const std::size_t hidden = static_cast<std::size_t>(painted.layers.rend() - top) - 1;
    if (painted.take && *painted.take <= hidden) return;
    painted.layers.erase(painted.layers.begin(), painted.layers.begin() + static_cast<std::ptrdiff_t>(hidden));
    if (painted.take) *painted.take -= hidden;
    painted.isGiven = false;
    painted.ground.reset();
    painted.cost = 0;
    for (const PaintedArea::Layer& layer : painted.layers) {
        painted.cost += std::int64_t{layer.visible.w} * layer.visible.h * PaintedArea::CostOf(layer.way);
    }
}

namespace {

// A waiting board's hint retints a few thin lines and lights in place, with at most the hand beside them drifting by
// a little: at 3840 x 2139 some 1.4 million of work over 170,000 to 190,000 pixels, which one thread lays in well under
// a millisecond, while waking three threads for it cost more in all than they saved. A frame that moves things and
// retints nothing, such as a board sliding in or a tutorial's hand gliding over it, keeps the threads however little it
// steps, and so does one whose retinting is heavier than this, such as a shade fading over a large window.
constexpr std::int64_t kCostOfARetintWorthBands = 2 * kCostWorthBands;
constexpr std::int64_t kPixelsOfARetintWorthBands = 400'000;

// The step is the one measured on the canvas that the window dozes by, with the room that a dozing window allows.
bool IsRetintInPlace(const std::optional<DamageTracker::Step>& step, float pixelsPerUnit) {
    return step && step->colour > 0 && IsLittleStep(step->pixels, /*isDozing=*/true, pixelsPerUnit);
}

}  // namespace

bool IsWorthBands(const std::vector<PaintedArea>& painted, const std::optional<DamageTracker::Step>& step,
                  float pixelsPerUnit) {
    std::int64_t cost = 0, pixels = 0;
    for (const PaintedArea& area : painted) {
        cost += area.cost;
        pixels += std::int64_t{area.area.w} * area.area.h;
    }
    if (cost < kCostWorthBands) return false;
    if (!IsRetintInPlace(step, pixelsPerUnit)) return true;
    return cost >= kCostOfARetintWorthBands || pixels >= kPixelsOfARetintWorthBands;
}

std::vector<int> EvenBands(const std::vector<PaintedArea>& painted, int height, int count) {
    std::vector<std::int64_t> rowCosts(height);
    const auto add = [&](const SDL_Rect& rect, std::int64_t cost) {
        for (int y = std::max(rect.y, 0); y < std::min(rect.y + rect.h, height); ++y) rowCosts[y] += rect.w * cost;
    };
    std::int64_t total = 0;
    for (const PaintedArea& area : painted) {
        add(area.area, 1);
        for (const PaintedArea::Layer& layer : area.layers) add(layer.visible, PaintedArea::CostOf(layer.way));
        total += std::int64_t{area.area.w} * area.area.h + area.cost;
    }
    std::vector<int> tops{0};
    std::int64_t sum = 0;
    for (int y = 0; y < height; ++y) {
        sum += rowCosts[y];
        const bool isCut = std::ssize(tops) < count && sum * count >= total * std::ssize(tops) && y + 1 < height;
        if (isCut && rowCosts[y] > 0) tops.push_back(y + 1);
    }
    tops.push_back(height);
    return tops;
}

void DrawRows(const PaintedArea& painted, SDL_Surface* screen, StillLayers* stillLayers, SDL_Renderer* renderer,
              int top, int bottom) {
    const SDL_Rect rows{painted.area.x, top, painted.area.w, bottom - top};
    const auto flush = [renderer] {
        if (renderer) SDL_RenderFlush(renderer);
    };
    if (painted.isGiven) {
        flush();
        stillLayers->Give(rows);
    } else if (painted.ground) {
        const Blit ground{.target = rows, .color = *painted.ground, .blend = SDL_BLENDMODE_NONE};
        if (screen) {
            flush();
            CopyPlain(ground, {}, *screen, rows);
        } else {
            ground.Draw(renderer, rows);
        }
    }
    for (std::size_t i = 0; i <= painted.layers.size(); ++i) {
        if (painted.take == i) {
            flush();
            stillLayers->Take(rows);
        }
        if (i < painted.layers.size()) Draw(painted.layers[i], screen, renderer, rows);
    }
}

}  // namespace frelbix
