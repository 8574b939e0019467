/*
 * Checks that the program's own pixel routines give exactly what SDL's software renderer gives.
 * Each case starts the screen from a known pattern, lets the renderer draw the blit and keeps
 * those pixels as the reference, then starts from the same pattern again and lays the same blit
 * with LayPlain or CopyPlain. Both routines run once in wide lanes and once one pixel at a time,
 * and whole 32-bit pixels are compared. IsPlain or IsCopy must accept a blit before its routine is
 * tried on it.
 */
#include "platform/desktop/plain_blit.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/desktop/texture_cache.h"
#include "support/plain_lanes.h"

namespace frelbix {
namespace {

// An odd width leaves pixels over at the end of a row whatever the lane width: 61 is seven lanes
// of eight and five more.
constexpr PixelSize kPicture{61, 40};
constexpr PixelSize kScreen{150, 120};
constexpr SDL_Rect kWholeScreen{0, 0, kScreen.width, kScreen.height};

// Every alpha from nought to whole, over colours of all kinds, inside a transparent margin that differs row by row.
SurfacePtr EveryAlpha() {
    SurfacePtr surface = NewSurface(kPicture);
    auto* const pixels = static_cast<std::uint32_t*>(surface->pixels);
    for (int y = 0; y < kPicture.height; ++y) {
        for (int x = 0; x < kPicture.width; ++x) {
            // 7 shares no factor with 256, so any 256 pixels in a row run through all 256 alphas
            // before one repeats.
            const std::uint32_t alpha = (x + y * kPicture.width) * 7 % 256;
            // In row 13 the margin takes columns 0 to 3 (13 % 9 = 4) and 58 to 60 (13 % 5 = 3).
            // Row 3 is margin from end to end, a row with nothing to lay.
            const bool inMargin = x < y % 9 || x >= kPicture.width - y % 5 || y == 3;
            const std::uint32_t colour = std::uint32_t(x * y) * 2654435761u & 0xffffff;
            // Margin pixels keep a colour under alpha 0, so a routine that let them through would
            // show in the comparison.
            pixels[y * kPicture.width + x] = inMargin ? colour : alpha << 24 | colour;
        }
    }
    return surface;
}

// Members are made in the order they are declared and destroyed in reverse: the renderer draws
// into the screen, and the cache's textures belong to the renderer, so neither may go before what
// leans on it.
class PlainBlitTest : public testing::Test {
protected:
    PlainBlitTest() {
        auto* const pixels = static_cast<std::uint32_t*>(screen->pixels);
        // The multiplier is odd, so no two pixels start alike, and a pixel fetched from the wrong
        // place shows. The byte that RGB888 leaves unused is filled as well.
        for (int i = 0; i < kScreen.width * kScreen.height; ++i) pixels[i] = std::uint32_t(i) * 2246822519u;
        before = Pixels();
    }

    std::vector<std::uint32_t> Pixels() const {
        const auto* const pixels = static_cast<const std::uint32_t*>(screen->pixels);
        return {pixels, pixels + kScreen.width * kScreen.height};
    }

    void Restore() { std::memcpy(screen->pixels, before.data(), before.size() * sizeof(std::uint32_t)); }

