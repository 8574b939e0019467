#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>

#include "platform/desktop/rounding.h"

namespace frelbix {
namespace {

// Every place and size of a frame goes through it, so it must round as the maths library does to the last float:
// halves, the floats beside them, negatives, and sizes up to where rounding leaves a float as it is.
TEST(RoundingTest, RoundsAsTheMathsLibraryDoes) {
    const auto expectSame = [](float value) {
        ASSERT_EQ(RoundToPixel(value), static_cast<int>(std::lround(value))) << value;
    };
    for (int half = -20000; half <= 20000; ++half) {
        const float value = float(half) / 2;
        expectSame(value);
        expectSame(std::nextafter(value, -std::numeric_limits<float>::infinity()));
        expectSame(std::nextafter(value, std::numeric_limits<float>::infinity()));
    }
    // Floats of every size, both signs, by their bits.
    for (std::uint32_t bits = 0; bits < 0x4f000000; bits += 4099) {
        expectSame(std::bit_cast<float>(bits));
        expectSame(-std::bit_cast<float>(bits));
    }
    for (const float value : {0.49999997f, -0.49999997f, 8388607.5f, -8388607.5f, 16777215.0f, 1073741824.0f,
                              -1073741824.0f, 2e9f, -2e9f}) {
        expectSame(value);
    }
}

}  // namespace
}  // namespace frelbix
