/*
 * Steps the engine frame by frame and checks when timers, tweens and routines run. Callbacks
 * append their name and frame number to one shared list, as in "tween@6", so a single comparison
 * covers both the order and the frame. The expected numbers rest on 60 frames a second: 0.1 s ends
 * in frame 6, and Wait(1) covers 60 frames.
 */
#include <gmock/gmock.h>

#include "engine/game_time.h"
#include "engine/node.h"
#include "engine/random.h"
#include "engine/timer.h"
#include "engine/tween.h"
#include "support/engine_fixture.h"

namespace frelbix {
namespace {

using testing::ElementsAre;

// Besides counting fixed steps, it serves as a plain component on which a routine can be started,
// which ties that routine to a node.
class FixedStepCounter : public Component {
public:
    int steps = 0;

private:
    void OnFixedStep() override { ++steps; }
};

class TimeTest : public EngineTest {
protected:
    // Notes the name with the number of the frame that it is called in.
    void Note(const std::string& name) { notes.push_back(name + '@' + std::to_string(Time::FrameCount())); }
    Callback Noting(std::string name) {
        return [this, name] { Note(name); };
    }

    // The name is taken by value because the coroutine resumes after the caller's temporary string
    // is gone; a reference would dangle at the second Note.
    Routine NoteTwice(std::string name, float seconds) {
        Note(name);
        co_await Seconds(seconds);
        Note(name);
    }
    // Each 0.025 s wait is 1.5 frames and ends on a whole one: frame 2, then frame 4 counted from
    // there. Carrying the spare half frame over would give 0.05 s, frame 3.
    Routine NoteNested() {
        co_await NoteTwice("inner", 0.025f);
        co_await Seconds(0.025f);
        Note("outer");
        throw std::runtime_error("late failure");
    }
    // Switching the node off doesn't cut the routine short at that line: it runs on to its next
    // co_await and is dropped there.
    Routine SwitchOwnNodeOff() {
        co_await NextFrame();
        node->SetActive(false);
        Note("ran on");
        co_await NextFrame();
        Note("never");
    }

