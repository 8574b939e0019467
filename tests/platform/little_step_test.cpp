#include <gtest/gtest.h>

#include "platform/desktop/little_step.h"

namespace frelbix {
namespace {

// The hint's hand drifts by up to three canvas units between the frames of a dozing window: five pixels in a window of
// 3840 x 2139, whose canvas has 1.67 pixels to a unit, which woke it into 60 frames a second for most of a second.
TEST(LittleStepTest, CountsOnTheCanvasSoThatADenseWindowDozesAsASmallOneDoes) {
    const struct {
        int pixels;
        bool isDozing;
        float pixelsPerUnit;
        bool isLittle;
    } cases[] = {
        {1, false, 1, true},    {2, false, 1, false},    {3, true, 1, true},      {4, true, 1, false},
        {5, true, 1.67f, true}, {6, true, 1.67f, false}, {1, false, 1.67f, true}, {2, false, 2, true},
        {3, true, 0.5f, true},  {0, false, 0.5f, true},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(IsLittleStep(test.pixels, test.isDozing, test.pixelsPerUnit), test.isLittle)
            << test.pixels << " pixels, dozing " << test.isDozing << ", " << test.pixelsPerUnit << " to a unit";
    }
}

}  // namespace
}  // namespace frelbix
