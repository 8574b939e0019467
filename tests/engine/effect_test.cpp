/*
 * Plays the small effects defined below and reads positions, scales, events and draw lists at
 * chosen times. A child of an effect can carry keys that run from its start, or the effect has
 * clips, which an Animator changes by triggers and by `next`. Time runs in frames, so a Wait() may
 * end slightly off its mark, and values in motion are compared with a tolerance.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/animation/effect_library.h"
#include "engine/draw/sprite.h"
#include "engine/engine_state.h"
#include "engine/node.h"
#include "engine/pool.h"
#include "support/engine_fixture.h"

namespace frelbix {
namespace {

// PopR is Pop with variant R filled in: $palette becomes red and $lift 2. A clip that names no
// length ends with its last key, as Enter does after 0.5 seconds. Tick names a length of 1, so its
// last key, at 0.5, is held for half of each round.
constexpr char kEffects[] = R"({
  "Pop": {
    "variants": {"R": {"palette": "red", "lift": 2}},
    "children": [
      {"name": "Flash", "picture": "flash@$palette", "keys": {"y": [[0, 0], [1, "$lift"]], "active": [[0, 1], [1, 0]]}},
      {"burst": {"picture": "shard", "count": 5, "life": 0.75}}
    ]
  },
  "Gun": {
    "start": "Away",
    "children": [{"name": "Barrel", "position": [0, 7]}],
    "clips": {
      "Away": {"loop": true, "triggers": {"In": "Enter"}},
      "Enter": {"next": "Ready", "tracks": {"Barrel": {"y": [[0, 0], [0.5, 1]]}}, "events": [[0.25, "Thud"]]},
      "Ready": {"loop": true, "length": 1, "triggers": {"Out": "Away"}}
    }
  },
  "Swing": {
    "start": "Beat",
    "children": [{"name": "Weight"}],
    "clips": {"Beat": {"loop": true, "tracks": {"Weight": {"x": [[0, 0], [0.5, 4], [1, 2]]}}}}
  },
  "Tick": {
    "start": "Beat",
    "children": [{"name": "Hand"}],
    "clips": {"Beat": {"loop": true, "length": 1, "tracks": {"Hand": {"x": [[0, 0], [0.5, 4]]}}}}
  },
  "Squash": {
    "start": "Still",
    "children": [{"name": "Lid", "scale": [2, 3]}, {"name": "Box"}],
    "clips": {
      "Still": {"loop": true, "triggers": {"Press": "Press"}},
      "Press": {"next": "Still", "tracks": {"Lid": {"scale": [[0, 1], [1, 0]]}, "Box": {"x": [[0, 0], [1, 4]]}}}
    }
  },
  "Misspelt": {"children": [{"pictrue": "x"}]}
})";

class EffectTest : public EngineTest {
protected:
    // Add() accepts the whole set, Misspelt included; that one throws when it is created.
    EffectTest() { Engine().effects.Add("test", kEffects); }
};

TEST_F(EffectTest, APooledEffectPlaysFromItsStartInEveryLife) {
    Pool& pool = Pool::Named("effects");
    for (int life = 0; life < 2; ++life) {
        const Ref<Node> flash = pool.SpawnFor(2, "PopR", Vec3(0))->Find("Flash");
        EXPECT_EQ(flash->Get<Sprite>()->picture, Picture("flash@red"));
        Wait(0.5);
        EXPECT_NEAR(flash->localPosition.y, 1, 1e-3);
        // The flash and its five shards. By 1.1 seconds the shards have outlived their 0.75 and
        // the flash was switched off at 1. The last wait passes the 2 seconds given to SpawnFor(),
        // so the next life starts after this one is over.
        EXPECT_EQ(runtime->BuildDrawList().size(), 6u);
        Wait(0.6);
        EXPECT_EQ(runtime->BuildDrawList().size(), 0u);
        Wait(1);
    }
}

TEST_F(EffectTest, TriggersWaitForAClipThatKnowsThem) {
    const Ref<Animator> gun = Effects::Create("Gun", nullptr)->Get<Animator>();
    std::vector<std::string> events;
    gun->onEvent.Connect([&](const std::string& name) { events.push_back(name + " in " + gun->State()); });
    gun->onFinished.Connect([&](const std::string& clip) { events.push_back(clip + " ended"); });

    gun->SetTrigger("In");
    // Enter knows no trigger, so Out waits while it plays. Enter ends at 0.5 and leads to Ready,
    // which takes Out, and by 0.6 the gun is back in Away.
    gun->SetTrigger("Out");
    Wait(0.4);
    EXPECT_EQ(gun->State(), "Enter");
    Wait(0.2);
    EXPECT_THAT(events, testing::ElementsAre("Thud in Enter", "Enter ended"));
    EXPECT_EQ(gun->State(), "Away");
    EXPECT_EQ(gun->node->Find("Barrel")->localPosition.y, 7);
}

// A track that ends before its clip holds its last key, overruling code, until the loop comes round again.
TEST_F(EffectTest, ALoopPosesEachRoundLikeTheFirst) {
    const Ref<Node> weight = Effects::Create("Swing", nullptr)->Find("Weight");
    const Ref<Node> hand = Effects::Create("Tick", nullptr)->Find("Hand");
    for (int round = 0; round < 2; ++round) {
        Wait(0.25);
        EXPECT_NEAR(weight->localPosition.x, 2, 0.1) << "round " << round;
        EXPECT_NEAR(hand->localPosition.x, 2, 0.2) << "round " << round;
        Wait(0.4);
        // At 0.65 the hand is moved by code, and by 0.75 its clip has put back the 4, while the
        // weight is halfway from 4 to 2. The waits add up to 1, one full round, so the second pass
        // meets the same times.
        hand->localPosition.x = -1;
        Wait(0.1);
        EXPECT_NEAR(weight->localPosition.x, 3, 0.1) << "round " << round;
        EXPECT_EQ(hand->localPosition.x, 4) << "round " << round;
        Wait(0.25);
    }
}

// What a clip holds it writes again in every frame, a switch as much as a number, so that code which changed either
// meanwhile is overruled until the clip lets go.
TEST_F(EffectTest, AClipPutsBackWhatCodeChangedWhileItHoldsIt) {
    const Ref<Node> flash = Pool::Named("effects").SpawnFor(2, "PopR", Vec3(0))->Find("Flash");
    Wait(0.5);
    for (int time = 0; time < 2; ++time) {
        flash->SetActive(false);
        flash->localPosition.y = -5;
        Frames(1);
        EXPECT_TRUE(flash->IsActive()) << time;
        EXPECT_GT(flash->localPosition.y, 0) << time;
    }
    // Goes past 1 second, where the last key of `active` switches the flash off.
    Wait(0.6);
    EXPECT_FALSE(flash->IsActive());
}

// One scale's keys move both axes, and each goes back to its own size; every child's tracks move that child.
TEST_F(EffectTest, AClipMovesEachChildByItsOwnTracksAndPutsEachAxisBack) {
    const Ref<Node> squash = Effects::Create("Squash", nullptr);
    const Ref<Node> lid = squash->Find("Lid"), box = squash->Find("Box");
    squash->Get<Animator>()->SetTrigger("Press");
    Wait(0.5);
    // The key is the scale itself and not a factor: on the lid's own 2 and 3, a factor of 0.5
    // would give 1 and 1.5.
    EXPECT_NEAR(lid->localScale.x, 0.5, 0.05);
    EXPECT_EQ(lid->localScale.y, lid->localScale.x);
    EXPECT_NEAR(box->localPosition.x, 2, 0.2);
    EXPECT_EQ(box->localScale, Vec2(1));
    Wait(0.6);
    EXPECT_EQ(squash->Get<Animator>()->State(), "Still");
    EXPECT_EQ(lid->localScale, Vec2(2, 3));
    EXPECT_EQ(box->localPosition.x, 0);
}

TEST_F(EffectTest, AMisspeltFieldIsRefusedByName) {
    EXPECT_THAT(
        [] { Effects::Create("Misspelt", nullptr); },
        testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr("Misspelt: unknown field \"pictrue\"")));
}

}  // namespace
}  // namespace frelbix
