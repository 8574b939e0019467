// A window of another shape than the canvas has room beside it. A backdrop fills that room with copies of itself,
// mirrored at every seam so that the sky and hills run on without a visible join; a shade simply covers the window.
#pragma once

#include <vector>

#include "platform/desktop/blit.h"

namespace frelbix {

// Adds `base` and whatever copies of it the surface needs; a solid rectangle grows over the whole surface.
void AddFillingWindow(Blit base, const SDL_Rect& surface, std::vector<Blit>& blits);

}  // namespace frelbix
