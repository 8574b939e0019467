#include <gmock/gmock.h>

#include "app/frame_pacer.h"
#include "engine/game_time.h"
#include "engine/scene.h"
#include "support/engine_fixture.h"

namespace frelbix {
namespace {

using namespace std::chrono_literals;

Routine EndAfterATenth(double* endedAt) {
    co_await Seconds(0.1f);
    *endedAt = Time::Now();
}

// The window's launch: the game is made 30 ms in and begins its boot screen's wait, which the first frame, 33 ms in
// the making, does not end.
class FramePacerTest : public EngineTest {
protected:
    FramePacerTest() {
        Scene::StartRoutine(EndAfterATenth(&endedAt));
        const SteadyClock::time_point launched = SteadyClock::now();
        CountTimeSinceLaunch(*runtime, launched, launched + 30ms);
        StepAfter(*runtime, {.seconds = 0.033, .wasStill = false});
    }

    double endedAt = -1;
};

TEST_F(FramePacerTest, AStillBootScreenWaitsOutItsTenthFromTheLaunch) {
    EXPECT_NEAR(Time::Now(), 0.063, 1e-9) << "game time reads the seconds since the launch";
    EXPECT_NEAR(Time::Delta(), 0.033, 1e-6) << "the time before the game was made is no part of the first step";
    const double still = runtime->StillFor().value();
    EXPECT_NEAR(still, 0.1 - 0.063, 1e-6);
    StepAfter(*runtime, {.seconds = still, .wasStill = true});
    EXPECT_NEAR(endedAt, 0.1, 1e-6);
}

TEST_F(FramePacerTest, AWaitEndsOnTheFirstFrameAtATenthFromTheLaunch) {
    // Frames begin 63, 79.7, 96.3 and 113 ms after the launch.
    for (int frame = 1; frame <= 2; ++frame) StepAfter(*runtime, {.seconds = kFrameSeconds, .wasStill = false});
    EXPECT_EQ(endedAt, -1);
    StepAfter(*runtime, {.seconds = kFrameSeconds, .wasStill = false});
    EXPECT_NEAR(endedAt, 0.063 + 3 * kFrameSeconds, 1e-6);
}

// Though the boot's world is awake, its frames being paced, the frame that ends the wait comes when the tenth is over
// rather than at the next frame's time after it, and its step reaches the tenth.
TEST_F(FramePacerTest, AnAwakeWaitEndsInAFrameThatComesWhenItIsDue) {
    FramePacer pacer;
    EXPECT_LT(pacer.WaitForNextFrame({}, pacer.LatestFor(0)), kFrameSeconds) << "something due now waits no frame";
    const double dueIn = runtime->DueIn();
    EXPECT_NEAR(dueIn, 0.1 - 0.063, 1e-6);
    const double toLatest = std::chrono::duration<double>(pacer.LatestFor(dueIn) - pacer.After(0)).count();
    StepAfter(*runtime, {.seconds = toLatest, .wasStill = false});
    EXPECT_NEAR(endedAt, 0.1, 1e-5);
    EXPECT_EQ(pacer.LatestFor(runtime->DueIn()), SteadyClock::time_point::max()) << "nothing more is due";
}

// The launch began before `main`, with the loader: whatever CPU the process has spent lies between the two.
TEST(ProcessStartTest, LiesAsFarBackAsTheProcessHasSpentTime) {
    const auto busyUntil = SteadyClock::now() + 20ms;
    while (SteadyClock::now() < busyUntil) {
    }
    const SteadyClock::time_point start = ProcessStart();
    EXPECT_GE(SteadyClock::now() - start, 20ms);
    EXPECT_LE(start, SteadyClock::now());
}

}  // namespace
}  // namespace frelbix
