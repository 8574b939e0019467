/*
 * Checks when the runtime may stand still and for how long. StillFor gives the seconds until
 * something is due, infinity if nothing is, and no value right after a frame that changed
 * something; PassStillTime moves the clock over such a stretch without running frames. Each test
 * sets up work or a wait, runs a few frames and compares the answer. The small components and
 * endless routines here do next to nothing, since what counts is that they ask to be run.
 */
#include <gmock/gmock.h>

#include <limits>

#include "engine/animation/burst.h"
#include "engine/game_time.h"
#include "engine/node.h"
#include "engine/observable.h"
#include "engine/timer.h"
#include "engine/tween.h"
#include "support/engine_fixture.h"

namespace frelbix {
namespace {

// The empty step is enough: a component that is stepped and does not rest keeps the world busy.
class Stepper : public Component {
    void OnFrame() override {}
};

class FixedStepper : public Component {
    void OnFixedStep() override {}
};

// Looks at a number that others change, once after each change, and rests until the next.
class Follower : public Component {
public:
    explicit Follower(const int& followed) : followed(followed) {}

    // Differs from the first followed value, 1, so the first look counts as a change.
    int seen = -1;
    int looks = 0;

private:
    void OnFrame() override {
        ++looks;
        // Stores the new value and compares the old one with it. It rests only after a look that
        // found nothing new, so each change costs two looks.
        if (std::exchange(seen, followed) == followed) RestUntilChange(kFrame);
    }

    const int& followed;
};

// Does not return by itself; here the scene load before the next case ends it.
Routine EveryFrame() {
    for (;;) co_await NextFrame();
}

Routine AtEveryEndOfFrame() {
    for (;;) co_await EndOfFrame();
}

// The wait is taken by value, so the coroutine keeps its own copy; the list is only pointed at and
// must outlive the routine.
Routine NoteAfter(std::vector<std::string>* notes, Wait wait) {
    co_await wait;
    notes->push_back("routine");
}

constexpr double kForever = std::numeric_limits<double>::infinity();

class StillnessTest : public EngineTest {
protected:
    // As the window does.
    StillnessTest() {
        runtime->AddScene("empty", [] {});
        runtime->LetRestsUntilChangeHold();
    }

    // Whether the next frame has anything to do.
    bool IsBusy() const { return runtime->StillFor().value_or(0) <= 0; }