    SurfacePtr screen{SDL_CreateRGBSurfaceWithFormat(0, kScreen.width, kScreen.height, 32, SDL_PIXELFORMAT_RGB888)};
    RendererPtr renderer{SDL_CreateSoftwareRenderer(screen.get())};
    TextureCache cache{renderer.get()};
    const Raster& raster = *cache.Add({.picture = 1}, EveryAlpha());
    std::vector<std::uint32_t> before;
};

TEST_F(PlainBlitTest, APlainPictureIsLaidToTheRenderersOwnPixels) {
    struct Case {
        const char* name;
        SDL_Point at;
        int width;
        SDL_Rect area;
    };
    // The pieces make the routine start inside the picture: the area at {27, 41} begins at its
    // column 7, row 11. The one partly off the screen shows 30 columns and 25 rows, from source
    // row 15 on. The one cut short ends at column 33, though its rows come from the raster of all
    // 61.
    const Case cases[] = {
        {"whole", {20, 30}, kPicture.width, kWholeScreen},
        {"in a piece of the screen", {20, 30}, kPicture.width, {27, 41, 23, 9}},
        {"a column wide", {20, 30}, kPicture.width, {44, 30, 1, 40}},
        {"partly off the screen", {120, -15}, kPicture.width, kWholeScreen},
        {"cut short", {5, 70}, 33, kWholeScreen},
    };
    for (const auto& [name, at, width, area] : cases) {
        SCOPED_TRACE(name);
        const Blit blit{.texture = raster.texture.get(),
                        .source = {0, 0, width, kPicture.height},
                        .target = {at.x, at.y, width, kPicture.height},
                        .color = {255, 255, 255, 255},
                        .clip = kWholeScreen,
                        .rows = raster.rows};
        ASSERT_TRUE(IsPlain(blit, *screen));
        SDL_Rect visible{};
        const SDL_Rect bounds = blit.Bounds();
        ASSERT_TRUE(SDL_IntersectRect(&bounds, &area, &visible));

        Restore();
        blit.Draw(renderer.get(), visible);
        // SDL may hold draw calls back in a batch, so without the flush the pixels read next could
        // still be the old pattern.
        SDL_RenderFlush(renderer.get());
        const std::vector<std::uint32_t> rendered = Pixels();
        for (const bool plain : {false, true}) {
            SCOPED_TRACE(plain ? "one pixel at a time" : "in wide lanes");
            const PlainLanes lanes(plain);
            // Blending over an earlier result would count the picture twice, so each pass needs
            // the pattern back.
            Restore();
            LayPlain(blit, PixelsOf(blit.texture), *screen, visible);
            EXPECT_EQ(Pixels(), rendered);
            // Guards against a case in which neither side draws, which would pass the comparison
            // above.
            EXPECT_NE(Pixels(), before);
        }
    }
}

// Four pieces of the area, cut at an odd column and row, as bands and damage cut it.
std::vector<SDL_Rect> Quarters(const SDL_Rect& area) {
    // A 61 by 40 area is cut into widths of 21 and 40 and heights of 21 and 19. The pieces cover
    // the area without overlapping, which matters for a shade: a pixel in two pieces would be
    // blended twice.
    const int left = area.w / 3 + 1, top = area.h / 2 + 1;
    return {{area.x, area.y, left, top},
            {area.x + left, area.y, area.w - left, top},
            {area.x, area.y + top, left, area.h - top},
            {area.x + left, area.y + top, area.w - left, area.h - top}};
}

// Copies and solid rectangles are drawn by our own code as well, on either kind of screen, to the renderer's pixels:
// the byte that a screen without alpha leaves unused too. A backdrop's mirrored copy is read backwards.
TEST(CopyPlainTest, CopiesAndSolidRectanglesAreLaidToTheRenderersOwnPixels) {
    constexpr SDL_Color kShade{30, 200, 90, 140}, kOpaque{255, 255, 255, 255};
    struct Case {
        const char* name;
        bool isCopy;
        SDL_Rect target;
        float angle;
        SDL_Color color;
        SDL_BlendMode blend;
        SDL_RendererFlip flip = SDL_FLIP_NONE;
    };
    // With blending off, a copy carries over the transparent margin too, colour and all. The shade
    // from -5, 170 wide, sticks out on both sides of the 150 columns. At alpha 1 a channel moves
    // by one at most, so rounding alone decides the result.
    const Case cases[] = {
        {"an opaque copy", true, {20, 30, kPicture.width, kPicture.height}, 0, kOpaque, SDL_BLENDMODE_NONE},
        {"a copy off the edge", true, {120, -15, kPicture.width, kPicture.height}, 0, kOpaque, SDL_BLENDMODE_NONE},
        {"a solid rectangle", false, {10, 20, 70, 50}, 0, kShade, SDL_BLENDMODE_NONE},
        {"a shade", false, {-5, 20, 170, 50}, 0, kShade, SDL_BLENDMODE_BLEND},
        {"a faint shade", false, {10, 20, 70, 50}, 0, {255, 255, 255, 1}, SDL_BLENDMODE_BLEND},
        {"a whole shade", false, {10, 20, 70, 50}, 0, {255, 0, 40, 255}, SDL_BLENDMODE_BLEND},
        // The renderer leaves the turn out, but the blit's bounds take it in.
        {"a turned stroke", false, {30, 60, 90, 5}, 7, {229, 40, 60, 255}, SDL_BLENDMODE_BLEND},
        {"a copy mirrored across",
         true,
         {20, 30, kPicture.width, kPicture.height},
         0,
         kOpaque,
         SDL_BLENDMODE_NONE,
         SDL_FLIP_HORIZONTAL},
        {"a copy mirrored down, off the edge",
         true,
         {120, -15, kPicture.width, kPicture.height},
         0,
         kOpaque,
         SDL_BLENDMODE_NONE,
         SDL_FLIP_VERTICAL},
        {"a copy mirrored both ways, off the left",
         true,
         {-23, 70, kPicture.width, kPicture.height},
         0,
         kOpaque,
         SDL_BLENDMODE_NONE,
         SDL_RendererFlip(SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL)},
    };
    for (const Uint32 format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888}) {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        const SurfacePtr screen(SDL_CreateRGBSurfaceWithFormat(0, kScreen.width, kScreen.height, 32, format));
        const RendererPtr renderer(SDL_CreateSoftwareRenderer(screen.get()));
        // A texture belongs to the renderer that made it, so each screen format needs its own
        // cache and raster.
        TextureCache cache(renderer.get());
        const Raster& raster = *cache.Add({.picture = 1}, EveryAlpha());
        auto* const pixels = static_cast<std::uint32_t*>(screen->pixels);
        const auto fill = [&] {
            for (int i = 0; i < kScreen.width * kScreen.height; ++i) pixels[i] = std::uint32_t(i) * 2246822519u;
        };
        // Returns a copy, so a later fill leaves the kept reference alone.
        const auto shown = [&] { return std::vector<std::uint32_t>(pixels, pixels + kScreen.width * kScreen.height); };
        for (const auto& [name, isCopy, target, angle, color, blend, flip] : cases) {
            SCOPED_TRACE(name);
            const Blit blit{.texture = isCopy ? raster.texture.get() : nullptr,
                            .source = {0, 0, target.w, target.h},
                            .target = target,
                            .angle = angle,
                            .flip = flip,
                            .color = color,
                            .blend = blend,
                            .clip = kWholeScreen,
                            .readsMirrored = flip != SDL_FLIP_NONE};
            ASSERT_TRUE(IsCopy(blit, *screen));
            const SDL_Rect visible = blit.Bounds();
            fill();
            const std::vector<std::uint32_t> before = shown();
            blit.Draw(renderer.get(), visible);
            SDL_RenderFlush(renderer.get());
            const std::vector<std::uint32_t> rendered = shown();
            for (const bool plain : {false, true}) {
                SCOPED_TRACE(plain ? "one pixel at a time" : "in wide lanes");
                const PlainLanes lanes(plain);
                fill();
                CopyPlain(blit, PixelsOf(blit.texture), *screen, visible);
                EXPECT_EQ(shown(), rendered);
                EXPECT_NE(shown(), before);
                fill();
                // A piece must find its own place in the source, also when mirrored: for the copy
                // mirrored across at x = 20, the piece from screen column 41 starts at source
                // column 60 - 21 = 39 and reads downwards from there.
                for (const SDL_Rect& piece : Quarters(visible)) CopyPlain(blit, PixelsOf(blit.texture), *screen, piece);
                EXPECT_EQ(shown(), rendered) << "in pieces";
            }
        }
    }
}

}  // namespace
}  // namespace frelbix
