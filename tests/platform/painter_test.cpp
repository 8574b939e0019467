#include <gtest/gtest.h>

#include <fmt/format.h>

#include <chrono>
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
// More than the frames in a row that a size must be asked for before it is drawn exactly.
constexpr int kFramesToSettle = 8;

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

// What a launch before left: the panel kept at one size, and a painter over a window's surface that finds it.
struct KeptPanel {
    KeptPanel(Vec2 area, PixelSize pixels) : area(area), pixels(pixels) {
        EXPECT_TRUE(Drawings(resources, kept).Rasterise("ui/panel", area, pixels));
    }

    struct Window {
        Window(const KeptPanel& kept, PixelSize size)
            : drawings(kept.resources, kept.kept),
              surface(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGB888)),
              renderer(SDL_CreateSoftwareRenderer(surface.get())),
              painter({renderer.get(), surface.get()}, drawings, fonts) {}

        Drawings drawings;
        FontBook fonts;
        SurfacePtr surface;
        RendererPtr renderer;
        Painter painter;
    };

    DrawCommand Command() const { return {PictureShape{"ui/panel", Rect::Centered(Vec2(0), area)}, {}, kWhite}; }

    TemporaryFolder folder;
    std::shared_ptr<Resources> resources = std::make_shared<Resources>(Resources::DefaultRoot());
    std::shared_ptr<KeptRasters> kept = std::make_shared<KeptRasters>(folder.Path() / "rasters");
    Vec2 area;
    PixelSize pixels;
};

// A picture larger than a block is made aside, and shows a frame or two after it is first asked for. One that the last
// launch's first screens showed is read back while the screen before stands still, and shows in the very frame that
// asks for it, with the same pixels. A name that names no drawing, as a list from another version may hold, is passed
// over without a word.
TEST(PainterTest, ShowsAPictureThatTheLastLaunchShowedInTheFirstFrameThatAsksForIt) {
    constexpr Vec2 kArea{150, 200};
    constexpr PixelSize kWindow{400, 400}, kPixels{300, 400};
    const KeptPanel kept(kArea, kPixels);
    const DrawList still{}, panel{kept.Command()};

    std::vector<std::uint8_t> drawn[2];
    for (const bool isForeseen : {false, true}) {
        SCOPED_TRACE(isForeseen ? "foreseen" : "not foreseen");
        if (isForeseen) {
            kept.kept->KeepShown(kWindow, {200, 200},
                                 {{"no/such/picture", kArea, kPixels}, {"ui/panel", kArea, kPixels}});
        }
        KeptPanel::Window window(kept, kWindow);
        Painter& painter = window.painter;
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
        drawn[isForeseen] = PixelsOf(*window.surface);
    }
    EXPECT_EQ(drawn[true], drawn[false]);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

std::uint32_t PixelAt(const SDL_Surface& surface, int x, int y) {
    return static_cast<const std::uint32_t*>(surface.pixels)[y * surface.pitch / 4 + x];
}

// The window lets X copy the last frame out of the surface until the painter is about to write into it: every frame
// that draws says so once, before any pixel of it changes, and one that draws nothing, standing still or waiting for a
// rough stand-in, says nothing.
TEST(PainterTest, AFrameSaysSoBeforeItWritesAPixel) {
    Drawings drawings(std::make_shared<Resources>(Resources::DefaultRoot()));
    FontBook fonts;
    const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 400, 400, 32, SDL_PIXELFORMAT_RGB888));
    const RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    std::vector<std::uint8_t> shown = PixelsOf(*surface);
    int calls = 0;
    const auto beforeWriting = [&] {
        ++calls;
        EXPECT_EQ(PixelsOf(*surface), shown) << "written before the frame said so";
    };
    Painter painter({renderer.get(), surface.get(), false, beforeWriting}, drawings, fonts);
    const auto block = [](Vec2 at) {
        return DrawCommand{PictureShape{"block/plain@red", Rect::Centered(Vec2(0), Vec2(40))}, {at}, kWhite};
    };
    const DrawCommand backdrop{
        PictureShape{.picture = "background/lobby", .area = Rect::Centered(Vec2(0), kCanvas), .fillsWindow = true},
        {},
        kWhite};
    const DrawList frames[] = {{block({0, 0})}, {backdrop, block({-50, 20})}, {backdrop, block({30, -40})}};
    int drew = 0;
    for (const DrawList& frame : frames) {
        for (int drawing = 0; drawing < kMostDrawings && (drawing < 2 || !painter.IsAllMade()); ++drawing) {
            std::this_thread::sleep_for(std::chrono::milliseconds(drawing));
            const int before = calls;
            const bool drawn = !painter.Paint(frame, kCanvas).empty();
            drew += drawn;
            EXPECT_EQ(calls - before, drawn ? 1 : 0);
            shown = PixelsOf(*surface);
        }
    }
    EXPECT_GE(drew, 3);
}