    Ref<Node> node = Node::Create("node");
};

TEST_F(StillnessTest, AWorldWithAnythingToDoInTheNextFrameIsNotStill) {
    const auto burst = std::make_shared<BurstRecipe>(BurstRecipe{.delay = 2});
    struct Pending {
        const char* name;
        std::function<void()> start;
        // Whether the work goes on frame after frame. If not, it is checked at once and one frame
        // later, as the frame that handles it is itself a change.
        bool lasts;
    };
    // Tweens and bursts count as work even during their delays, unlike a Timer, which is reported
    // by its due time.
    const Pending kPending[] = {
        {"a frame step", [this] { node->Add<Stepper>(); }, true},
        {"a fixed step, in frames without one too", [this] { node->Add<FixedStepper>(); }, true},
        {"a tween", [this] { Tween::LocalX(node, 1, 5); }, true},
        {"a tween that waits out its delay", [this] { Tween::LocalX(node, 1, 1).Delay(5); }, true},
        {"a burst that waits out its delay", [this, burst] { node->Add<Burst>(burst); }, true},
        {"a routine that waits for the next frame", [] { Scene::StartRoutine(EveryFrame()); }, true},
        {"a routine at the end of each frame", [] { Scene::StartRoutine(AtEveryEndOfFrame()); }, true},
        {"queued input",
         [this] {
             runtime->Push(PointerMoved{{3, 4}});
         },
         false},
        {"an answer from the platform", [this] { platform.callbacks.Post([] {}); }, false},
    };
    Frames(2);
    ASSERT_EQ(runtime->StillFor(), kForever) << "an empty world stands still for good";
    for (const auto& [name, start, lasts] : kPending) {
        runtime->LoadSceneNow("empty");
        // The load drops the old node along with what the last case left running, so each case
        // needs a new one.
        node = Node::Create("node");
        Frames(2);
        // Shows that what is busy below comes from start() alone.
        ASSERT_EQ(runtime->StillFor(), kForever);
        start();
        EXPECT_TRUE(IsBusy()) << name << ", at once";
        for (int frame = 1; frame <= (lasts ? 6 : 1); ++frame) {
            Frames(1);
            EXPECT_TRUE(IsBusy()) << name << ", " << frame << " frames on";
        }
    }
}

TEST_F(StillnessTest, AStillWorldWaitsForWhatIsDueFirst) {
    Time::SetScale(2);
    Timer::After(3, [] {});
    Timer::AfterRealTime(2, [] {});
    Frames(2);
    // The game timer is due after 3 / 2 = 1.5 real seconds, ahead of the real-time one at 2.
    EXPECT_NEAR(runtime->StillFor().value(), 1.5 - 2 * kFrameSeconds, 1e-9)
        << "three seconds of game time at twice the speed";
    std::vector<std::string> notes;
    Scene::StartRoutine(NoteAfter(&notes, RealSeconds(0.5f)));
    Frames(1);
    EXPECT_NEAR(runtime->StillFor().value(), 0.5 - kFrameSeconds, 1e-9);
    Time::SetScale(0);
    // The routine's half second is real time and runs out though game time stands. Of the rest
    // only the 2-second timer can still come due, less 2 + 1 + 31 = 34 frames.
    Frames(31);
    EXPECT_THAT(notes, testing::ElementsAre("routine"));
    EXPECT_NEAR(runtime->StillFor().value(), 2 - 34 * kFrameSeconds, 1e-9) << "stopped game time is never due";
}

TEST_F(StillnessTest, TimePassedStillEndsEveryWaitInTheFrameThatItWouldHave) {
    std::vector<std::string> notes;
    Timer::After(5, [&] { notes.push_back("timer"); });
    Scene::StartRoutine(NoteAfter(&notes, Seconds(5)));
    Frames(2);
    const double still = runtime->StillFor().value();
    // Stops one frame short, so that the waits end in an ordinary frame and not inside the jump.
    runtime->PassStillTime(still - kFrameSeconds);
    EXPECT_NEAR(runtime->StillFor().value(), kFrameSeconds, 1e-9);
    EXPECT_THAT(notes, testing::IsEmpty());
    Frames(1);
    EXPECT_THAT(notes, testing::ElementsAre("timer", "routine"));
    EXPECT_NEAR(Time::Now(), 5, 1e-9);
    EXPECT_EQ(Time::FrameCount(), 3u) << "no frames are counted meanwhile";
}

TEST_F(StillnessTest, AFollowerLooksOnceAfterEachChangeAndRestsOtherwise) {
    int followed = 1;
    const auto follower = node->Add<Follower>(followed);
    Frames(3);
    EXPECT_EQ(follower->seen, 1);
    // The first look finds 1, the second finds it unchanged and rests, and the third frame brings
    // no look.
    EXPECT_EQ(follower->looks, 2);
    ASSERT_EQ(runtime->StillFor(), kForever);

    // The runtime cannot notice a write to a plain int; the timer's firing is the change that ends
    // the rest.
    Timer::After(0, [&] { followed = 2; });
    Frames(1);
    EXPECT_EQ(runtime->StillFor(), std::nullopt) << "the timer fired";
    Frames(1);
    EXPECT_EQ(follower->seen, 2);
    EXPECT_EQ(runtime->StillFor(), std::nullopt) << "the follower changed";
    Frames(3);
    EXPECT_EQ(follower->looks, 4) << "it looks again only once, and finds nothing new";
    EXPECT_EQ(runtime->StillFor(), kForever);
}

TEST_F(StillnessTest, AnObserverThatSeesAChangeKeepsTheWorldGoing) {
    Observable<int> value(1);
    int seen = 0;
    value.ObserveEachFrame(node->Add<Stepper>(), [&](int now) { seen = now; });
    // Switched off, the stepper is no work of its own, but the observer that it owns still runs
    // and alone decides the answers below.
    node->Get<Stepper>()->SetEnabled(false);
    Frames(2);
    ASSERT_EQ(runtime->StillFor(), kForever);
    value.Set(2);
    Frames(1);
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(runtime->StillFor(), std::nullopt);
    Frames(1);
    EXPECT_EQ(runtime->StillFor(), kForever);
}

}  // namespace
}  // namespace frelbix
