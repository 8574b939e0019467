// Most of a frame's blits lay a picture on the screen as it is: neither turned, scaled nor tinted. SDL's software
// renderer works out a clip and a blitter for each of them and then blends one pixel at a time; these are the very
// same sums four pixels at a time, with the transparent ends of each row skipped. The opaque ones and the solid
// rectangles are drawn here too, so that none of a heavy frame's drawing needs the renderer (see `painted_area.h`).
#pragma once

#include "platform/desktop/blit.h"

namespace frelbix {

// Whether the blit is such a one, and `LayPlain` can draw it on the target.
bool IsPlain(const Blit& blit, const SDL_Surface& target);

// Draws the part of the blit that lies in `area`, which must lie within the target and the blit's bounds, from the
// pixels of its texture, to exactly the pixels that SDL's renderer gives.
void LayPlain(const Blit& blit, const TexturePixels& texture, SDL_Surface& target, const SDL_Rect& area);

// Whether the blit copies its picture over what is under it as it is, or fills its rectangle with one colour, plainly
// or translucently, and `CopyPlain` can draw it on the target.
bool IsCopy(const Blit& blit, const SDL_Surface& target);

// The same as `LayPlain`, for those. The texture's pixels are not read for a solid rectangle.
void CopyPlain(const Blit& blit, const TexturePixels& texture, SDL_Surface& target, const SDL_Rect& area);

}  // namespace frelbix
