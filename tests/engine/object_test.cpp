/*
 * Checks the life of nodes and components, and the services that rest on it: singletons, scene
 * loads, pools, signals and observables. Most tests attach small components that write into a step
 * list owned by the fixture, advance the runtime with Frames or Wait, and compare the list with
 * the exact order expected. The components hold that list by reference, so the runtime must go
 * before the list does. Taken empties the list between phases, so that a comparison covers only
 * the steps since the last one.
 */
#include <gmock/gmock.h>

#include <functional>
#include <map>

#include "core/singleton.h"
#include "engine/event_signal.h"
#include "engine/game_time.h"
#include "engine/node.h"
#include "engine/observable.h"
#include "engine/pool.h"
#include "engine/timer.h"
#include "engine/tween.h"
#include "platform/log.h"
#include "support/engine_fixture.h"

namespace frelbix {
namespace {

using testing::ElementsAre;
using Steps = std::vector<std::string>;

// Writes its life into a list, each step under its node's name.
class Witness : public Component {
public:
    explicit Witness(Steps& steps) : steps(steps) {}
    int field = 0;

private:
    // Reads the name through the node at every step, so the node must still be reachable in
    // OnDestroy.
    void Note(const char* step) { steps.push_back(node->name + ' ' + step); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    Steps& steps;
};

// Counts the frames in which it is stepped, or throws instead while throws is set. Being a
// Singleton, it also stands in wherever a test needs an owner or a service from
// Counter::Instance().
class Counter : public Singleton<Counter> {
public:
    int frames = 0;
    bool throws = false;

private:
    void OnFrame() override {
        // Thrown ahead of the increment, so a failing step is not counted as a frame.
        if (throws) throw std::runtime_error("boom");
        ++frames;
    }
};

// Writes its name each frame, then does what it was asked to.
class Stepper : public Component {
public:
    explicit Stepper(Steps& steps) : steps(steps) {}
    std::function<void()> then;

    // Lets a test call Rest, which a component otherwise calls on itself; the using-declaration
    // below does the same for Wake.
    void Nap() { Rest(kFrame); }
    using Component::Wake;

private:
    void OnFrame() override {
        steps.push_back(node->name);
        // Empties then before the call, so the action runs in one frame only and could itself set
        // a new one.
        if (then) std::exchange(then, {})();
    }

    Steps& steps;
};

// Asks for the singleton in its first step, which is the earliest moment at which a component
// could ask.
class EarlyAsker : public Component {
public:
    Ref<Counter> seen;

private:
    void OnCreate() override { seen = Counter::Instance(); }
};

class ObjectTest : public EngineTest {
protected:
    // Components still alive write "disable" and "destroy" as the runtime goes down. The steps
    // member dies before the base class does, so leaving the runtime to the base would have them
    // write into a dead list.
    ~ObjectTest() override { runtime.reset(); }
    Steps Taken() { return std::exchange(steps, {}); }