// A frame whose raster time went on a crowd of small pictures takes a large one that the last launch showed all the
// same: read back already, it costs only its texture, where a rough one would cost more and hold the screen back.
TEST(PainterTest, ALargeForeseenPictureShowsInAFrameWhoseRasterTimeIsSpent) {
    // Too large for one frame's work, so that it would wait for a rough one.
    constexpr PixelSize kWindow{800, 800}, kPixels{720, 800};
    const KeptPanel kept({180, 200}, kPixels);
    kept.kept->KeepShown(kWindow, {200, 200}, {{"ui/panel", kept.area, kPixels}});
    DrawList crowded;
    // Each a pixel larger than the last, so that each is rasterised anew, on the main thread.
    for (float size = 10; size <= 48; size += 0.25f) {
        crowded.push_back({PictureShape{"block/plain@red", Rect::Centered(Vec2(0), Vec2(size))}, {}, kWhite});
    }
    crowded.push_back(kept.Command());

    KeptPanel::Window window(kept, kWindow);
    Painter& painter = window.painter;
    const SDL_Surface& surface = *window.surface;
    // A screen that never stands still, so that the panel is read but not taken in before the crowded frame.
    painter.Paint({crowded.front()}, kCanvas);
    // However slow the machine: a fixed wait may end before the raster threads have read the panel.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!painter.HasReadForeseen() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(painter.HasReadForeseen());
    EXPECT_FALSE(painter.Paint(crowded, kCanvas).empty()) << "the frame waited for a rough one";
    const std::uint32_t shown = PixelAt(surface, 400, 100);
    for (int drawing = 0; drawing < kMostDrawings && !(painter.IsComplete() && painter.IsAllMade()); ++drawing) {
        std::this_thread::sleep_for(std::chrono::milliseconds(drawing));
        painter.Paint(crowded, kCanvas);
    }
    EXPECT_EQ(shown, PixelAt(surface, 400, 100)) << "the panel, as it is drawn once all is made";
}

// A frame with more texts to write than its raster time allows leaves the rest to the next frames, unless it was given
// the time that its whole screen needs, as the first screen after the boot's is. A screen that must not fit in a
// frame's raster time has ten times the lines: with their glyphs already made, a quick machine wrote 400 in it.
TEST(PainterTest, AFrameGivenItsTimeWritesEveryText) {
    constexpr int kLinesGivenTime = 400, kLinesBeyondRasterTime = 4000;
    Drawings drawings(std::make_shared<Resources>(Resources::DefaultRoot()));
    FontBook fonts;
    const auto screen = [](std::string_view name, int lines) {
        DrawList texts;
        for (int line = 0; line < lines; ++line) {
            texts.push_back({TextShape{.text = fmt::format("{}, line {}", name, line), .size = 12}, {}, kWhite});
        }
        return texts;
    };
    for (const bool hasTime : {false, true}) {
        SCOPED_TRACE(hasTime ? "given its time" : "in its raster time");
        const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 200, 200, 32, SDL_PIXELFORMAT_RGB888));
        const RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
        Painter painter({renderer.get(), surface.get()}, drawings, fonts);
        if (hasTime) painter.TakeTimeForNextFrame();
        painter.Paint(screen("First", hasTime ? kLinesGivenTime : kLinesBeyondRasterTime), kCanvas);
        EXPECT_EQ(painter.IsComplete(), hasTime);
        // That frame alone.
        painter.Paint(screen("Second", kLinesBeyondRasterTime), kCanvas);
        EXPECT_FALSE(painter.IsComplete());
    }
}

int CountDifferences(const SDL_Surface& a, const SDL_Surface& b) {
    int count = 0;
    for (int y = 0; y < a.h; ++y) {
        const auto* const rowA = static_cast<const std::uint32_t*>(a.pixels) + y * a.pitch / 4;
        const auto* const rowB = static_cast<const std::uint32_t*>(b.pixels) + y * b.pitch / 4;
        for (int x = 0; x < a.w; ++x) count += rowA[x] != rowB[x];
    }
    return count;
}

