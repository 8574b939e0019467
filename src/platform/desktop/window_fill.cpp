#include "platform/desktop/window_fill.h"

namespace frelbix {
namespace {

// How many copies of a span of `length` it takes to reach from `from` back to 0, and from `to` on to `end`.
std::pair<int, int> CopiesBeside(int from, int to, int end, int length) {
    const auto reach = [length](int gap) { return gap > 0 ? (gap + length - 1) / length : 0; };
    return {reach(from), reach(end - to)};
}

}  // namespace

void AddFillingWindow(Blit base, const SDL_Rect& surface, std::vector<Blit>& blits) {
    base.clip = surface;
    if (!base.texture) base.target = surface;
    const SDL_Rect& target = base.target;
    if (!base.texture || base.angle != 0 || target.w <= 0 || target.h <= 0) {
        blits.push_back(base);
        return;
    }
    const auto [left, right] = CopiesBeside(target.x, target.x + target.w, surface.w, target.w);
    const auto [above, below] = CopiesBeside(target.y, target.y + target.h, surface.h, target.h);
    for (int row = -above; row <= below; ++row) {
        for (int column = -left; column <= right; ++column) {
            Blit copy = base;
            copy.target.x += column * target.w;
            copy.target.y += row * target.h;
            // An odd step away mirrors the picture, so that each seam meets its own edge.
            const int mirror = (column % 2 ? SDL_FLIP_HORIZONTAL : 0) | (row % 2 ? SDL_FLIP_VERTICAL : 0);
            copy.flip = SDL_RendererFlip(copy.flip ^ mirror);
            blits.push_back(copy);
        }
    }
}

}  // namespace frelbix
