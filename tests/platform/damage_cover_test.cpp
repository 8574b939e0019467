#include <gtest/gtest.h>

#include "platform/desktop/blit.h"
#include "platform/desktop/damage_cover.h"

namespace frelbix {
namespace {

constexpr int kSide = 120;

// How many rectangles hold each pixel of a small screen.
std::vector<int> Counts(const std::vector<SDL_Rect>& rects) {
    std::vector<int> counts(kSide * kSide);
    for (const SDL_Rect& rect : rects) {
        for (int y = rect.y; y < rect.y + rect.h; ++y) {
            for (int x = rect.x; x < rect.x + rect.w; ++x) ++counts[y * kSide + x];
        }
    }
    return counts;
}

int Area(const std::vector<SDL_Rect>& rects) {
    int area = 0;
    for (const SDL_Rect& rect : rects) area += rect.w * rect.h;
    return area;
}

// Every changed pixel is drawn once; a cover that leaves out little of the rectangle round the changes joins them.
TEST(DamageCoverTest, CoversEveryChangeOnceAndCutsOnlyWhereThatSavesEnough) {
    std::vector<SDL_Rect> sparks;
    for (int i = 0; i < 60; ++i) sparks.push_back({(i * 7) % 100, (i * 13) % 100, 3, 3});
    const struct {
        const char* name;
        std::vector<SDL_Rect> changed;
        int drawn;  // pixels
    } cases[] = {
        {"corner to corner", {{0, 0, 40, 40}, {30, 30, 40, 40}, {30, 30, 40, 40}}, 40 * 40 * 2 - 10 * 10},
        {"in a row, overlapping", {{0, 0, 40, 40}, {30, 5, 40, 40}}, 70 * 45},
        {"apart", {{0, 0, 10, 10}, {50, 50, 10, 10}}, 200},
        {"one inside another", {{10, 10, 50, 50}, {20, 20, 5, 5}}, 2500},
        {"a stair of three", {{0, 0, 30, 30}, {20, 20, 30, 30}, {40, 40, 30, 30}}, 900 * 3 - 100 * 2},
        {"a burst's sparks", sparks, -1},
        {"none", {}, 0},
    };
    for (const auto& test : cases) {
        const std::vector<SDL_Rect> cover = CoverOf(test.changed);
        const std::vector<int> drawn = Counts(cover), changed = Counts(test.changed);
        for (std::size_t pixel = 0; pixel < drawn.size(); ++pixel) {
            ASSERT_LE(drawn[pixel], 1) << test.name << ": drawn twice at " << pixel % kSide << ", " << pixel / kSide;
            ASSERT_TRUE(drawn[pixel] == 1 || changed[pixel] == 0) << test.name << ": left out " << pixel;
        }
        if (test.drawn > 0) {
            EXPECT_EQ(Area(cover), test.drawn) << test.name;
        }
    }
    // So many are joined as they always were, each group that overlaps into the rectangle round it.
    std::vector<SDL_Rect> joined;
    for (const SDL_Rect& spark : sparks) AddDamage(joined, spark);
    EXPECT_EQ(Area(CoverOf(sparks)), Area(joined));
}

}  // namespace
}  // namespace frelbix
