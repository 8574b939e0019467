// Most of a frame's blits lay a picture on the screen as it is: neither turned, scaled nor tinted. SDL's software
// renderer works out a clip and a blitter for each of them and then blends one pixel at a time; these are the very
// same sums four pixels at a time, with the transparent ends of each row skipped.
#pragma once

#include "platform/desktop/blit.h"

namespace frelbix {

// Whether the blit is such a one, and `LayPlain` can draw it on the target.
bool IsPlain(const Blit& blit, const SDL_Surface& target);

// Draws the part of the blit that lies in `area`, which must lie within the target and the blit's bounds, to exactly
// the pixels that SDL's renderer gives.
void LayPlain(const Blit& blit, SDL_Surface& target, const SDL_Rect& area);

}  // namespace frelbix
