#include "platform/desktop/resample.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <tuple>

#include "platform/desktop/texture_cache.h"
#include "support/plain_lanes.h"

namespace frelbix {
namespace {

constexpr PixelSize kPicture{40, 30};
constexpr PixelSize kScreen{150, 120};

// A thin slanting line and a round spot, with transparent margins all round, some of them in colour.
SurfacePtr Outline() {
    SurfacePtr surface = NewSurface(kPicture);
    auto* const pixels = static_cast<std::uint32_t*>(surface->pixels);
    for (int y = 0; y < kPicture.height; ++y) {
        for (int x = 0; x < kPicture.width; ++x) {
            const bool onLine = std::abs(x - y - 5) <= 1 && y >= 6 && y < 24;
            const bool inSpot = (x - 30) * (x - 30) + (y - 8) * (y - 8) < 16;
            pixels[y * kPicture.width + x] = onLine ? 0xff20c040 : inSpot ? 0x80e02020 : 0x00ffffff;
        }
    }
    return surface;
}

int Differences(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    int count = 0;
    for (std::size_t i = 0; i < a.size(); ++i) count += a[i] != b[i];
    return count;
}

class ResampleTest : public testing::Test {
protected:
    ResampleTest() {
        auto* const pixels = static_cast<std::uint32_t*>(screen->pixels);
        for (int i = 0; i < kScreen.width * kScreen.height; ++i) pixels[i] = 0x102030 + std::uint32_t(i) * 2654435761u;
    }

    std::vector<std::uint32_t> Pixels() const {
        const auto* const pixels = static_cast<const std::uint32_t*>(screen->pixels);
        return {pixels, pixels + kScreen.width * kScreen.height};
    }

    void Restore(const std::vector<std::uint32_t>& pixels) {
        std::memcpy(screen->pixels, pixels.data(), pixels.size() * sizeof(std::uint32_t));
    }

    SurfacePtr screen{SDL_CreateRGBSurfaceWithFormat(0, kScreen.width, kScreen.height, 32, SDL_PIXELFORMAT_RGB888)};
    RendererPtr renderer{SDL_CreateSoftwareRenderer(screen.get())};
    TextureCache cache{renderer.get()};
    const Raster& raster = *cache.Add({.picture = 1}, Outline());
};

struct Case {
    const char* name;
    SDL_Rect target;
    float angle;
    SDL_RendererFlip flip;
    SDL_Color color;
    SDL_BlendMode blend;
    int sourceWidth;
};

constexpr SDL_Color kHalf{255, 255, 255, 128}, kTint{200, 120, 255, 255};
// Scaled, turned, mirrored and tinted, each of which the renderer leaves to `Resample`.
constexpr Case kCases[] = {
    {"translucent", {10, 10, 40, 30}, 0, SDL_FLIP_NONE, kHalf, SDL_BLENDMODE_BLEND, 40},
    {"enlarged", {-7, 3, 123, 91}, 0, SDL_FLIP_NONE, kTint, SDL_BLENDMODE_BLEND, 40},
    {"shrunk", {20, 30, 27, 19}, 0, SDL_FLIP_NONE, kHalf, SDL_BLENDMODE_BLEND, 40},
    {"mirrored", {5, 5, 80, 60}, 0, SDL_FLIP_HORIZONTAL, kTint, SDL_BLENDMODE_BLEND, 40},
    {"upside down", {5, 5, 80, 61}, 0, SDL_FLIP_VERTICAL, kHalf, SDL_BLENDMODE_BLEND, 40},
    {"a light", {30, 20, 90, 70}, 0, SDL_FLIP_NONE, kTint, SDL_BLENDMODE_ADD, 40},
    {"a faint white light", {30, 20, 91, 70}, 0, SDL_FLIP_NONE, kHalf, SDL_BLENDMODE_ADD, 40},
    {"turned", {30, 20, 80, 60}, 33, SDL_FLIP_NONE, kHalf, SDL_BLENDMODE_BLEND, 40},
    {"turned the other way and mirrored", {20, 10, 50, 38}, -71, SDL_FLIP_VERTICAL, kTint, SDL_BLENDMODE_BLEND, 40},
    {"a turned light", {40, 30, 60, 45}, 150, SDL_FLIP_NONE, kTint, SDL_BLENDMODE_ADD, 40},
    {"turned at its own size", {50, 40, 40, 30}, 90, SDL_FLIP_NONE, kHalf, SDL_BLENDMODE_BLEND, 40},
    {"cut short", {10, 10, 50, 30}, 0, SDL_FLIP_NONE, kHalf, SDL_BLENDMODE_BLEND, 25},
    {"partly off the screen", {110, -12, 80, 60}, 0, SDL_FLIP_HORIZONTAL, kTint, SDL_BLENDMODE_BLEND, 40},
};

class ResampleCaseTest : public ResampleTest {
protected:
    Blit BlitOf(const Case& test) const {
        return {.texture = raster.texture.get(),
                .source = {0, 0, test.sourceWidth, kPicture.height},
                .target = test.target,
                .angle = test.angle,
                .flip = test.flip,
                .color = test.color,
                .blend = test.blend,
                .clip = {0, 0, kScreen.width, kScreen.height},
                .rows = raster.rows};
    }

