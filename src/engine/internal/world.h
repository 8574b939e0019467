// Owns the nodes, and takes their components through their life: creation, first frame, frame steps, destruction.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/guard.h"
#include "engine/internal/wakeful.h"

namespace frelbix {

class World : public Wakeful {
public:
    explicit World(Wakefuls& parts);
    ~World();

    Node& SceneRoot() const { return *sceneRoot; }
    Node& SurvivorRoot() const { return *survivorRoot; }

    void Assemble(const Callback& build);
    void NoteAttached(Component& component);
    void NoteFirstRun(Component& component) { awaitingFirstFrame.emplace_back(&component); }
    // A component that has had its first frame runs again: it takes its old place in the steps it has not left.
    void NoteRunning(Component& component);
    void NoteRestingUntilChange(Component& component) { restingUntilChange.emplace_back(&component); }
    // After anything has run: those resting until a change take their places again.
    void WakeThoseRestingUntilChange();
    void Doom(Node& node);

    // Each of these tells whether anything ran that may have changed the world.
    bool RunFirstFrameSteps();
    bool RunFixedSteps() { return RunStep(Component::kFixedStep, &Component::OnFixedStep); }
    bool RunFrameSteps() { return RunStep(Component::kFrame, &Component::OnFrame); }
    bool RunLateSteps() { return RunStep(Component::kLateFrame, &Component::OnLateFrame); }
    void NotifyFocus(bool focused);
    void NotifyQuit();

    bool DestroyDoomed();
    // Whether any component waits for its first frame or to be stepped, or any node to be destroyed.
    bool HasWork() const;
    bool IsAwake() const override { return HasWork(); }
    // Destroys everything below one of the two roots.
    static void Clear(Node& root);

private:
    static void Create(Component& component);
    static void SayFarewell(Node& top);
    bool RunStep(Component::Step step, void (Component::*callback)());
    std::vector<Ref<Component>> AllComponents() const;

    std::unique_ptr<Node> survivorRoot;
    std::unique_ptr<Node> sceneRoot;
    std::vector<Ref<Component>>* assembling = nullptr;
    std::vector<Ref<Component>> awaitingFirstFrame;
    // In first-frame order. A list drops a component that it finds stopped, since most pooled ones are, so that a
    // step walks only those that may run; a component that runs again goes back to its place by its order.
    struct StepEntry {
        Ref<Component> component;
        std::uint64_t order;
    };
    std::array<std::vector<StepEntry>, Component::kStepCount> stepLists;
    std::uint64_t nextStepOrder = 0;
    // The list being walked and the entry being run, so that one put back behind it waits for the next frame.
    std::vector<StepEntry>* walked = nullptr;
    std::size_t walkedIndex = 0;
    std::vector<Ref<Node>> doomed;
    std::vector<Ref<Component>> restingUntilChange;
};

}  // namespace frelbix
