#include "platform/desktop/painted_area.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>

#include "platform/desktop/band_threads.h"
#include "platform/desktop/texture_cache.h"

namespace frelbix {
namespace {

constexpr PixelSize kPicture{37, 29};
constexpr PixelSize kScreen{160, 130};
constexpr SDL_Rect kWholeScreen{0, 0, kScreen.width, kScreen.height};

// Every alpha, and a transparent margin that differs row by row.
SurfacePtr Sprite() {
    SurfacePtr surface = NewSurface(kPicture);
    auto* const pixels = static_cast<std::uint32_t*>(surface->pixels);
    for (int y = 0; y < kPicture.height; ++y) {
        for (int x = 0; x < kPicture.width; ++x) {
            const std::uint32_t alpha = x < y % 7 ? 0 : (x * 31 + y * 17) % 256;
            pixels[y * kPicture.width + x] = alpha << 24 | (std::uint32_t(x * y) * 2654435761u & 0xffffff);
        }
    }
    return surface;
}

// A screen with its renderer, and the sprite taken into a texture there and laid at (30, 20) unchanged.
struct SpriteOnScreen {
    SurfacePtr screen{SDL_CreateRGBSurfaceWithFormat(0, kScreen.width, kScreen.height, 32, SDL_PIXELFORMAT_RGB888)};
    RendererPtr renderer{SDL_CreateSoftwareRenderer(screen.get())};
    TextureCache cache{renderer.get()};
    const Raster& raster = *cache.Add({.picture = 1}, Sprite());
    Blit sprite{.texture = raster.texture.get(),
                .source = {0, 0, kPicture.width, kPicture.height},
                .target = {30, 20, kPicture.width, kPicture.height},
                .color = {255, 255, 255, 255},
                .clip = kWholeScreen,
                .rows = raster.rows};
};

// A heavy frame's area is drawn in bands of rows, on several threads, to the pixels that drawing it whole gives, in
// every way that a layer may be drawn.
TEST(PaintedAreaTest, BandsOnSeveralThreadsGiveThePixelsOfTheWholeArea) {
    SpriteOnScreen on;
    const Blit& sprite = on.sprite;
    SDL_Surface* const screen = on.screen.get();
    Blit opaque = sprite, turned = sprite, looked = sprite, shade{.color = {10, 20, 200, 90}, .clip = kWholeScreen};
    opaque.blend = SDL_BLENDMODE_NONE;
    opaque.target.x = 90;
    turned.target = {40, 30, 80, 70};
    turned.angle = 37;
    turned.color = {200, 255, 120, 200};
    looked.target = {-10, 60, 60, 50};
    looked.angle = -110;
    looked.blend = SDL_BLENDMODE_ADD;
    shade.target = {20, 40, 120, 30};
    const Look look = LookOf(looked, PixelsOf(looked.texture));

    using Way = PaintedArea::Way;
    const SDL_Rect area{5, 7, 150, 110};
    PaintedArea painted{.area = area, .ground = SDL_Color{18, 22, 54, 255}};
    const std::pair<const Blit*, Way> layers[] = {{&opaque, Way::Copy},
                                                  {&sprite, Way::Plain},
                                                  {&turned, Way::Resample},
                                                  {&looked, Way::Look},
                                                  {&shade, Way::Copy}};
    for (const auto& [blit, way] : layers) {
        SDL_Rect visible{};
        const SDL_Rect bounds = blit->Bounds();
        ASSERT_TRUE(SDL_IntersectRect(&bounds, &area, &visible));
        painted.layers.push_back({blit, visible, way, PixelsOf(blit->texture), way == Way::Look ? &look : nullptr});
    }

    auto* const pixels = static_cast<std::uint32_t*>(screen->pixels);
    const auto fill = [&] {
        for (int i = 0; i < kScreen.width * kScreen.height; ++i) pixels[i] = std::uint32_t(i) * 2246822519u;
    };
    const auto shown = [&] { return std::vector<std::uint32_t>(pixels, pixels + kScreen.width * kScreen.height); };
    fill();
    const std::vector<std::uint32_t> before = shown();
    DrawRows(painted, screen, nullptr, nullptr, area.y, area.y + area.h);
    const std::vector<std::uint32_t> whole = shown();
    ASSERT_NE(whole, before);

    // Uneven bands, a few of them a row high, drawn in whatever order the threads take them.
    constexpr int kCuts[] = {1, 9, 2, 13, 1, 5, 30};
    std::vector<int> tops{area.y};
    for (int i = 0; tops.back() < area.y + area.h; ++i) {
        tops.push_back(std::min(tops.back() + kCuts[i % std::size(kCuts)], area.y + area.h));
    }
    BandThreads threads;
    for (int run = 0; run < 20; ++run) {
        fill();
        threads.Run(static_cast<int>(tops.size()) - 1,
                    [&](int band) { DrawRows(painted, screen, nullptr, nullptr, tops[band], tops[band + 1]); });
        ASSERT_EQ(shown(), whole) << "run " << run;
    }
}

// What lies under a layer that replaces the whole area is left out, to the same pixels; a layer that replaces only a
// part of it, or a kept picture that takes the area in before it, leaves everything in.
TEST(PaintedAreaTest, LayersUnderOneThatReplacesTheAreaAreLeftOutToTheSamePixels) {
    SpriteOnScreen on;
    const Blit& sprite = on.sprite;
    SDL_Surface* const screen = on.screen.get();
    const SDL_Rect area{10, 10, 100, 80};
    const Blit cover{
        .target = {0, 0, 120, 100}, .color = {40, 90, 10, 255}, .blend = SDL_BLENDMODE_NONE, .clip = kWholeScreen};
    Blit part = cover, rest = cover;
    part.target.w = 60;
    rest.target.x = 60;
    rest.color = {120, 10, 70, 255};
    const Blit shade{.target = {0, 30, 150, 20}, .color = {10, 20, 200, 90}, .clip = kWholeScreen};

    using Way = PaintedArea::Way;
    const auto areaOf = [&](std::initializer_list<std::pair<const Blit*, Way>> layers) {
        PaintedArea painted{.area = area, .ground = SDL_Color{18, 22, 54, 255}};
        for (const auto& [blit, way] : layers) {
            SDL_Rect visible{};
            const SDL_Rect bounds = blit->Bounds();
            if (!SDL_IntersectRect(&bounds, &area, &visible)) continue;
            painted.layers.push_back({blit, visible, way, PixelsOf(blit->texture)});
            painted.cost += std::int64_t{visible.w} * visible.h;
        }
        return painted;
    };
    auto* const pixels = static_cast<std::uint32_t*>(screen->pixels);
    const auto drawn = [&](const PaintedArea& painted) {
        for (int i = 0; i < kScreen.width * kScreen.height; ++i) pixels[i] = std::uint32_t(i) * 2246822519u;
        DrawRows(painted, screen, nullptr, nullptr, area.y, area.y + area.h);
        return std::vector<std::uint32_t>(pixels, pixels + kScreen.width * kScreen.height);
    };

    const PaintedArea all = areaOf(
        {{&sprite, Way::Plain}, {&shade, Way::Copy}, {&cover, Way::Copy}, {&sprite, Way::Plain}, {&shade, Way::Copy}});
    PaintedArea left = all;
    LeaveOutHidden(left);
    EXPECT_EQ(left.layers.size(), 3u);
    EXPECT_FALSE(left.ground);
    EXPECT_LT(left.cost, all.cost) << "the work of the layers left out still counts";
    EXPECT_EQ(drawn(left), drawn(all));

    PaintedArea partly = areaOf({{&sprite, Way::Plain}, {&part, Way::Copy}, {&sprite, Way::Plain}});
    LeaveOutHidden(partly);
    EXPECT_EQ(partly.layers.size(), 3u);
    EXPECT_TRUE(partly.ground);
    // Side by side, as a backdrop's copies meet at a seam: the ground goes, but no layer under them does.
    const PaintedArea seam =
        areaOf({{&sprite, Way::Plain}, {&part, Way::Copy}, {&rest, Way::Copy}, {&shade, Way::Copy}});
    PaintedArea seamLeft = seam;
    LeaveOutHidden(seamLeft);
    EXPECT_FALSE(seamLeft.ground);
    EXPECT_EQ(seamLeft.layers.size(), seam.layers.size());
    EXPECT_EQ(drawn(seamLeft), drawn(seam));
    rest.target.x = 61;
    PaintedArea gap = areaOf({{&part, Way::Copy}, {&rest, Way::Copy}});
    LeaveOutHidden(gap);
    EXPECT_TRUE(gap.ground) << "a column between them shows the ground";

    PaintedArea taken = all;
    taken.take = 2;
    LeaveOutHidden(taken);
    EXPECT_EQ(taken.layers.size(), all.layers.size()) << "the kept picture takes what lies under the cover";
}

// The bands cover every row once, from the top down, and are thinner where the layers crowd.
TEST(PaintedAreaTest, BandsAreCutToAboutTheSameWork) {
    const Blit blit{};
    PaintedArea painted{.area = {0, 0, 100, 400}};
    painted.layers.push_back({&blit, {0, 100, 100, 50}, PaintedArea::Way::Resample});
    painted.layers.push_back({&blit, {0, 120, 100, 10}, PaintedArea::Way::Look});
    for (const auto& layer : painted.layers) {
        painted.cost += std::int64_t{layer.visible.w} * layer.visible.h * PaintedArea::CostOf(layer.way);
    }
    constexpr int kBands = 8;
    const std::vector<int> tops = EvenBands({painted}, 500, kBands);
    ASSERT_GE(tops.size(), 2u);
    EXPECT_LE(std::ssize(tops), kBands + 1);
    EXPECT_EQ(tops.front(), 0);
    EXPECT_EQ(tops.back(), 500);
    EXPECT_TRUE(std::ranges::is_sorted(tops, std::less_equal{}) && std::ranges::adjacent_find(tops) == tops.end());
    const auto bandAt = [&](int row) { return std::ranges::upper_bound(tops, row) - tops.begin(); };
    // A sixth of the rows hold more than half of the work.
    EXPECT_GE(bandAt(149) - bandAt(100), 3);
}

// Which frames of a waiting board and of a level's entrance, in a window of 5/3 pixels to a canvas unit, the band
// threads share: a retint in place, even with a little drift beside it, is laid alone while it is light; moving
// frames keep the threads however little they step.
TEST(PaintedAreaTest, OnlyALightRetintInPlaceIsLaidWithoutTheBandThreads) {
    using Step = DamageTracker::Step;
    constexpr float kPixelsPerUnit = 5.0f / 3;
    const Blit blit{};
    // Areas of that many pixels in all, each holding one plain layer over the whole of it.
    const auto framePainting = [&](int pixels, int areas) {
        std::vector<PaintedArea> painted(areas);
        for (int i = 0; i < areas; ++i) {
            painted[i].area = {0, 100 * i, pixels / areas / 100, 100};
            painted[i].layers.push_back({&blit, painted[i].area, PaintedArea::Way::Plain});
        }
        return painted;
    };
    const auto withCost = [](std::vector<PaintedArea> painted, std::int64_t cost) {
        for (PaintedArea& area : painted) area.cost = cost / std::ssize(painted);
        return painted;
    };
    const struct {
        const char* frame;
        std::optional<Step> step;
        std::int64_t cost;
        int pixels;
        bool isShared;
    } frames[] = {
        {"the hint's pulse, the hand still", Step{0, 8}, 1'340'000, 170'000, false},
        {"the hint's pulse, the hand drifting", Step{5, 3}, 1'370'000, 186'000, false},
        {"a light frame of any kind", std::nullopt, 900'000, 300'000, false},
        {"a hand gliding by a little, nothing retinted", Step{4, 0}, 1'500'000, 375'000, true},
        {"a frame that changes nothing that the tracker steps", Step{0, 0}, 1'930'000, 321'000, true},
        {"a retint beside a move too far to doze through", Step{6, 8}, 1'340'000, 170'000, true},
        {"a board popping in, its sizes changing", std::nullopt, 1'760'000, 334'000, true},
        {"a heavier retint", Step{0, 8}, 2'000'000, 186'000, true},
        {"a retint over a large area", Step{0, 8}, 1'340'000, 400'000, true},
    };
    for (const auto& [frame, step, cost, pixels, isShared] : frames) {
        EXPECT_EQ(IsWorthBands(withCost(framePainting(pixels, 4), cost), step, kPixelsPerUnit), isShared) << frame;
    }
}

TEST(BandThreadsTest, EachBandOfEachRunIsDoneOnceBeforeTheRunReturns) {
    BandThreads threads;
    for (const int bands : {0, 1, 3, 40, 200}) {
        std::vector<std::atomic<int>> done(bands);
        threads.Run(bands, [&](int band) { ++done[band]; });
        for (int band = 0; band < bands; ++band) EXPECT_EQ(done[band], 1) << bands << " bands, band " << band;
    }
}

}  // namespace
}  // namespace frelbix