    // All that the blit may touch on the screen.
    static SDL_Rect AreaOf(const Blit& blit) {
        SDL_Rect area{};
        const SDL_Rect bounds = blit.Bounds();
        EXPECT_TRUE(SDL_IntersectRect(&bounds, &blit.clip, &area));
        return area;
    }

    const std::vector<std::uint32_t> before = Pixels();
};

// Skipping what is transparent must never change a pixel, however the picture is scaled, turned, mirrored or tinted.
TEST_F(ResampleCaseTest, SkippingTransparentTexelsLeavesThePixelsAsTheyWouldBe) {
    ASSERT_EQ(std::ssize(raster.rows), kPicture.height);
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.name);
        Blit blit = BlitOf(test);
        const SDL_Rect area = AreaOf(blit);

        Restore(before);
        Resample(blit, PixelsOf(blit.texture), *screen, area);
        const std::vector<std::uint32_t> skipping = Pixels();
        blit.rows = {};
        Restore(before);
        Resample(blit, PixelsOf(blit.texture), *screen, area);
        EXPECT_EQ(Differences(skipping, Pixels()), 0);
        EXPECT_GT(Differences(skipping, before), 0);
    }
}

// Only what changed is drawn again, in rectangles of any size and place, so a pixel must not depend on which of them
// drew it.
TEST_F(ResampleCaseTest, DrawingInPiecesGivesThePixelsOfDrawingWhole) {
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.name);
        const Blit blit = BlitOf(test);
        const SDL_Rect area = AreaOf(blit);
        Restore(before);
        Resample(blit, PixelsOf(blit.texture), *screen, area);
        const std::vector<std::uint32_t> whole = Pixels();

        Restore(before);
        // Uneven cuts, a few of them a pixel wide.
        constexpr int kCuts[] = {1, 7, 2, 13, 1, 5};
        const auto cut = [&](int index) { return kCuts[index % std::size(kCuts)]; };
        for (int y = area.y, row = 0; y < area.y + area.h; y += cut(row++)) {
            for (int x = area.x, column = 3; x < area.x + area.w; x += cut(column++)) {
                SDL_Rect piece{x, y, cut(column), cut(row)};
                SDL_IntersectRect(&piece, &area, &piece);
                Resample(blit, PixelsOf(blit.texture), *screen, piece);
            }
        }
        EXPECT_EQ(Differences(whole, Pixels()), 0);
    }
}

// A look made for one blit serves every other that differs from it in place, clip and alpha alone.
TEST_F(ResampleCaseTest, ALookDrawsThePixelsThatResamplingWould) {
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.name);
        const Look look = LookOf(BlitOf(test), PixelsOf(raster.texture.get()));
        Blit elsewhere = BlitOf(test);
        elsewhere.target.x += 13;
        elsewhere.target.y -= 6;
        elsewhere.color.a = 90;
        elsewhere.clip = {5, 0, 140, 100};
        const SDL_Rect area = AreaOf(elsewhere);

        Restore(before);
        Resample(elsewhere, PixelsOf(elsewhere.texture), *screen, area);
        const std::vector<std::uint32_t> resampled = Pixels();
        Restore(before);
        DrawLook(look, elsewhere, *screen, area);
        EXPECT_EQ(Differences(resampled, Pixels()), 0);
        EXPECT_GT(Differences(resampled, before), 0);
    }
}

