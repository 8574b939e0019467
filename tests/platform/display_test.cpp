#include <fmt/format.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "platform/headless/offscreen_display.h"
#include "platform/resources.h"
#include "support/engine_fixture.h"

namespace frelbix {
namespace {

constexpr Vec2 kCanvas{200, 200};

class DisplayTest : public LoggingTest {
protected:
    static DrawCommand Show(Picture picture, Vec2 at, Vec2 size, float rotation = 0) {
        return {PictureShape{picture, Rect::Centered(Vec2(0), size)}, {at, Vec2(1), rotation}, kWhite};
    }

    static int CountDifferences(const OffscreenDisplay& a, const OffscreenDisplay& b) {
        int count = 0;
        for (float y = -99; y < 100; ++y) {
            for (float x = -99; x < 100; ++x) count += a.PixelAt({x, y}) != b.PixelAt({x, y});
        }
        return count;
    }

    std::shared_ptr<Resources> resources = std::make_shared<Resources>(Resources::DefaultRoot());
    OffscreenDisplay display{resources};
};

TEST_F(DisplayTest, RedrawingOnlyWhatChangedGivesTheSamePixelsAsDrawingAfresh) {
    const DrawCommand red = Show("block/plain@red", {-20, 0}, Vec2(90));
    const DrawCommand blue = Show("block/plain@blue", {20, 10}, Vec2(90));
    const DrawCommand word = {TextShape{"Hexagon Ж", {-80, -60}, Font::Latin, 28, 3}, {}, kWhite};
    const DrawList frames[] = {
        {red, blue, word},
        {blue, red, word},
        {blue, red, Show("block/plain@green", {40, -40}, Vec2(60), 30), word},
        {blue, red, Show("block/plain@green", {40, -40}, Vec2(60), 50)},
        {red},
    };
    for (const DrawList& frame : frames) {
        OffscreenDisplay fresh(resources);
        fresh.Present(frame, kCanvas);
        display.Present(frame, kCanvas);
        EXPECT_EQ(CountDifferences(display, fresh), 0) << "in frame " << &frame - frames;
    }
}

// A pulse of blocks that lie corner to corner, over still layers and under one that stays, is redrawn in pieces that
// cover no more than the blocks.
TEST_F(DisplayTest, APulseOfBlocksCornerToCornerLooksAsIfDrawnAfresh) {
    constexpr int kFrames = 12;
    for (int frame = 0; frame < kFrames; ++frame) {
        const float alpha = 0.4f + 0.05f * float(frame);
        DrawList list = {Show("block/plain@blue", Vec2(0), Vec2(230), 7)};
        for (const Vec2 at : {Vec2(-50, 50), Vec2(-10, 10), Vec2(30, -30)}) {
            list.push_back(Show("block/plain@yellow", at, Vec2(60)));
            list.back().color = kWhite.WithAlpha(alpha);
        }
        list.push_back(Show("block/plain@red", {-10, 10}, Vec2(30)));
        OffscreenDisplay fresh(resources);
        fresh.Present(list, kCanvas);
        display.Present(list, kCanvas);
        ASSERT_EQ(CountDifferences(display, fresh), 0) << "in frame " << frame;
    }
}

// Large blocks that pulse and drift by a canvas unit in a dense window, alone and under a shade over the whole canvas
// that fades as they pulse: frames of little change whose work the band threads share.
TEST_F(DisplayTest, ALargePulseInBandsLooksAsIfDrawnAfresh) {
    constexpr float kPixelsPerUnit = 5;
    constexpr int kFrames = 8;
    display.SetPixelsPerUnit(kPixelsPerUnit);
    for (const bool isShaded : {false, true}) {
        for (int frame = 0; frame < kFrames; ++frame) {
            DrawList list = {Show("block/plain@blue", Vec2(0), Vec2(230), 7)};
            for (const Vec2 at : {Vec2(-50, 50), Vec2(-10, 10), Vec2(30, -30)}) {
                list.push_back(Show("block/plain@yellow", at + Vec2(float(frame % 2), 0), Vec2(70)));
                list.back().color = kWhite.WithAlpha(0.4f + 0.05f * float(frame));
            }
            if (isShaded) {
                list.push_back(
                    {PictureShape{.area = Rect::Centered(Vec2(0), kCanvas)}, {}, Color{0, 0, 0, 0.1f * float(frame)}});
            }
            OffscreenDisplay fresh(resources);
            fresh.SetPixelsPerUnit(kPixelsPerUnit);
            fresh.Present(list, kCanvas);
            display.Present(list, kCanvas);
            ASSERT_EQ(CountDifferences(display, fresh), 0) << "in frame " << frame << (isShaded ? ", shaded" : "");
        }
    }
}

// Lines that only reach into their clip from outside it, at its edges, turned and scaled, show there just as they do
// unclipped.
TEST_F(DisplayTest, ALineThatReachesIntoItsClipShowsThere) {
    const Rect clip{{-40, -40}, {40, 40}};
    const std::pair<Vec2, Placement> cases[] = {
        {{-160, 0}, {}},                      // starts far to the left
        {{-30, 52}, {}},                      // hangs down into it from above
        {{-30, -52}, {}},                     // reaches up into it from below
        {{-110, -5}, {{0, 0}, Vec2(1), 90}},  // turned, rising into it
        {{-100, 0}, {{0, 0}, Vec2(0.5f)}},    // scaled down
    };
    OffscreenDisplay unclipped(resources);
    for (const auto& [origin, placement] : cases) {
        const TextShape line{"Hexagons all the way", origin, Font::Latin, 28, 3};
        display.Present({{line, placement, kWhite, clip}}, kCanvas);
        unclipped.Present({{line, placement, kWhite}}, kCanvas);
        int shown = 0, wrong = 0;
        for (float y = clip.min.y + 1; y < clip.max.y - 1; ++y) {
            for (float x = clip.min.x + 1; x < clip.max.x - 1; ++x) {
                shown += unclipped.PixelAt({x, y}) != unclipped.PixelAt({-99, -99});
                wrong += display.PixelAt({x, y}) != unclipped.PixelAt({x, y});
            }
        }
        EXPECT_GT(shown, 0) << "the case should reach into the clip, from " << origin.x << ", " << origin.y;
        EXPECT_EQ(wrong, 0) << "from " << origin.x << ", " << origin.y;
    }
}

TEST_F(DisplayTest, APictureShrunkBelowAPixelDrawsNothingAtAnyTurn) {
    OffscreenDisplay blank(resources);
    blank.Present({}, kCanvas);
    for (const float rotation : {0.0f, 20.0f, 160.0f}) {
        DrawCommand light = Show("block/plain@red", Vec2(0), Vec2(0.2f), rotation);
        std::get<PictureShape>(light.shape).additive = true;
        display.Present({Show("block/plain@blue", Vec2(0), Vec2(0.2f), rotation), light}, kCanvas);
        EXPECT_EQ(CountDifferences(display, blank), 0) << rotation;
    }
}

// The layers at the back are kept once they stand still, and what moves over them is drawn on a copy of them. They are
// taken in bands, and the turned one at the very back is drawn by the resampler.
TEST_F(DisplayTest, WhatMovesOverStillLayersLooksAsIfDrawnAfresh) {
    constexpr int kFrames = 40, kChangeAt = 25;
    for (int frame = 0; frame < kFrames; ++frame) {
        const float shift = frame < kChangeAt ? 0.0f : 30.0f;
        const DrawList list = {
            Show("block/plain@blue", Vec2(0), Vec2(230), 7),
            Show("block/plain@green", {-50 + shift, -50}, Vec2(80)),
            Show("block/plain@yellow", {50, 40}, Vec2(70)),
            Show("block/plain@red", {-90.0f + 4.5f * float(frame), 10}, Vec2(60), 10.0f * float(frame)),
        };
        OffscreenDisplay fresh(resources);
        fresh.Present(list, kCanvas);
        display.Present(list, kCanvas);
        ASSERT_EQ(CountDifferences(display, fresh), 0) << "in frame " << frame;
    }
}

// When a crowd of blocks comes to rest over layers already kept, the kept picture grows band by band, and the bands not
// yet taken again still serve with what they held. One of the crowd that moves again takes back only itself and what
// lies over it.
TEST_F(DisplayTest, LayersThatComeToRestOrMoveAgainLookAsIfDrawnAfresh) {
    constexpr int kFrames = 45, kRestAt = 8, kStirAt = 17, kCrowd = 24, kStirred = 12;
    for (int frame = 0; frame < kFrames; ++frame) {
        const float drift = float(std::min(frame, kRestAt));
        DrawList list = {Show("block/plain@blue", Vec2(0), Vec2(230), 7)};
        for (int i = 0; i < kCrowd; ++i) {
            const float stir = i == kStirred && frame >= kStirAt ? 3.0f : 0.0f;
            const Vec2 at(float(i % 6) * 32 - 80 + drift + stir, float(i / 6) * 45 - 70);
            list.push_back(Show("block/plain@yellow", at, Vec2(40), float(i) * 5));
        }
        list.push_back(Show("block/plain@red", {-90.0f + 4.0f * float(frame), 10}, Vec2(60), 10.0f * float(frame)));
        OffscreenDisplay fresh(resources);
        fresh.Present(list, kCanvas);
        display.Present(list, kCanvas);
        ASSERT_EQ(CountDifferences(display, fresh), 0) << "in frame " << frame;
    }
}

// A screen that stands still a moment lets the kept layers go. Once what moved over them has gone, as a closed popup
// has, they are all that the screen shows, and are taken back from it; else they are taken again when the screen moves.
TEST_F(DisplayTest, LayersKeptBeforeAStillMomentLookAsIfDrawnAfreshOnceTheScreenMovesAgain) {
    constexpr int kRestAt = 20, kFrames = 45;
    const auto frameAt = [](int frame, bool isMoverGone) {
        const float drift = 4.0f * float(frame < kRestAt ? frame : frame - kRestAt);
        DrawList list{Show("block/plain@blue", Vec2(0), Vec2(230), 7), Show("block/plain@green", {-50, -50}, Vec2(80))};
        if (frame >= kRestAt || !isMoverGone) {
            list.push_back(Show("block/plain@red", {-90 + drift, 10}, Vec2(60), 10 + drift));
        }
        return list;
    };
    for (const bool isMoverGone : {false, true}) {
        OffscreenDisplay shown(resources);
        for (int frame = 0; frame < kRestAt; ++frame) shown.Present(frameAt(frame, false), kCanvas);
        shown.Present(frameAt(kRestAt - 1, isMoverGone), kCanvas);
        std::this_thread::sleep_for(std::chrono::milliseconds(1100));
        shown.Present(frameAt(kRestAt - 1, isMoverGone), kCanvas);
        for (int frame = kRestAt; frame < kFrames; ++frame) {
            OffscreenDisplay fresh(resources);
            fresh.Present(frameAt(frame, isMoverGone), kCanvas);
            shown.Present(frameAt(frame, isMoverGone), kCanvas);
            ASSERT_EQ(CountDifferences(shown, fresh), 0) << isMoverGone << ", in frame " << frame;
        }
    }
}

TEST_F(DisplayTest, APaletteColoursItsDrawingAndAClipCutsIt) {
    DrawCommand block = Show("block/plain@blue", Vec2(0), Vec2(180));
    block.clip = Rect{{0, -100}, {100, 100}};
    display.Present({block}, kCanvas);
    EXPECT_GT(display.PixelAt({60, 0}).b, 0.8f);
    EXPECT_LT(display.PixelAt({60, 0}).r, 0.5f);
    EXPECT_EQ(display.PixelAt({-60, 0}), display.PixelAt({-99, 99}));
}

TEST_F(DisplayTest, AMissingPictureOrPaletteIsReportedAndDrawsNothing) {
    for (const char* name : {"block/nothing", "block/plain@mauve", "block/plain"}) {
        display.Present({Show(name, Vec2(0), Vec2(90))}, kCanvas);
        ExpectError(name);
        EXPECT_EQ(display.PictureSize(name), Vec2(0));
    }
}

// Pictures that a frame has no time left for are made on other threads, and come out as if made at once.
TEST_F(DisplayTest, ANewScreenOfManyPicturesIsCompletedAsideAndLooksAsIfDrawnAtOnce) {
    constexpr const char* kColours[] = {"red", "blue", "green", "yellow"};
    DrawList crowd;
    for (int i = 0; i < 48; ++i) {
        const Vec2 at(float(i % 8) * 25 - 88, float(i / 8) * 30 - 80);
        crowd.push_back(Show(fmt::format("block/plain@{}", kColours[i % 4]), at, Vec2(120 + 2 * float(i)), float(i)));
    }
    OffscreenDisplay sharp(resources);
    sharp.Present(crowd, kCanvas);
    OffscreenDisplay closedAtOnce(resources, /*sharp=*/false);
    closedAtOnce.Present(crowd, kCanvas);

    OffscreenDisplay paced(resources, /*sharp=*/false);
    int differences = -1;
    for (int frame = 0; frame < 200 && differences != 0; ++frame) {
        paced.Present(crowd, kCanvas);
        differences = CountDifferences(paced, sharp);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(differences, 0);
}

// A frame takes the blits of the commands that equal the last frame's again. Each case leads to frames that must come
// out as a frame drawn afresh shows them, once what they ask for is made: a picture coming to rest at a size whose
// raster is made aside, more texts than a frame has the time to write, the same commands on another canvas, and blocks
// that changed while a large picture's stand-in was waited for.
TEST_F(DisplayTest, FramesThatRepeatMostOfTheLastComeOutAsIfDrawnAfresh) {
    const auto scaled = [](float scale) {
        DrawCommand command = Show("block/plain@red", Vec2(0), Vec2(60));
        command.placement.scale = Vec2(scale);
        return command;
    };
    DrawList texts;
    for (int i = 0; i < 80; ++i) {
        texts.push_back({TextShape{fmt::format("Line {} Жук", i), {-95, float(i % 20) * 10 - 95}, Font::Latin, 12, 1},
                         {Vec2(float(i / 20) * 45, 0), Vec2(1), 0},
                         kWhite});
    }
    const DrawList blocks = {Show("block/plain@red", {-60, -60}, Vec2(30)),
                             Show("block/plain@blue", {-60, 60}, Vec2(30))};
    const DrawList retinted = {Show("background/game", {60, 60}, Vec2(150)),
                               Show("block/plain@blue", {-60, -60}, Vec2(30)),
                               Show("block/plain@blue", {-60, 60}, Vec2(30))};
    struct Step {
        DrawList frame;
        Vec2 canvas = kCanvas;
    };
    struct Case {
        const char* name;
        float pixelsPerUnit;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"coming to rest", 5, {{{scaled(1)}}, {{scaled(1.25f)}}}},
        {"texts", 1, {{texts}}},
        {"another canvas", 1, {{blocks}, {blocks, {260, 200}}}},
        {"a stand-in waited for", 5, {{blocks}, {retinted}}},
    };
    for (const Case& test : cases) {
        OffscreenDisplay paced(resources, /*sharp=*/false);
        paced.SetPixelsPerUnit(test.pixelsPerUnit);
        for (const Step& step : test.steps) {
            OffscreenDisplay sharp(resources);
            sharp.SetPixelsPerUnit(test.pixelsPerUnit);
            sharp.Present(step.frame, step.canvas);
            int differences = -1;
            for (int frame = 0; frame < 200 && differences != 0; ++frame) {
                paced.Present(step.frame, step.canvas);
                differences = CountDifferences(paced, sharp);
                if (differences != 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            EXPECT_EQ(differences, 0) << test.name << ", step " << &step - test.steps.data();
        }
    }
}

// Even a rough stand-in for a picture as large as the screen is made aside: the screen before stays meanwhile.
TEST_F(DisplayTest, ANewBackgroundKeepsTheScreenBeforeUntilItsStandInIsMade) {
    constexpr float kPixelsPerUnit = 5;
    const DrawList before = {Show("block/plain@red", Vec2(0), Vec2(30))};
    const DrawList after = {Show("background/game", Vec2(0), kCanvas), Show("block/plain@blue", Vec2(0), Vec2(30))};
    OffscreenDisplay sharp(resources), paced(resources, /*sharp=*/false);
    for (OffscreenDisplay* shown : {&sharp, &paced}) shown->SetPixelsPerUnit(kPixelsPerUnit);
    sharp.Present(before, kCanvas);
    paced.Present(before, kCanvas);
    ASSERT_EQ(CountDifferences(paced, sharp), 0);

    paced.Present(after, kCanvas);
    EXPECT_EQ(CountDifferences(paced, sharp), 0);
    sharp.Present(after, kCanvas);
    int differences = -1;
    for (int frame = 0; frame < 200 && differences != 0; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        paced.Present(after, kCanvas);
        differences = CountDifferences(paced, sharp);
    }
    EXPECT_EQ(differences, 0);
}

// A large picture that comes to rest at another size is made at that size aside, and meanwhile shows as it did while
// its size changed, stretched from its resting size, rather than vanishing for a frame or two.
TEST_F(DisplayTest, APictureStaysWhileItsExactSizeIsMadeAside) {
    constexpr float kPixelsPerUnit = 5;  // so that the block is too large to make within a frame
    OffscreenDisplay paced(resources, /*sharp=*/false);
    paced.SetPixelsPerUnit(kPixelsPerUnit);
    const auto scaled = [](float scale) {
        DrawCommand command = Show("block/plain@red", Vec2(0), Vec2(60));
        command.placement.scale = Vec2(scale);
        return command;
    };
    const auto isShown = [&] { return paced.PixelAt({0, 0}) != paced.PixelAt({-99, -99}); };
    paced.Present({scaled(1)}, kCanvas);
    for (int frame = 0; frame < 200 && !isShown(); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        paced.Present({scaled(1)}, kCanvas);
    }
    ASSERT_TRUE(isShown());
    for (int frame = 0; frame < 12; ++frame) {
        paced.Present({scaled(1.25f)}, kCanvas);
        EXPECT_TRUE(isShown()) << "in frame " << frame;
        EXPECT_TRUE(paced.IsPictureComplete()) << "in frame " << frame;
    }
}

// The faces keep the glyphs of their last size and outline, which a text of another size or outline must not reuse.
TEST_F(DisplayTest, ATextLooksTheSameWhateverWasWrittenBeforeIt) {
    const auto text = [](float size, float outline, float y) {
        return DrawCommand{TextShape{"Hex 26 Жук 六角", {-95, y}, Font::Latin, size, outline}, {}, kWhite};
    };
    const DrawList frames[] = {
        {text(24, 3, 40)},
        {text(24, 0, 40), text(24, 2, -20)},
        {text(30, 3, 40)},
        {text(24, 3, 40), text(30, 0, -20)},
    };
    for (const DrawList& frame : frames) {
        OffscreenDisplay fresh(resources);
        fresh.Present(frame, kCanvas);
        display.Present(frame, kCanvas);
        EXPECT_EQ(CountDifferences(display, fresh), 0) << "in frame " << &frame - frames;
    }
}

// The font catalogue maps a cache for every folder of installed faces, about 3 MB, and is needed only to find the
// faces: once any text has been written, whatever its script, it is let go.
TEST_F(DisplayTest, WritingInEveryScriptLeavesNoFontCatalogueMapped) {
    display.Present({DrawCommand{TextShape{"Hex Жук 六角 육각 ひと", {-95, 0}, Font::Latin, 24, 2}, {}, kWhite}},
                    kCanvas);
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        EXPECT_FALSE(line.ends_with(".cache-8") || line.find("/fontconfig/") != std::string::npos) << line;
    }
}

// Coloured stretches are drawn one by one, each where the layout measured it to start, so each must come out as wide
// as it was measured, whatever the window's scale.
TEST_F(DisplayTest, ALineDrawnInRunsIsAsWideAsWhenDrawnWhole) {
    constexpr Vec2 kWide{600, 60};
    const std::string first = "Drag this block to line up ", second = "three of one colour.";
    const float left = -290, size = 31, split = display.TextWidth(first, Font::Latin, size);
    const auto word = [&](const std::string& text, float x) {
        return DrawCommand{TextShape{text, {x, 0}, Font::Latin, size}, {}, kWhite};
    };
    const auto rightEnd = [&](float scale) {
        for (float x = kWide.x / 2 - 1; x > -kWide.x / 2; x -= 1 / scale) {
            for (float y = -20; y < 20; y += 1 / scale) {
                if (display.PixelAt({x, y}).r > 0.5f) return x;
            }
        }
        return -kWide.x;
    };
    for (const float scale : {1.0f, 0.63f, 0.75f, 1.37f}) {
        display.SetPixelsPerUnit(scale);
        display.Present({word(first + second, left)}, kWide);
        const float whole = rightEnd(scale);
        display.Present({word(first, left), word(second, left + split)}, kWide);
        EXPECT_NEAR(rightEnd(scale), whole, 1.5f / scale) << "at scale " << scale;
    }
}

}  // namespace
}  // namespace frelbix
