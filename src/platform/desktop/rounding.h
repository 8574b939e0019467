// Rounding a frame's places and sizes to whole pixels: a few thousand in every frame that draws.
#pragma once

#include <cmath>

namespace frelbix {

// As std::lround, halves away from zero, but inline rather than a call into the maths library.
inline int RoundToPixel(float value) {
    // Below this the truncation is a float as it is, and what it leaves of the value exact.
    constexpr float kExactBelow = 0x1p30f;
    if (!(std::abs(value) < kExactBelow)) return static_cast<int>(std::lround(value));
    const int whole = static_cast<int>(value);
    const float rest = value - static_cast<float>(whole);
    return rest >= 0.5f ? whole + 1 : rest <= -0.5f ? whole - 1 : whole;
}

}  // namespace frelbix
