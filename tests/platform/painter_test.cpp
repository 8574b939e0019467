#include <gtest/gtest.h>

#include <thread>

#include "drive/temporary_folder.h"
#include "platform/desktop/drawings.h"
#include "platform/desktop/font_book.h"
#include "platform/desktop/painter.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace frelbix {
namespace {

constexpr Vec2 kCanvas{200, 200};
constexpr int kMostDrawings = 60;

// The rectangles that a frame hands on are what a window's surface sends to X, which ends the program over one that
// reaches past the window's edge: a wide window's scenery beside the lobby's backdrop, say.
TEST(PainterTest, WhatAFrameDrewLiesInTheWindow) {
    Drawings drawings(std::make_shared<Resources>(Resources::DefaultRoot()));
    FontBook fonts;
    const auto backdrop = [](Vec2 size) {
        return DrawCommand{
            PictureShape{.picture = "background/lobby", .area = Rect::Centered(Vec2(0), size), .fillsWindow = true},
            {},
            kWhite};
    };
    const auto block = [](Vec2 at) {
        return DrawCommand{PictureShape{"block/plain@red", Rect::Centered(Vec2(0), Vec2(90))},
                           {at},
                           kWhite,
                           Rect{{-300, -300}, {300, 300}}};
    };
    for (const int width : {330, 500, 700}) {
        const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, 200, 32, SDL_PIXELFORMAT_RGB888));
        const RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
        Painter painter({renderer.get(), surface.get()}, drawings, fonts);
        // Each frame stands until its rasters, made aside, have all come.
        const DrawList frames[] = {{backdrop({220, 200})}, {backdrop({400, 200}), block({120, -90})}, {}};
        for (const DrawList& frame : frames) {
            for (int drawing = 0; drawing < kMostDrawings && (drawing == 0 || !painter.IsAllMade()); ++drawing) {
                std::this_thread::sleep_for(std::chrono::milliseconds(drawing));
                for (const SDL_Rect& drawn : painter.Paint(frame, kCanvas)) {
                    EXPECT_TRUE(drawn.x >= 0 && drawn.y >= 0 && drawn.w > 0 && drawn.h > 0 &&
                                drawn.x + drawn.w <= width && drawn.y + drawn.h <= 200)
                        << drawn.x << ", " << drawn.y << ", " << drawn.w << " x " << drawn.h << " in a window " << width
                        << " wide, frame " << &frame - frames;
                }
            }
        }
    }
}

std::vector<std::uint8_t> PixelsOf(const SDL_Surface& surface) {
    const auto* const bytes = static_cast<const std::uint8_t*>(surface.pixels);
    return {bytes, bytes + std::size_t(surface.pitch) * surface.h};
}

// A picture larger than a block is made aside, and shows a frame or two after it is first asked for. One that the last
// launch's first screens showed is read back while the screen before stands still, and shows in the very frame that
// asks for it, with the same pixels. A name that names no drawing, as a list from another version may hold, is passed
// over without a word.
TEST(PainterTest, ShowsAPictureThatTheLastLaunchShowedInTheFirstFrameThatAsksForIt) {
    TemporaryFolder folder;
    const auto resources = std::make_shared<Resources>(Resources::DefaultRoot());
    const auto kept = std::make_shared<KeptRasters>(folder.Path() / "rasters");
    constexpr Vec2 kArea{150, 200};
    constexpr PixelSize kWindow{400, 400}, kPixels{300, 400};
    ASSERT_TRUE(Drawings(resources, kept).Rasterise("ui/panel", kArea, kPixels));
    const DrawList still{}, panel{{PictureShape{"ui/panel", Rect::Centered(Vec2(0), kArea)}, {}, kWhite}};

    std::vector<std::uint8_t> drawn[2];
    for (const bool isForeseen : {false, true}) {
        SCOPED_TRACE(isForeseen ? "foreseen" : "not foreseen");
        if (isForeseen) {
            kept->KeepShown(kWindow, {200, 200}, {{"no/such/picture", kArea, kPixels}, {"ui/panel", kArea, kPixels}});
        }
        Drawings drawings(resources, kept);
        FontBook fonts;
        const SurfacePtr surface(
            SDL_CreateRGBSurfaceWithFormat(0, kWindow.width, kWindow.height, 32, SDL_PIXELFORMAT_RGB888));
        const RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
        Painter painter({renderer.get(), surface.get()}, drawings, fonts);
        painter.Paint(still, kCanvas);
        for (int drawing = 0; drawing < kMostDrawings && !painter.IsAllMade(); ++drawing) {
            std::this_thread::sleep_for(std::chrono::milliseconds(drawing));
            painter.Paint(still, kCanvas);
        }
        ASSERT_TRUE(painter.IsAllMade());
        painter.Paint(panel, kCanvas);
        EXPECT_EQ(painter.IsComplete(), isForeseen);
        for (int drawing = 0; drawing < kMostDrawings && !(painter.IsComplete() && painter.IsAllMade()); ++drawing) {
            std::this_thread::sleep_for(std::chrono::milliseconds(drawing));
            painter.Paint(panel, kCanvas);
        }
        drawn[isForeseen] = PixelsOf(*surface);
    }
    EXPECT_EQ(drawn[true], drawn[false]);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

}  // namespace
}  // namespace frelbix