// A wide window keeps the still layers over the canvas's columns alone. What moves over them, the mirrored backdrop
// beside them, and a shade over the whole window that comes and goes, look as if each frame were drawn afresh, and
// no pixel is left undrawn.
TEST(PainterTest, AWideWindowsStillLayersLookAsIfDrawnAfresh) {
    constexpr int kFrames = 40, kShiftAt = 22, kShadeFrom = 28, kShadeTo = 32;
    constexpr PixelSize kWindow{520, 200};
    Drawings drawings(std::make_shared<Resources>(Resources::DefaultRoot()));
    FontBook fonts;
    const auto frameAt = [](int frame) {
        const float shift = frame < kShiftAt ? 0.0f : 20.0f;
        DrawList list{
            {PictureShape{
                 .picture = "background/game", .area = Rect::Centered(Vec2(0), {200, 200}), .fillsWindow = true},
             {},
             kWhite},
            {PictureShape{"block/plain@green", Rect::Centered(Vec2(0), Vec2(60))}, {{-50 + shift, -40}}, kWhite},
            {PictureShape{"block/plain@blue", Rect::Centered(Vec2(0), Vec2(60))}, {{40, 50}}, kWhite},
        };
        if (frame >= kShadeFrom && frame < kShadeTo) {
            list.push_back({PictureShape{.area = Rect::Centered(Vec2(0), {200, 200}), .fillsWindow = true},
                            {},
                            Color{0, 0, 0, 0.5f}});
        }
        list.push_back({PictureShape{"block/plain@red", Rect::Centered(Vec2(0), Vec2(50))},
                        {{-95.0f + 5.0f * float(frame), 10}, Vec2(1), 9.0f * float(frame)},
                        kWhite});
        return list;
    };
    const auto newScreen = [&] {
        return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, kWindow.width, kWindow.height, 32, SDL_PIXELFORMAT_RGB888));
    };
    const SurfacePtr screen = newScreen();
    const RendererPtr renderer(SDL_CreateSoftwareRenderer(screen.get()));
    Painter painter({renderer.get(), screen.get(), true}, drawings, fonts);
    for (int frame = 0; frame < kFrames; ++frame) {
        const SurfacePtr fresh = newScreen();
        const RendererPtr freshRenderer(SDL_CreateSoftwareRenderer(fresh.get()));
        Painter({freshRenderer.get(), fresh.get(), true}, drawings, fonts).Paint(frameAt(frame), kCanvas);
        painter.Paint(frameAt(frame), kCanvas);
        ASSERT_EQ(CountDifferences(*screen, *fresh), 0) << "in frame " << frame;
        ASSERT_EQ(CountDifferences(*fresh, *newScreen()), kWindow.width * kWindow.height)
            << "left blank, frame " << frame;
    }
}

// A new screen's texts, written side by side by a book and its helpers, are the very pixels that the frames of a book
// alone write one at a time: at every size and outline, a line that needs another face than the Latin one, lines in
// the faces that the helpers opened ahead, thickened, outlined and in the Latin face's Japanese cut, and one that is
// shrinking, which is left to the frame's own walk.
TEST(PainterTest, TextsWrittenSideBySideAreThoseWrittenOneAtATime) {
    constexpr PixelSize kWindow{300, 300};
    DrawList screen{
        {TextShape{"Play", {-90, 80}, Font::Latin, 30, 3, {0.2f, 0.1f, 0.4f, 1}}, {}, kWhite},
        {TextShape{"Café à la crème", {-90, 50}, Font::Latin, 14}, {}, Color{1, 0.8f, 0.2f, 1}},
        {TextShape{"Жук 26 목표 六角", {-90, 30}, Font::Latin, 16, 2}, {}, kWhite},
        {TextShape{"Shrinking", {-90, 10}, Font::Latin, 20}, {{}, Vec2(0.6f)}, kWhite},
        {TextShape{"목표를 달성하세요", {-95, 95}, Font::Korean, 24}, {}, kWhite},
        {TextShape{"达成关卡目标 26", {-20, 62}, Font::Chinese, 14, 2}, {}, Color{0.4f, 1, 0.6f, 1}},
        {TextShape{"目標を達成 Lv 26", {-95, -95}, Font::Japanese, 16}, {}, kWhite},
    };
    for (int level = 1; level <= 40; ++level) {
        const Vec2 origin{-95 + float(level % 8) * 24, -10 - float(level / 8) * 18};
        screen.push_back({TextShape{std::to_string(level), origin, Font::Latin, 10 + float(level % 3), 1}, {}, kWhite});
    }
    Drawings drawings(std::make_shared<Resources>(Resources::DefaultRoot()));
    std::vector<std::uint8_t> drawn[2];
    for (const bool isSideBySide : {false, true}) {
        SCOPED_TRACE(isSideBySide ? "side by side" : "one at a time");
        FontBook fonts(isSideBySide ? 3 : 0);
        if (isSideBySide) {
            for (const Font font : {Font::Korean, Font::Chinese, Font::Japanese}) fonts.OpenAhead(font);
        }
        const SurfacePtr surface(
            SDL_CreateRGBSurfaceWithFormat(0, kWindow.width, kWindow.height, 32, SDL_PIXELFORMAT_RGB888));
        const RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
        Painter painter({renderer.get(), surface.get()}, drawings, fonts);
        if (isSideBySide) painter.TakeTimeForNextFrame();
        painter.Paint(screen, kCanvas);
        EXPECT_TRUE(painter.IsComplete() || !isSideBySide);
        // Until the shrinking line has been wanted at its exact size long enough to be written so, which frames that
        // run out of time, as they may on a slow machine, would otherwise reach on one side only.
        for (int drawing = 0; drawing < kMostDrawings && (drawing < kFramesToSettle || !painter.IsAllMade());
             ++drawing) {
            painter.Paint(screen, kCanvas);
        }
        drawn[isSideBySide] = PixelsOf(*surface);
    }
    EXPECT_EQ(drawn[true], drawn[false]);
    EXPECT_NE(std::ranges::count(drawn[true], 0), std::ssize(drawn[true])) << "nothing was written";
}

