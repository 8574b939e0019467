// Behaviour attached to a node. The steps below run in the order in which the components were made.
#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/ref.h"
#include "engine/routine.h"

namespace frelbix {

class Node;
class Component;
class Graphic;

// A node's components in the order they were added. This header leaves the node incomplete, so that a component's
// header need not pull in the whole tree.
const std::vector<std::unique_ptr<Component>>& ComponentsOf(const Node& node);

// The first of the components that is a T, or null (defined below).
template <class T>
T* FirstOf(const std::vector<std::unique_ptr<Component>>& components);

// Node::Get and Node::Add, for code that sees the node only by name.
template <class T>
Ref<T> GetOn(const Node& node) {
    return FirstOf<T>(ComponentsOf(node));
}

void Attach(Node& node, std::unique_ptr<Component> component);
template <class T, class... Args>
Ref<T> AddTo(Node& node, Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    const Ref<T> handle = component.get();
    Attach(node, std::move(component));
    return handle;
}

class Component : public Object {
public:
    // Set before the creation step, so not yet in the constructor.
    Ref<Node> node;

    // A sibling component on the same node, or none.
    template <class T>
    Ref<T> Get() const {
        return GetOn<T>(*node);
    }

    void SetEnabled(bool on);
    bool IsEnabled() const { return enabled; }

    // This component if it draws, else null: the draw list asks it of every component shown, every frame, where a cast
    // through the hierarchy cost a tenth of a waiting level's work.
    virtual const Graphic* AsGraphic() const { return nullptr; }
    // Created, enabled and on an active node: only then do the frame steps run.
    bool IsRunning() const { return running; }

    // Runs the routine up to its first wait. It is dropped, wherever it waits, when the node is switched off, given
    // back to its pool or destroyed; use Scene::StartRoutine for one that must finish regardless.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    enum Step : std::uint8_t { kFixedStep, kFrame, kLateFrame, kStepCount };

    // Leaves the component out of the step until it wakes, for one that has nothing to do there for a while: a call
    // that would return at once costs nothing then. Whatever gives it work again must wake it.
    void Rest(Step step) { resting[step] = true; }
    // For one whose step only follows what the rest of the world does, and that found nothing to follow: rests like
    // the above until anything else runs, a step, a tween, a timer, a routine, an answer or input, then runs again.
    // Its step must have changed nothing, and must change nothing when run again on an unchanged world: a still world
    // then stops stepping altogether.
    void RestUntilChange(Step step);
    // Back into every step that it rests from, in its old place: ahead of the component being stepped, it waits for
    // the next frame.
    void Wake();

    // Once, when the scene or template is complete and its fields are wired; also on an inactive node.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before the first frame step.
    virtual void OnFirstFrame() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}

    // The defaults sign the component off, so that a step costs nothing for those that do not override it.
    // An override must therefore not call them.
    virtual void OnFixedStep() { SignOff(kFixedStep); }
    virtual void OnFrame() { SignOff(kFrame); }
    virtual void OnLateFrame() { SignOff(kLateFrame); }

private:
    friend class Node;
    friend class World;

    void SignOff(Step step) { signedOff[step] = true; }
    void RefreshRunning();

    bool enabled = true;
    bool created = false;
    bool running = false;
    bool hadFirstFrame = false;
    bool startedRoutines = false;
    bool signedOff[kStepCount] = {};
    bool resting[kStepCount] = {};
    bool restsUntilChange = false;
    // Where the component stands in the step lists, which hold only those that may be running.
    std::uint64_t stepOrder = 0;
    bool listed[kStepCount] = {};
};

template <class T>
T* FirstOf(const std::vector<std::unique_ptr<Component>>& components) {
    for (const auto& component : components) {
        // Nothing derives from a final class, so its type alone decides, and comparing types costs a fraction of a
        // cast through a deep hierarchy. Picks and the board ask this of every node.
        if constexpr (std::is_final_v<T>) {
            if (typeid(*component) == typeid(T)) return static_cast<T*>(component.get());
        } else if (T* match = dynamic_cast<T*>(component.get())) {
            return match;
        }
    }
    return nullptr;
}

}  // namespace frelbix