    std::vector<std::string> notes;
    Ref<Node> node = Node::Create("node");
};

TEST_F(TimeTest, WaitsOfOneLengthEndInOneFrameTweensFirst) {
    Scene::StartRoutine(NoteTwice("routine a", 0.1f));
    Scene::StartRoutine(NoteTwice("routine b", 0.1f));
    Timer::After(0.1f, Noting("timer a"));
    // Due at frame 5.4, so it shares frame 6 with the others, yet runs after "timer a": within a
    // frame the order of setting counts, not the due time.
    Timer::After(0.09f, Noting("timer b"));
    Tween::LocalX(node, 1, 0.1f).OnComplete(Noting("tween"));
    Wait(1);
    EXPECT_THAT(notes, ElementsAre("routine a@0", "routine b@0", "tween@6", "timer a@6", "timer b@6", "routine a@6",
                                   "routine b@6"));
}

TEST_F(TimeTest, NothingFiresInTheFrameThatSetIt) {
    Timer::After(0, [&] { Timer::After(0, Noting("timer")); });
    Tween::LocalX(node, 1, 0).OnComplete([&] { Tween::LocalX(node, 2, 0).OnComplete(Noting("tween")); });
    Frames(3);
    EXPECT_THAT(notes, ElementsAre("tween@2", "timer@2"));
}

TEST_F(TimeTest, TimersFireWhenDueWhateverTheOrderTheyWereSetIn) {
    Timer::After(0.3f, Noting("late"));
    Timer::After(0.1f, Noting("early"));
    Wait(1);
    Timer::After(0.2f, Noting("after the others"));
    Wait(1);
    EXPECT_THAT(notes, ElementsAre("early@6", "late@18", "after the others@72"));
}

TEST_F(TimeTest, TheScaleDrivesEverythingAndALongFrameIsClamped) {
    const auto counter = node->Add<FixedStepCounter>();
    Time::SetScale(5);
    Timer::After(1, Noting("scaled"));
    Timer::AfterRealTime(0.5f, Noting("real"));
    Wait(1);
    EXPECT_THAT(notes, ElementsAre("scaled@12", "real@30"));
    // One second at scale 5 is 5 s of game time, which at 0.02 s a step makes 250 steps.
    EXPECT_EQ(counter->steps, 250);

    Time::SetScale(1);
    // A single frame of 30 s adds only 5 steps, so it counts as 0.1 s.
    runtime->Step(30);
    EXPECT_EQ(counter->steps, 255);
}

TEST_F(TimeTest, NestedRoutinesCarryNothingOverAndReportTheirFailure) {
    const RoutineHandle run = Scene::StartRoutine(NoteNested());
    Wait(1);
    EXPECT_THAT(notes, ElementsAre("inner@0", "inner@2", "outer@4"));
    EXPECT_FALSE(run.IsRunning());
    ExpectError("late failure");
}

TEST_F(TimeTest, SwitchingANodeOffDropsItsRoutinesButNotTimersOrTweens) {
    const auto owner = node->Add<FixedStepCounter>();
    owner->StartRoutine(NoteTwice("waiting", 0.5f));
    owner->StartRoutine(SwitchOwnNodeOff());
    Timer::After(0.5f, Noting("timer"));
    Tween::LocalX(node, 1, 0.5f).OnComplete(Noting("tween"));
    Wait(1);
    EXPECT_THAT(notes, ElementsAre("waiting@0", "ran on@1", "tween@30", "timer@30"));
}

TEST_F(TimeTest, TweensShareANodeAxisByAxisAndLandExactly) {
    node->localPosition = {0.1f, 0.7f, -12};
    Tween::LocalMove(node, Vec2(0.3f, 0.7f), 1).Ease(Linear);
    Tween::LocalY(node, 1.7f, 1);
    Wait(0.5);
    EXPECT_NEAR(node->localPosition.x, 0.2f, 1e-4);
    // Half way, out-quad gives 1 - 0.5 * 0.5 = 0.75 of the way from 0.7 to 1.7.
    EXPECT_NEAR(node->localPosition.y, 0.7f + 0.75f, 1e-4) << "the newer wins, with the default out-quad ease";
    Wait(0.5);
    EXPECT_EQ(node->localPosition, Vec3(0.3f, 1.7f, -12));
}

TEST_F(TimeTest, ACompletionMayKillATweenThatIsDueInTheSameFrame) {
    Tween victim;
    // Captured by reference, since victim is assigned only on the next line.
    Tween::LocalX(node, 1, 0.1f).OnComplete([&] { victim.Kill(); });
    victim = Tween::LocalY(node, 1, 0.1f).OnComplete(Noting("victim"));
    const Ref<Node> doomed = Node::Create("doomed");
    Tween::LocalX(doomed, 1, 0.1f).OnComplete(Noting("orphan"));
    doomed->Destroy();
    Wait(1);
    EXPECT_THAT(notes, testing::IsEmpty());
}

// A pass lasts 0.5 + 0.25 + 0.25 = 1 s, as the joined scale runs beside the first move. The
// callback therefore comes at 0.75 s and 1.75 s, frames 45 and 105. At 1.25 s the swing is a
// quarter of its way back, at 0.75.
TEST_F(TimeTest, SequencesAndYoyosRepeat) {
    Tween::Sequence()
        .Append(Tween::LocalX(node, 1, 0.5f).Ease(Linear))
        .Join(Tween::Scale(node, 2, 0.25f))
        .AppendInterval(0.25f)
        .AppendCallback(Noting("pass"))
        .Append(Tween::LocalX(node, 0, 0.25f))
        .Loops(2)
        .OnComplete(Noting("done"));
    const Tween swing = Tween::LocalY(node, 1, 1).Ease(Linear).Loops(Tween::kForever, LoopMode::Yoyo);
    Wait(1.25);
    EXPECT_NEAR(node->localPosition.x, 0.5f, 1e-3);
    EXPECT_NEAR(node->localPosition.y, 0.75f, 1e-3);
    swing.Pause();
    Wait(2);
    EXPECT_THAT(notes, ElementsAre("pass@45", "pass@105", "done@120"));
    EXPECT_NEAR(node->localPosition.y, 0.75f, 1e-3);
}

TEST_F(TimeTest, DecorationNeverChangesTheRulesStream) {
    // Draws from a copy, which foretells the next number without using it up.
    const int undisturbed = Random(Random::Rules()).Range(0, 1'000'000);
    Random::Decoration().Next();
    EXPECT_EQ(Random::Rules().Range(0, 1'000'000), undisturbed);
}

}  // namespace
}  // namespace frelbix