// A look's rows are sampled in bands on several threads, in whatever order they come.
TEST_F(ResampleCaseTest, ALookSampledInBandsIsTheLookMadeWhole) {
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.name);
        const Blit blit = BlitOf(test);
        const TexturePixels texture = PixelsOf(raster.texture.get());
        const Look whole = LookOf(blit, texture);
        Look banded = LaidOutLook(blit, texture);
        constexpr int kCuts[] = {1, 7, 2, 13};
        std::vector<int> tops{0};
        for (int i = 0; tops.back() < banded.size.height; ++i) {
            tops.push_back(std::min(tops.back() + kCuts[i % std::size(kCuts)], banded.size.height));
        }
        for (std::size_t i = tops.size() - 1; i > 0; --i) SampleLook(banded, blit, texture, tops[i - 1], tops[i]);
        EXPECT_EQ(banded.texels, whole.texels);
        EXPECT_EQ(banded.rowStarts, whole.rowStarts);
    }
}

// The wide lanes and the plain loops, which also finish every row, must come to the same sums to the bit.
TEST_F(ResampleCaseTest, WideLanesGiveThePixelsOfPlainLoops) {
#ifdef __SSE2__
    ASSERT_TRUE(UsesWideLanes());
#endif
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.name);
        const Blit blit = BlitOf(test);
        const SDL_Rect area = AreaOf(blit);
        const TexturePixels texture = PixelsOf(blit.texture);
        const auto draw = [&](bool plain) {
            const PlainLanes lanes(plain);
            Restore(before);
            Resample(blit, texture, *screen, area);
            const std::vector<std::uint32_t> resampled = Pixels();
            const Look look = LookOf(blit, texture);
            Restore(before);
            DrawLook(look, blit, *screen, area);
            return std::tuple(resampled, look.texels, Pixels());
        };
        const auto [resampled, texels, laid] = draw(false);
        EXPECT_GT(Differences(resampled, before), 0);
        const auto [plainResampled, plainTexels, plainLaid] = draw(true);
        EXPECT_EQ(Differences(resampled, plainResampled), 0) << "resampled";
        EXPECT_EQ(texels, plainTexels) << "the look";
        EXPECT_EQ(Differences(laid, plainLaid), 0) << "the look laid";
    }
}

// A backdrop, mostly opaque, with rows that are translucent in places and a few that are wholly transparent.
SurfacePtr Backdrop(PixelSize size) {
    SurfacePtr surface = NewSurface(size);
    auto* const pixels = static_cast<std::uint32_t*>(surface->pixels);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const std::uint32_t colour = std::uint32_t(x * 7 + y * 131) * 2654435761u >> 8;
            const std::uint32_t alpha = y % 7 == 3 && x % 5 == 0 ? 0x80 : y >= 20 && y < 23 ? 0 : 0xff;
            pixels[y * size.width + x] = alpha << 24 | colour;
        }
    }
    return surface;
}

