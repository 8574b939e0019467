// SDL's software renderer copies plain sprites quickly, but turns, scales and tints them by way of temporary surfaces,
// at ten times the cost. Particles are all of that kind, so those blits are drawn here, straight onto its surface.
#pragma once

#include "platform/desktop/blit.h"

namespace frelbix {

bool IsWorthResampling(const Blit& blit, const SDL_Surface& target);

// Draws the part of the blit that lies in `area`, which must lie within the target.
void Resample(const Blit& blit, SDL_Surface& target, const SDL_Rect& area);

}  // namespace frelbix
