// Owns the nodes, and takes their components through their life: creation, first frame, frame steps, destruction.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/guard.h"

namespace frelbix {

class World {
public:
    World();

    Node& SceneRoot() const { return *sceneRoot; }
    Node& SurvivorRoot() const { return *survivorRoot; }

    void Assemble(const Callback& build);
    void NoteAttached(Component& component);
    void NoteFirstRun(Component& component) { awaitingFirstFrame.emplace_back(&component); }
    void Doom(Node& node) { doomed.emplace_back(&node); }

    void RunFirstFrameSteps();
    void RunFixedSteps() { RunStep(Component::kFixedStep, &Component::OnFixedStep); }
    void RunFrameSteps() { RunStep(Component::kFrame, &Component::OnFrame); }
    void RunLateSteps() { RunStep(Component::kLateFrame, &Component::OnLateFrame); }
    void NotifyFocus(bool focused);
    void NotifyQuit();

    void DestroyDoomed();
    // Destroys everything below one of the two roots.
    static void Clear(Node& root);

private:
    static void Create(Component& component);
    static void SayFarewell(Node& top);
    void RunStep(Component::Step step, void (Component::*callback)());
    std::vector<Ref<Component>> AllComponents() const;

    std::unique_ptr<Node> survivorRoot;
    std::unique_ptr<Node> sceneRoot;
    std::vector<Ref<Component>>* assembling = nullptr;
    std::vector<Ref<Component>> awaitingFirstFrame;
    std::array<std::vector<Ref<Component>>, Component::kStepCount> stepLists;
    std::vector<Ref<Node>> doomed;
};

}  // namespace frelbix
