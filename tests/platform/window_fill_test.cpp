#include "platform/desktop/window_fill.h"

#include <gtest/gtest.h>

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
    std::vector<Blit> Filled(int top, SDL_Color color = {255, 255, 255, 255}) {
        const Blit base{.texture = raster.texture.get(),
                        .textureSerial = raster.serial,
                        .source = {0, 0, kBackdrop.width, kBackdrop.height},
                        .target = {80, top, kBackdrop.width, kBackdrop.height},
                        .color = color,
                        .rows = raster.rows};
        mirrors.BeginFrame();
        std::vector<Blit> blits;
        AddFillingWindow(base, kWindow, &mirrors, renderer.get(), blits);
        return blits;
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
