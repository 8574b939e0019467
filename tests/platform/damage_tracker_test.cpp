#include <gtest/gtest.h>

#include "platform/desktop/blit.h"

namespace frelbix {
namespace {

constexpr SDL_Rect kScreen{0, 0, 300, 300};

Blit Square(std::uint64_t serial, int x, int y, Uint8 alpha = 255) {
    return {.textureSerial = serial, .target = {x, y, 40, 40}, .color = {255, 255, 255, alpha}, .clip = kScreen};
}

// The window draws a pulse or a slow drift less often, the less it changes, and a window that moves more at once must
// wake.
TEST(DamageTrackerTest, TellsHowFarThingsMovedWhenNothingElseChanged) {
    const std::vector<Blit> first = {Square(1, 10, 10), Square(2, 100, 100, 128)};
    const struct {
        const char* name;
        std::vector<Blit> next;
        std::optional<DamageTracker::Step> step;
    } cases[] = {
        {"the same", first, DamageTracker::Step{}},
        {"faded", {Square(1, 10, 10), Square(2, 100, 100, 90)}, DamageTracker::Step{0, 38}},
        {"nudged", {Square(1, 11, 10), Square(2, 100, 99, 90)}, DamageTracker::Step{1, 38}},
        {"moved", {Square(1, 10, 10), Square(2, 103, 101)}, DamageTracker::Step{3, 127}},
        {"tinted",
         {Square(1, 10, 10),
          Blit{.textureSerial = 2, .target = {100, 100, 40, 40}, .color = {255, 200, 255, 128}, .clip = kScreen}},
         DamageTracker::Step{0, 55}},
        {"changed its picture", {Square(1, 10, 10), Square(3, 100, 100, 128)}, std::nullopt},
        {"grew",
         {Square(1, 10, 10), Blit{.textureSerial = 2, .target = {100, 100, 41, 40}, .clip = kScreen}},
         std::nullopt},
        {"lost one", {Square(1, 10, 10)}, std::nullopt},
        {"swapped places in the order", {Square(2, 100, 100, 128), Square(1, 10, 10)}, std::nullopt},
    };
    for (const auto& test : cases) {
        DamageTracker tracker;
        tracker.Compare(first);
        tracker.Compare(test.next);
        EXPECT_EQ(tracker.LongestStep(), test.step) << test.name;
    }
}

}  // namespace
}  // namespace frelbix