// A new screen's small pictures, made side by side by the main thread and those that help it draw, are the very pixels
// that frames making one each show: of several colours, sizes and turns, one of them shown twice.
TEST(PainterTest, PicturesMadeSideBySideAreThoseMadeOneAtATime) {
    constexpr PixelSize kWindow{300, 300};
    constexpr const char* kColours[] = {"red", "blue", "green", "yellow"};
    DrawList screen;
    for (int i = 0; i < 12; ++i) {
        const Vec2 at{-75 + float(i % 6) * 30, -45 + float(i / 6) * 70};
        screen.push_back({PictureShape{fmt::format("block/plain@{}", kColours[i % 4]),
                                       Rect::Centered(Vec2(0), Vec2(16 + 3 * float(i)))},
                          {at, Vec2(1), 15.0f * float(i)},
                          kWhite});
    }
    screen.push_back(screen.front());
    screen.back().placement.position = {0, 75};
    Drawings drawings(std::make_shared<Resources>(Resources::DefaultRoot()));
    FontBook fonts;
    std::vector<std::uint8_t> drawn[2];
    for (const bool isSideBySide : {false, true}) {
        SCOPED_TRACE(isSideBySide ? "side by side" : "one at a time");
        const SurfacePtr surface(
            SDL_CreateRGBSurfaceWithFormat(0, kWindow.width, kWindow.height, 32, SDL_PIXELFORMAT_RGB888));
        const RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
        Painter painter({renderer.get(), surface.get()}, drawings, fonts);
        if (isSideBySide) {
            painter.TakeTimeForNextFrame();
            painter.Paint(screen, kCanvas);
            EXPECT_TRUE(painter.IsComplete());
        } else {
            // Each frame shows one more, which it makes itself.
            for (std::size_t shown = 1; shown <= screen.size(); ++shown) {
                painter.Paint(DrawList(screen.begin(), screen.begin() + std::ptrdiff_t(shown)), kCanvas);
            }
        }
        drawn[isSideBySide] = PixelsOf(*surface);
    }
    EXPECT_EQ(drawn[true], drawn[false]);
    EXPECT_NE(std::ranges::count(drawn[true], drawn[true].front()), std::ssize(drawn[true])) << "nothing was drawn";
}

// The same commands on another canvas lie elsewhere in the same window, so no blit of the canvas before is taken
// again.
TEST(PainterTest, TheSameCommandsOnAnotherCanvasLookAsIfDrawnAfresh) {
    constexpr PixelSize kWindow{300, 200};
    Drawings drawings(std::make_shared<Resources>(Resources::DefaultRoot()));
    FontBook fonts;
    const DrawList frame = {
        {PictureShape{"block/plain@red", Rect::Centered(Vec2(0), Vec2(60))}, {{-40, -30}}, kWhite},
        {PictureShape{"block/plain@blue", Rect::Centered(Vec2(0), Vec2(40))}, {{50, 40}}, kWhite.WithAlpha(0.5f)},
        {TextShape{"Hex 26", {-60, 60}, Font::Latin, 20, 2}, {}, kWhite},
    };
    const auto newScreen = [&] {
        return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, kWindow.width, kWindow.height, 32, SDL_PIXELFORMAT_RGB888));
    };
    const SurfacePtr screen = newScreen();
    const RendererPtr renderer(SDL_CreateSoftwareRenderer(screen.get()));
    Painter painter({renderer.get(), screen.get(), true}, drawings, fonts);
    for (const Vec2 canvas : {kCanvas, Vec2(260, 200), Vec2(200, 160), kCanvas}) {
        const SurfacePtr fresh = newScreen();
        const RendererPtr freshRenderer(SDL_CreateSoftwareRenderer(fresh.get()));
        Painter({freshRenderer.get(), fresh.get(), true}, drawings, fonts).Paint(frame, canvas);
        painter.Paint(frame, canvas);
        EXPECT_EQ(CountDifferences(*screen, *fresh), 0) << canvas.x << " x " << canvas.y;
    }
}

}  // namespace
}  // namespace frelbix
