// How heavy drawn type is: the width of its strokes, in pixels. A stroke's width at an inked pixel is the shorter of
// the horizontal and the vertical run of ink through it, and the text's is the median over all of its inked pixels, so
// that joins and dots, which are few, do not count.
#pragma once

#include <SDL.h>

namespace frelbix {

// 0 where nothing is inked.
float MedianStroke(SDL_Surface& drawn);

}  // namespace frelbix
