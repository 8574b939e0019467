#include <gtest/gtest.h>

#include "platform/desktop/rect_tests.h"

namespace frelbix {
namespace {

// Every pair of rectangles on a small grid, empty and negative sizes among them: the tests must answer as SDL's do,
// since the damage and the bounds of every blit go by them.
TEST(RectTestsTest, AnswerAsSdlDoesForEveryPairOnAGrid) {
    const SDL_Rect outer{1, 1, 3, 2};
    for (int x = -1; x <= 5; ++x) {
        for (int y = -1; y <= 4; ++y) {
            for (int w = -1; w <= 5; ++w) {
                for (int h = -1; h <= 4; ++h) {
                    const SDL_Rect inner{x, y, w, h};
                    SDL_Rect sdl{};
                    const bool meets = SDL_IntersectRect(&inner, &outer, &sdl);
                    ASSERT_EQ(LiesWithin(inner, outer), meets && SDL_RectEquals(&sdl, &inner)) << x << y << w << h;
                    const SDL_Rect ours = Intersection(inner, outer);
                    const SDL_Rect expected = meets ? sdl : SDL_Rect{};
                    ASSERT_TRUE(SDL_RectEquals(&ours, &expected)) << x << y << w << h;
                    ASSERT_EQ(Intersection(outer, inner).w, ours.w);
                }
            }
        }
    }
}

}  // namespace
}  // namespace frelbix
