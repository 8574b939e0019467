/*
 * Tries small engine components by themselves, on bare nodes and without a level: a timed
 * despawner, a screen fade, two tweens and a recycling list. Each test builds its nodes, lets
 * simulated time or frames pass, and compares the result with what the given durations and sizes
 * predict.
 */
#include "engine/draw/image.h"
#include "engine/node.h"
#include "engine/pool.h"
#include "support/engine_fixture.h"
#include "turn/tween_manager.h"
#include "ui/lobby/dynamic_scroll_rect.h"
#include "ui/widgets/auto_fade.h"
#include "ui/widgets/despawner.h"

namespace frelbix {
namespace {

using ComponentsTest = EngineTest;

TEST_F(ComponentsTest, ADespawnerTimesEverySpawnAndGivesUpAfterTenSeconds) {
    Pool& pool = Pool::Named("Trial");
    pool.Register("Brief", [](Ref<Node> root) { root->Add<Despawner>("Trial", 1.0f); });
    pool.Register("Stuck", [](Ref<Node> root) { root->Add<Despawner>("Trial", 30.0f); });
    const Ref<Node> stuck = pool.Spawn("Stuck");
    // The second round shows that the one-second timer starts afresh with each spawn.
    for (int life = 0; life < 2; ++life) {
        const Ref<Node> brief = pool.Spawn("Brief");
        Wait(0.9);
        EXPECT_TRUE(pool.IsSpawned(brief));
        Wait(0.2);
        EXPECT_FALSE(pool.IsSpawned(brief));
    }
    // The stuck node has now been out for 2 * 1.1 + 8 = 10.2 s. That is past the ten-second limit,
    // though its own delay is 30 s.
    Wait(8);
    EXPECT_FALSE(pool.IsSpawned(stuck));
    ExpectError("SAFE QUIT");
}

TEST_F(ComponentsTest, AnAutoFadeClearsTheScreenAndSwitchesItsImageOff) {
    const Ref<Image> image = Node::Create("Cover")->Add<Image>();
    Assemble([&] { image->node->Add<AutoFade>()->fadeOutUIImage = image; });
    // Half the alpha is gone after 0.4 s, so the fade takes about 0.8 s; at 0.85 s it is over and
    // the image is off.
    Wait(0.4);
    EXPECT_NEAR(image->color.a, 0.5, 0.03);
    Wait(0.45);
    EXPECT_FALSE(image->IsEnabled());
}

TEST_F(ComponentsTest, TheLoopsRepeatAndTheNudgeReturns) {
    const Ref<Node> hinted = Node::Create("Hinted");
    const Ref<Node> fenced = Node::Create("Fenced");
    TweenManager::MoveLoop(hinted, 1, 0, 0.5f);
    TweenManager::MoveBlockFence(fenced, fenced->localPosition, 1, 1, 0.05f);
    EXPECT_EQ(hinted->localPosition.z, -1200);
    // Five legs of 0.5 s: an odd number leaves the loop at its far end, x = 1. The nudge is long
    // over by then and must be back exactly where it began.
    Wait(2.5);
    EXPECT_NEAR(hinted->localPosition.x, 1, 0.07);
    EXPECT_EQ(fenced->localPosition, Vec3(0));
}

TEST_F(ComponentsTest, ARecyclingListKeepsEachItemAtThePlaceOfItsIndex) {
    const Ref<Node> window = CreateCanvas("Canvas")->AddChild("List");
    window->size = {300, 100};
    window->pivot.x = 0;
    const auto list = window->Add<DynamicScrollRect>(DynamicScrollRect::Direction::Horizontal);
    list->content = window->AddChild("Content");
    list->content->pivot.x = 0;
    // Names each item after the index it now stands for, so that the test can find it by that
    // number after recycling.
    const auto refill = [](Ref<Node> item, int index) {
        item->name = std::to_string(index);
        return item;
    };
    std::vector<Ref<Node>> items;
    for (int index = 0; index < 16; ++index) items.push_back(refill(list->content->AddChild(""), index));
    list->Init({.GetReplaceObject = refill,
                .firstObjects = items,
                .maxListCount = 101,
                .itemSize = 100,
                .eachLineCount = 2,
                .itemAnotherSize = 50});

    // Item i belongs in column i / 2 and row i % 2, so 51 is expected at (2500, 50) and 100 at
    // (5000, 0). Jumping to the end first makes the 16 items serve indices far from their own
    // before they return to 0.
    for (const auto& [progress, inView] : {std::pair{1.0f, 100}, {0.5f, 51}, {0.0f, 0}}) {
        list->SetProgress(progress);
        Frames(5);
        const Ref<Node> item = list->content->Find(std::to_string(inView));
        ASSERT_TRUE(item) << inView;
        EXPECT_EQ(Vec2(item->localPosition), Vec2(100 * (inView / 2), 50 * (inView % 2)));
        // The count of 101 ends at index 100, which leaves the second place of the last column
        // empty.
        EXPECT_FALSE(list->content->Find("101"));
    }
}

}  // namespace
}  // namespace frelbix
