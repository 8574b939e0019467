#include <gtest/gtest.h>

#include <thread>

#include "platform/desktop/drawings.h"
#include "platform/desktop/font_book.h"
#include "platform/desktop/painter.h"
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

}  // namespace
}  // namespace frelbix