// A stretched backdrop's row that reads what the row above read is copied from it, but only where that one replaced
// every pixel: the pixels come out as laying each texel gives, in whatever pieces they are drawn.
TEST_F(ResampleTest, AStretchedBackdropsRepeatedRowsAreTheTexelsLaid) {
    constexpr PixelSize kSize{60, 50};
    const Raster& backdrop = *cache.Add({.picture = 2}, Backdrop(kSize));
    const struct {
        const char* name;
        SDL_Rect target;
        SDL_RendererFlip flip;
    } cases[] = {
        {"stretched far, too large to smooth", {-150, -130, 520, 410}, SDL_FLIP_HORIZONTAL},
        {"mirrored at its own size", {20, 20, 60, 50}, SDL_FLIP_HORIZONTAL},
        {"stretched downwards, too large to smooth", {-5, -200, 200, 900}, SDL_FLIP_NONE},
    };
    const std::vector<std::uint32_t> before = Pixels();
    const TexturePixels texture = PixelsOf(backdrop.texture.get());
    for (const auto& [name, target, flip] : cases) {
        SCOPED_TRACE(name);
        const Blit blit{.texture = backdrop.texture.get(),
                        .source = {0, 0, kSize.width, kSize.height},
                        .target = target,
                        .flip = flip,
                        .color = {255, 255, 255, 255},
                        .clip = {0, 0, kScreen.width, kScreen.height},
                        .rows = backdrop.rows};
        SDL_Rect area{};
        const SDL_Rect bounds = blit.Bounds();
        ASSERT_TRUE(SDL_IntersectRect(&bounds, &blit.clip, &area));
        Restore(before);
        DrawLook(LookOf(blit, texture), blit, *screen, area);
        const std::vector<std::uint32_t> laid = Pixels();
        ASSERT_GT(Differences(laid, before), 0);

        Restore(before);
        Resample(blit, texture, *screen, area);
        EXPECT_EQ(Differences(laid, Pixels()), 0) << "whole";
        Restore(before);
        for (int y = area.y, cut = 1; y < area.y + area.h; y += cut, cut = cut % 9 + 2) {
            const SDL_Rect band{area.x, y, area.w, std::min(cut, area.y + area.h - y)};
            Resample(blit, texture, *screen, band);
        }
        EXPECT_EQ(Differences(laid, Pixels()), 0) << "in bands";
    }
}

// A strip cut from the middle of a picture and stretched, as the room beside the canvas takes the scenery's outermost
// column, shows that strip and not the picture's corner.
TEST_F(ResampleTest, APartOfAPictureDrawsAsThatPartAlone) {
    constexpr SDL_Rect kPart{25, 4, 8, 20};
    SurfacePtr alone = NewSurface({kPart.w, kPart.h});
    SurfacePtr whole = Outline();
    SDL_SetSurfaceBlendMode(whole.get(), SDL_BLENDMODE_NONE);
    SDL_Rect from = kPart;
    ASSERT_EQ(SDL_BlitSurface(whole.get(), &from, alone.get(), nullptr), 0);
    const Raster& part = *cache.Add({.picture = 2}, std::move(alone));
    const auto draw = [&](const Raster& texture, SDL_Rect source) {
        const Blit blit{.texture = texture.texture.get(),
                        .source = source,
                        .target = {10, 10, 90, 70},
                        .color = {255, 255, 255, 255},
                        .clip = {0, 0, kScreen.width, kScreen.height}};
        const std::vector<std::uint32_t> before = Pixels();
        Resample(blit, PixelsOf(blit.texture), *screen, blit.target);
        std::vector<std::uint32_t> drawn = Pixels();
        Restore(before);
        return drawn;
    };
    EXPECT_EQ(Differences(draw(raster, kPart), draw(part, {0, 0, kPart.w, kPart.h})), 0);
}

// A tween may shrink a picture below a pixel, whatever its turn; a turn that is no number must not reach the steps
// through the texture either.
TEST_F(ResampleTest, APictureShrunkToNothingOrTurnedByNoNumberDrawsNothing) {
    const std::vector<std::uint32_t> before = Pixels();
    const SDL_Rect area{40, 30, 20, 20};
    const struct {
        SDL_Rect target;
        float angle;
    } cases[] = {
        {{50, 40, 0, 0}, 0},
        {{50, 40, 0, 0}, 160},
        {{50, 40, 0, 7}, 20},
        {{45, 35, 10, 10}, std::numeric_limits<float>::quiet_NaN()},
        {{45, 35, 10, 10}, std::numeric_limits<float>::infinity()},
    };
    for (const auto& [target, angle] : cases) {
        const Blit blit{.texture = raster.texture.get(),
                        .source = {0, 0, kPicture.width, kPicture.height},
                        .target = target,
                        .angle = angle,
                        .clip = {0, 0, kScreen.width, kScreen.height}};
        if (SDL_RectEmpty(&target)) {
            const SDL_Rect bounds = blit.Bounds();
            EXPECT_TRUE(SDL_RectEmpty(&bounds)) << angle;
        }
        Resample(blit, PixelsOf(blit.texture), *screen, area);
        EXPECT_EQ(Differences(Pixels(), before), 0) << angle;
    }
}

}  // namespace
}  // namespace frelbix
