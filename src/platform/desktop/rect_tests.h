// Rectangle tests that a frame asks some thousands of times: each change against every blit laid after it, and each
// blit's bounds against its clip. SDL's own are a call apiece; these give the same answers inline.
#pragma once

#include <algorithm>

#include "platform/desktop/sdl.h"

namespace frelbix {

// As SDL_IntersectRect followed by SDL_RectEquals with `inner`: whether `inner` has pixels and all of them lie in
// `outer`.
inline bool LiesWithin(const SDL_Rect& inner, const SDL_Rect& outer) {
    return inner.w > 0 && inner.h > 0 && inner.x >= outer.x && inner.y >= outer.y &&
           inner.x + inner.w <= outer.x + outer.w && inner.y + inner.h <= outer.y + outer.h;
}

// As SDL_IntersectRect, with an empty rectangle where it answers none.
inline SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b) {
    if (a.w <= 0 || a.h <= 0 || b.w <= 0 || b.h <= 0) return {};
    const int left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.w, b.x + b.w), bottom = std::min(a.y + a.h, b.y + b.h);
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

}  // namespace frelbix
