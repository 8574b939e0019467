#include "platform/desktop/window_fill.h"

#include <gtest/gtest.h>

#include "platform/desktop/plain_blit.h"
#include "platform/desktop/resampled_looks.h"
#include "platform/desktop/texture_cache.h"

namespace frelbix {
namespace {

constexpr PixelSize kBackdrop{100, 120};
constexpr SDL_Rect kWindow{0, 0, 260, 100};

// Every column and row of another colour, so that any two parts of it differ.
SurfacePtr Gradient() {
    SurfacePtr surface = NewSurface(kBackdrop);
    auto* const pixels = static_cast<std::uint32_t*>(surface->pixels);
    for (int y = 0; y < kBackdrop.height; ++y) {
        for (int x = 0; x < kBackdrop.width; ++x) pixels[y * kBackdrop.width + x] = 0xff000000 | x * 2 << 8 | y * 2;
    }
    return surface;
}

// A backdrop taller than the window, in its middle, with room on either side that is narrower than the backdrop.
class WindowFillTest : public testing::Test {
protected:
    std::vector<Blit> Filled(int top, SDL_Color color = {255, 255, 255, 255},
                             SDL_BlendMode blend = SDL_BLENDMODE_BLEND) {
        return Filled(mirrors, top, color, blend);
    }
    std::vector<Blit> Filled(MirrorCache& cache, int top, SDL_Color color, SDL_BlendMode blend) {
        const Blit base{.texture = raster.texture.get(),
                        .textureSerial = raster.serial,
                        .source = {0, 0, kBackdrop.width, kBackdrop.height},
                        .target = {80, top, kBackdrop.width, kBackdrop.height},
                        .color = color,
                        .blend = blend,
                        .rows = raster.rows};
        cache.BeginFrame();
        std::vector<Blit> blits;
        AddFillingWindow(base, kWindow, &cache, renderer.get(), blits);
        return blits;
    }

    std::vector<std::uint32_t> Shown() const {
        const auto* const pixels = static_cast<const std::uint32_t*>(screen->pixels);
        return {pixels, pixels + kWindow.w * kWindow.h};
    }

    SurfacePtr screen{SDL_CreateRGBSurfaceWithFormat(0, kWindow.w, kWindow.h, 32, SDL_PIXELFORMAT_RGB888)};
    RendererPtr renderer{SDL_CreateSoftwareRenderer(screen.get())};
    TextureCache cache{renderer.get()};
    const Raster& raster = *cache.Add({.picture = 1}, Gradient());
    MirrorCache mirrors;
};

// The copies on the left and on the right show parts of one size but different pixels.
TEST_F(WindowFillTest, ATintedBackdropGivesEachSideItsOwnLook) {
    const std::vector<Blit> blits = Filled(-10, {200, 150, 255, 255});
    ASSERT_EQ(blits.size(), 3u);
    // A look is made from the blit that asked for it, which must last until then.
    const std::vector<Blit> sides = {blits.front(), blits.back()};
    ASSERT_EQ(sides[0].target.w, sides[1].target.w);
    ResampledLooks looks;
    BandThreads threads;
    for (int draw = 0; draw < 2; ++draw) {
        for (const Blit& side : sides) looks.LookFor(side);
        looks.MakeNew(threads);
    }
    for (const Blit& side : sides) {
        const Look* const look = looks.LookFor(side);
        ASSERT_TRUE(look);
        EXPECT_EQ(look->texels, LookOf(side, PixelsOf(side.texture)).texels) << "at " << side.target.x;
    }
}

// An opaque backdrop's copies are read mirrored from its own texture, where twins would hold as many pixels again as
// the room beside it, and they show what the twins show.
TEST_F(WindowFillTest, AnOpaqueBackdropsCopiesNeedNoTwins) {
    const SDL_Color white{255, 255, 255, 255};
    const std::vector<Blit> twinned = Filled(-10, white, SDL_BLENDMODE_NONE);
    for (const Blit& copy : twinned) copy.Draw(renderer.get(), copy.Bounds());
    SDL_RenderFlush(renderer.get());
    const std::vector<std::uint32_t> expected = Shown();

    MirrorCache readers(screen.get());
    const std::vector<Blit> read = Filled(readers, -10, white, SDL_BLENDMODE_NONE);
    ASSERT_EQ(read.size(), twinned.size());
    SDL_FillRect(screen.get(), nullptr, 0);
    for (const Blit& copy : read) {
        EXPECT_EQ(copy.texture, raster.texture.get()) << "a twin at " << copy.target.x;
        ASSERT_TRUE(IsCopy(copy, *screen));
        CopyPlain(copy, PixelsOf(copy.texture), *screen, copy.Bounds());
    }
    EXPECT_EQ(Shown(), expected);

    const std::vector<Blit> tinted = Filled(readers, -10, {200, 150, 255, 255}, SDL_BLENDMODE_NONE);
    EXPECT_NE(tinted.front().texture, raster.texture.get()) << "a tinted copy is resampled from its twin";
}

// Moving the backdrop up by a pixel changes what each copy shows, not where it shows it.
TEST_F(WindowFillTest, ABackdropThatMovesChangesTheCopiesBesideIt) {
    DamageTracker damage;
    damage.Compare(Filled(-10));
    int area = 0;
    for (const SDL_Rect& rect : damage.Compare(Filled(-11))) area += rect.w * rect.h;
    EXPECT_EQ(area, kWindow.w * kWindow.h) << "the copies beside it changed as well as the backdrop";
}

}  // namespace
}  // namespace frelbix
