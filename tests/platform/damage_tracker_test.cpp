#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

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

// In an order of their own, since it is where they lie that counts.
std::vector<std::tuple<int, int, int, int>> Sorted(const std::vector<SDL_Rect>& rects) {
    std::vector<std::tuple<int, int, int, int>> sorted;
    for (const SDL_Rect& rect : rects) sorted.emplace_back(rect.y, rect.x, rect.w, rect.h);
    std::ranges::sort(sorted);
    return sorted;
}

// A blit counts as kept only where the other frame has it in the same order among those that both have: a waiting
// board retints a few in place, a list that scrolls shifts the rest along, and one picture may be drawn twice.
TEST(DamageTrackerTest, RedrawsWhatChangedOrChangedItsPlaceInTheOrder) {
    const Blit a = Square(1, 0, 0), b = Square(2, 60, 60), c = Square(3, 120, 120), d = Square(4, 180, 180),
               e = Square(5, 240, 240);
    const Blit bFaded = Square(2, 60, 60, 100), dFaded = Square(4, 180, 180, 100);
    const SDL_Rect at[] = {a.target, b.target, c.target, d.target, e.target};
    const struct {
        const char* name;
        std::vector<Blit> next;
        std::vector<SDL_Rect> damage;
    } cases[] = {
        {"the same", {a, b, c, d}, {}},
        {"one retinted", {a, bFaded, c, d}, {at[1]}},
        {"two retinted", {a, bFaded, c, dFaded}, {at[1], at[3]}},
        {"shifted along by one", {b, c, d, e}, {at[0], at[4]}},
        {"swapped", {b, a, c, d}, {at[0], at[1]}},
        {"one drawn twice in another's place", {a, a, c, d}, {at[0], at[1], at[2], at[3]}},
        {"one more", {a, b, c, d, e}, {at[4]}},
    };
    for (const auto& test : cases) {
        DamageTracker tracker;
        tracker.Compare({a, b, c, d});
        EXPECT_EQ(Sorted(tracker.Compare(test.next)), Sorted(test.damage)) << test.name;
    }
}

// A panel's picture, laid as it is: opaque but for `alpha` everywhere, and wholly transparent in its corners.
struct Panel {
    static constexpr int kSide = 100, kCorner = 10;

    explicit Panel(std::uint32_t alpha = 255) : texels(kSide * kSide, alpha << 24 | 0x336699) {
        for (const int y : {0, kSide - kCorner}) {
            for (const int x : {0, kSide - kCorner}) {
                for (int row = y; row < y + kCorner; ++row) std::fill_n(&texels[row * kSide + x], kCorner, 0u);
            }
        }
    }

    Blit At(int x, int y, SDL_Color color = {255, 255, 255, 255}) const {
        return {.pixels = {texels.data(), kSide},
                .textureSerial = 9,
                .source = {0, 0, kSide, kSide},
                .target = {x, y, kSide, kSide},
                .color = color,
                .clip = kScreen};
    }

    std::vector<std::uint32_t> texels;
};

Blit Dot(int x, int y, Uint8 alpha = 255) {
    return {.target = {x, y, 8, 8}, .color = {200, 40, 40, alpha}, .clip = kScreen};
}

// A pulse under a popup's panel, or under a screen laid over the last, changes no pixel that shows, and so must neither
// be drawn nor keep the window awake. Where any of it shows, it is drawn as before.
TEST(DamageTrackerTest, LeavesOutWhatChangesWhollyUnderAnOpaqueBlitLaidLater) {
    const Panel opaque, translucent(200);
    const Blit solid{
        .target = {100, 100, 100, 100}, .color = {0, 0, 0, 255}, .blend = SDL_BLENDMODE_NONE, .clip = kScreen};
    const SDL_Rect middle = Dot(140, 140).target, corner = Dot(101, 101).target, edge = Dot(96, 140).target;
    const struct {
        const char* name;
        std::vector<Blit> first, next;
        std::vector<SDL_Rect> damage;
    } cases[] = {
        {"wholly under", {Dot(140, 140), opaque.At(100, 100)}, {Dot(140, 140, 90), opaque.At(100, 100)}, {}},
        {"moved under it", {Dot(140, 140), opaque.At(100, 100)}, {Dot(150, 130), opaque.At(100, 100)}, {}},
        {"under one not blended", {Dot(140, 140), solid}, {Dot(140, 140, 90), solid}, {}},
        {"partly under", {Dot(96, 140), opaque.At(100, 100)}, {Dot(96, 140, 90), opaque.At(100, 100)}, {edge}},
        {"in a transparent corner",
         {Dot(101, 101), opaque.At(100, 100)},
         {Dot(101, 101, 90), opaque.At(100, 100)},
         {corner}},
        {"under a translucent one",
         {Dot(140, 140), translucent.At(100, 100)},
         {Dot(140, 140, 90), translucent.At(100, 100)},
         {middle}},
        {"under a faded one",
         {Dot(140, 140), opaque.At(100, 100, {255, 255, 255, 250})},
         {Dot(140, 140, 90), opaque.At(100, 100, {255, 255, 255, 250})},
         {middle}},
        {"under a tinted one",
         {Dot(140, 140), opaque.At(100, 100, {255, 200, 255, 255})},
         {Dot(140, 140, 90), opaque.At(100, 100, {255, 200, 255, 255})},
         {middle}},
        {"over it", {opaque.At(100, 100), Dot(140, 140)}, {opaque.At(100, 100), Dot(140, 140, 90)}, {middle}},
        {"under it while it moves",
         {Dot(140, 140), opaque.At(100, 100)},
         {Dot(140, 140, 90), opaque.At(101, 100)},
         {{100, 100, 101, 100}}},
    };
    for (const auto& test : cases) {
        DamageTracker tracker;
        tracker.Compare(test.first);
        std::vector<SDL_Rect> damage;
        for (const SDL_Rect& rect : tracker.Compare(test.next)) AddDamage(damage, rect);
        EXPECT_EQ(Sorted(damage), Sorted(test.damage)) << test.name;
    }
}

// A doze that lets a pulse go at a slower beat must not wake for one that does not show.
TEST(DamageTrackerTest, CountsNoStepForWhatIsHidden) {
    const Panel panel;
    DamageTracker tracker;
    tracker.Compare({Dot(140, 140), Square(1, 10, 10), panel.At(100, 100)});
    tracker.Compare({Dot(170, 120, 90), Square(1, 11, 10), panel.At(100, 100)});
    EXPECT_EQ(tracker.LongestStep(), (DamageTracker::Step{1, 0}));
}

}  // namespace
}  // namespace frelbix