    Steps steps;
};

TEST_F(ObjectTest, DestroyingWaitsForTheEndOfTheFrameAndThenKillsEveryHandle) {
    const Ref<Node> parent = Node::Create("parent");
    const Ref<Witness> witness = parent->AddChild("child")->Add<Witness>(steps);
    parent->Destroy();
    EXPECT_TRUE(witness);
    // Drops "child create" and "child enable", which ran as the component was added.
    Taken();

    Frames();
    EXPECT_THAT(Taken(), ElementsAre("child first", "child disable", "child destroy"));
    // Whatever storage the newcomer gets, the old handles must stay dead and not come to point at
    // it.
    Node::Create("newcomer")->Add<Witness>(steps);
    EXPECT_FALSE(parent);
    EXPECT_FALSE(witness);
    EXPECT_THROW(witness->field = 1, std::logic_error);
}

TEST_F(ObjectTest, AThrowingCallbackIsLoggedAndTheFrameGoesOn) {
    Node::Create("a")->Add<Counter>()->throws = true;
    const Ref<Counter> healthy = Node::Create("b")->Add<Counter>();
    bool fired = false;
    // Using an empty handle throws, which gives a timer callback that fails beside the frame step
    // that fails.
    Timer::After(0, [] { Ref<Node>()->SetActive(true); });
    Timer::After(0, [&] { fired = true; });
    Frames();
    // One error from the frame step and one from the first timer; the other counter and the second
    // timer still run in the same frame.
    EXPECT_EQ(Log::ErrorCount(), 2u);
    ExpectError("boom");
    EXPECT_EQ(healthy->frames, 1);
    EXPECT_TRUE(fired);
}

TEST_F(ObjectTest, EveryCreationStepOfASceneComesBeforeAnyFirstFrameStep) {
    Ref<EarlyAsker> asker;
    Ref<Counter> placed;
    runtime->AddScene("scene", [&] {
        Node::Create("a")->Add<Witness>(steps);
        asker = Node::Create("asker")->Add<EarlyAsker>();
        placed = Node::Create("counter")->Add<Counter>();
        Node::Create("b")->Add<Witness>(steps);
    });
    runtime->LoadSceneNow("scene");
    EXPECT_THAT(steps, ElementsAre("a create", "a enable", "b create", "b enable", "a first", "b first"));
    // The asker's node is built before the counter's, yet its OnCreate finds the placed counter.
    // That holds only if the creation steps wait until the builder has placed everything;
    // otherwise the asker would get some other instance.
    EXPECT_EQ(asker->seen, placed);
}

TEST_F(ObjectTest, ASceneLoadDropsWhatTheSceneOwnedAndKeepsTheServices) {
    runtime->AddScene("next", [] {});
    const Ref<Node> service = Node::Create("service");
    service->SurviveSceneLoads();
    // Made on demand by Instance and not marked to survive, so it goes with the scene, and the
    // observer that it owns goes with it.
    const Ref<Counter> manager = Counter::Instance();
    Observable<int> value;
    value.ObserveEachFrame(manager, [&](int) { steps.push_back("observer"); });
    Timer::After(1, [&] { steps.push_back("scene timer"); });
    Timer::AfterRealTime(1, [&] { steps.push_back("service timer"); });
    Tween::Value(nullptr, 0, 1, 1, [](float) {}).OnComplete([&] { steps.push_back("tween"); });
    const RoutineHandle routine = Scene::StartRoutine(Until([] { return false; }));
    Time::SetScale(5);

    Scene::Load("next");
    // Load only asks for the change; the old scene stays alive until a frame runs.
    EXPECT_TRUE(manager);
    Frames();
    value.Set(1);
    Wait(2);
    // Of the five callbacks only the real-time timer outlives the load. The value changes after
    // the load, so a surviving observer would have written here.
    EXPECT_THAT(steps, ElementsAre("service timer"));
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_FALSE(manager);
    EXPECT_TRUE(service);
    EXPECT_EQ(Time::Scale(), 1);
    // With the old instance gone, Instance makes a new one on a node named after the type.
    EXPECT_EQ(Counter::Instance()->node->name, "(singleton) Counter");
}

TEST_F(ObjectTest, ASingletonReportsTwinsAndIsGoneAfterTheQuitNotice) {
    const Ref<Counter> first = Node::Create("a")->Add<Counter>();
    Node::Create("b")->Add<Counter>();
    EXPECT_EQ(Counter::Instance(), first);
    ExpectError("never be more than 1 singleton");

    runtime->Quit();
    // After the quit notice Instance gives an empty handle and logs, and does not make a new
    // counter.
    EXPECT_FALSE(Counter::Instance());
    EXPECT_THAT(Log::History().back().text, testing::HasSubstr("Instance 'Counter' already destroyed"));
}

TEST_F(ObjectTest, APooledObjectKeepsItsFieldsAndGetsTheTemplatesLookBack) {
    Pool& pool = Pool::Named("things");
    // The builder runs when an object has to be made, not when one comes back off the shelf: the
    // second spawn below adds no "thing create".
    pool.Register("thing", [&](Ref<Node> node) {
        node->localScale = Vec2(2);
        node->Add<Witness>(steps);
    });
    const Ref<Node> thing = pool.Spawn("thing", Node::Create("elsewhere"));
    EXPECT_THAT(Taken(), ElementsAre("thing create", "thing enable"));
    Frames();
    thing->Get<Witness>()->field = 7;
    thing->localPosition.x = 3;
    thing->localScale = Vec2(9);
    thing->tint.a = 0;

    pool.Despawn(thing);
    pool.Despawn(thing);
    EXPECT_FALSE(pool.IsSpawned(thing));
    // Giving back leaves the look alone; it is the next Spawn that restores it.
    EXPECT_EQ(thing->localPosition.x, 3);

    EXPECT_EQ(pool.Spawn("thing"), thing);
    Frames();
    EXPECT_THAT(Taken(), ElementsAre("thing first", "thing disable", "thing enable"));
    EXPECT_EQ(thing->Get<Witness>()->field, 7);
    // The position falls back from 3 to 0, but the scale from 9 to 2, the value the builder set
    // and not the default.
    EXPECT_EQ(thing->LocalPlacement(), (Placement{.scale = Vec2(2)}));
    EXPECT_EQ(thing->tint, kWhite);
    EXPECT_EQ(thing->Parent(), pool.node);
    EXPECT_NE(pool.Spawn("thing"), thing) << "giving back twice must not shelve it twice";
    EXPECT_THROW(pool.Spawn("unknown"), std::invalid_argument);
}

TEST_F(ObjectTest, GivingBackReachesNeitherPooledChildrenNorALaterLife) {
    Pool& pool = Pool::Named("things");
    pool.Register("thing", [](Ref<Node>) {});
    const Ref<Node> parent = pool.SpawnFor(1, "thing", Vec3(0));
    const Ref<Node> child = pool.Spawn("thing", parent);
    // Ends the parent's life before its one second is up, while the child, also from the pool,
    // hangs under it.
    pool.Despawn(parent);
    EXPECT_THAT(pool.Spawned(), ElementsAre(child));

    ASSERT_EQ(pool.Spawn("thing"), parent);
    // Runs past the end of the first life's second, which must not give back the object in its
    // second life.
    Wait(2);
    EXPECT_TRUE(pool.IsSpawned(parent));
}

TEST_F(ObjectTest, SubscribersSeeEverySetButObserversOnlyWhatDiffersEachFrame) {
    Observable<int> value(1);
    std::vector<int> heard, seen;
    Subscription subscription = value.Subscribe([&](int v) { heard.push_back(v); });
    // The observer compares once a frame: {2, 3} shows it only 3, and {4, 3} nothing, as the value
    // is 3 again by then. The subscriber hears 1 at once on subscribing, then every Set, the
    // repeated 3 included.
    value.ObserveEachFrame(Counter::Instance(), [&](int v) { seen.push_back(v); });

    for (const auto& frame : std::vector<std::vector<int>>{{2, 3}, {3}, {4, 3}, {5}}) {
        for (const int v : frame) value.Set(v);
        Frames();
    }
    subscription.Cancel();
    value.Set(6);
    EXPECT_THAT(heard, ElementsAre(1, 2, 3, 3, 4, 3, 5));
    EXPECT_THAT(seen, ElementsAre(3, 5));
}

TEST_F(ObjectTest, AnEmissionCallsThoseConnectedAsItBeganLessThoseCancelledMeanwhile) {
    Signal<int> signal;
    Steps heard;
    Subscription cancelled, added;
    signal.Connect([&](int round) {
        heard.push_back("first " + std::to_string(round));
        // Only round 1 changes the connections; without this, round 2 would subscribe added once
        // more.
        if (round > 1) return;
        cancelled.Cancel();
        added = signal.Subscribe([&](int later) { heard.push_back("added " + std::to_string(later)); });
    });
    cancelled = signal.Subscribe([&](int round) { heard.push_back("cancelled " + std::to_string(round)); });
    signal.Connect([&](int round) { heard.push_back("last " + std::to_string(round)); });

    signal.Emit(1);
    signal.Emit(2);
    // Round 1 skips the cancelled one though it was connected at the start, and leaves out the one
    // added during it, which comes last in round 2.
    EXPECT_THAT(heard, ElementsAre("first 1", "last 1", "first 2", "last 2", "added 2"));
}

TEST_F(ObjectTest, AComponentThatRunsAgainKeepsItsPlaceInTheFrameSteps) {
    std::map<std::string, Ref<Stepper>> steppers;
    for (const char* name : {"a", "b", "c", "d", "e"}) steppers[name] = Node::Create(name)->Add<Stepper>(steps);
    const auto activate = [&](const char* name, bool active) { steppers[name]->node->SetActive(active); };
    Frames();
    activate("b", false);
    Taken();
    Frames();
    EXPECT_THAT(Taken(), ElementsAre("a", "c", "d", "e"));

    activate("a", false);
    activate("d", false);
    // Wakes one that this frame has passed and one that is still to come.
    steppers["c"]->then = [&] {
        activate("a", true);
        activate("d", true);
    };
    steppers["e"]->then = [&] { activate("b", true); };
    Frames();
    // When c runs, a's place has passed and d's has not, so d still runs in this frame and a waits
    // for the next. The same goes for b, woken by e.
    EXPECT_THAT(Taken(), ElementsAre("c", "d", "e"));
    Frames();
    EXPECT_THAT(Taken(), ElementsAre("a", "b", "c", "d", "e"));
}

TEST_F(ObjectTest, ARestingComponentIsSteppedAgainOnlyOnceWokenAndInItsOldPlace) {
    std::map<std::string, Ref<Stepper>> steppers;
    for (const char* name : {"a", "b", "c", "d", "e"}) steppers[name] = Node::Create(name)->Add<Stepper>(steps);
    Frames();
    steppers["b"]->Nap();
    // Naps from within its own step, so d is still written in this frame and is missing only from
    // the next.
    steppers["d"]->then = [&] { steppers["d"]->Nap(); };
    Taken();
    Frames();
    EXPECT_THAT(Taken(), ElementsAre("a", "c", "d", "e"));
    // A rest outlasts a switch off and on.
    steppers["d"]->node->SetActive(false);
    steppers["d"]->node->SetActive(true);
    Frames();
    EXPECT_THAT(Taken(), ElementsAre("a", "c", "e"));

    // Wakes one that this frame has passed and one that is still to come.
    steppers["c"]->then = [&] {
        steppers["b"]->Wake();
        steppers["d"]->Wake();
    };
    Frames();
    // As with switching on, d is woken in time for this frame and b only for the next.
    EXPECT_THAT(Taken(), ElementsAre("a", "c", "d", "e"));
    Frames();
    EXPECT_THAT(Taken(), ElementsAre("a", "b", "c", "d", "e"));
}

}  // namespace
}  // namespace frelbix
