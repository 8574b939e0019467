#include "engine/draw/scene_walk.h"
#include "engine/node.h"
#include "platform/headless/offscreen_display.h"
#include "platform/platform.h"
#include "platform/resources.h"
#include "support/game_fixture.h"

namespace frelbix {
namespace {

// Seconds after the board settles by which the hint shows, and frames of its pulse to look at.
constexpr double kHintShown = 8;
constexpr int kFrames = 24;

int CountDifferences(const OffscreenDisplay& a, const OffscreenDisplay& b) {
    int count = 0;
    for (float y = -639; y < 640; ++y) {
        for (float x = -359; x < 360; ++x) count += a.PixelAt({x, y}) != b.PixelAt({x, y});
    }
    return count;
}

// What the draw list holds when every shown node's every component is asked whether it draws.
DrawList AskingEveryComponent() {
    DrawList list;
    for (const ShownNode& shown : ShownNodes()) {
        if (shown.appearance.tint.a <= 0) continue;
        for (const auto& component : shown.node->Components()) {
            const Graphic* const graphic = component->AsGraphic();
            if (graphic && graphic->IsEnabled()) graphic->Draw(shown.appearance, list);
        }
    }
    return list;
}

using WaitingBoardTest = GameTest;

// A waiting board redraws only what its hint changes, in pieces, from the layers kept under it: each frame of the
// pulse looks as the same frame drawn afresh. Its draw list comes from the nodes that draw alone, and holds what asking
// every node would give.
TEST_F(WaitingBoardTest, EachFrameOfTheHintsPulseLooksAsIfDrawnAfresh) {
    StartLevel(R"(
        moves 20
        goals R:30
        board
        ? ? ? ? ?
         ? ? ? ?
        ? ? ? ? ?
         ? ? ? ?
        ? ? ? ? ?
         ? ? ? ?
        ? ? ? ? ?
    )");
    Wait(kHintShown);
    auto& shown = dynamic_cast<OffscreenDisplay&>(*ThePlatform().display);
    const auto resources = std::make_shared<Resources>(Resources::DefaultRoot());
    for (int frame = 0; frame < kFrames; ++frame) {
        Frames(1);
        const DrawList& list = TheDriver().TheRuntime().BuildDrawList();
        ASSERT_TRUE(list == AskingEveryComponent()) << "in frame " << frame;
        shown.Present(list, kPortraitCanvas);
        OffscreenDisplay fresh(resources);
        fresh.Present(list, kPortraitCanvas);
        ASSERT_EQ(CountDifferences(shown, fresh), 0) << "in frame " << frame;
    }
}

}  // namespace
}  // namespace frelbix
