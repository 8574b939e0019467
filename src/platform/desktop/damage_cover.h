// Which rectangles of the screen a frame draws again, given the bounds of everything that changed in it. Joining each
// pair that overlaps into the rectangle round both draws far more than changed where they lie corner to corner, as
// the hinted blocks of a waiting board do.
#pragma once

#include <vector>

#include "platform/desktop/sdl.h"

namespace frelbix {

// Rectangles that do not overlap and that cover every pixel of `changed`: cut along the rows where one of them starts
// or ends, when that saves enough pixels to be worth the more rectangles, else each group that overlaps joined whole.
std::vector<SDL_Rect> CoverOf(std::vector<SDL_Rect> changed);

}  // namespace frelbix
