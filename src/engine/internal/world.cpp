/*
 * Drives components from creation to destruction. NoteAttached creates one at once or, during
 * Assemble, when the build is done; RunFirstFrameSteps then gives it its order number, by which
 * NoteRunning places it in the step lists that RunStep walks. Callbacks may add, stop or doom
 * others at any of these points, so the lists are walked by index, entries are blanked before they
 * are erased, and doomed nodes wait for DestroyDoomed.
 */
#include "engine/internal/world.h"

#include <algorithm>

#include "engine/node.h"

namespace frelbix {
namespace {

// A node's own components come before those of its children, which sets the order of focus, quit
// and destruction callbacks.
void CollectComponents(const Node& node, std::vector<Ref<Component>>& found) {
    for (const auto& component : node.Components()) found.emplace_back(component.get());
    for (const auto& child : node.OwnedChildren()) CollectComponents(*child, found);
}

}  // namespace

World::World(Wakefuls& parts) : Wakeful(parts), survivorRoot(new Node("")), sceneRoot(new Node("")) {}

World::~World() = default;

void World::Doom(Node& node) {
    doomed.emplace_back(&node);
}

void World::Assemble(const Callback& build) {
    std::vector<Ref<Component>> made;
    // An Assemble within another collects its own components and creates them before the outer one
    // goes on, so the outer list is put back at the end.
    auto* const outer = std::exchange(assembling, &made);
    Guarded(build);
    // A component that a creation step adds is created at once.
    assembling = nullptr;
    for (const Ref<Component>& component : made) Create(*component);
    assembling = outer;
}

void World::NoteAttached(Component& component) {
    if (assembling) {
        assembling->emplace_back(&component);
    } else {
        Create(component);
    }
}

void World::Create(Component& component) {
    Guarded([&] { component.OnCreate(); });
    // Set even if OnCreate threw: the component goes on to run all the same.
    component.created = true;
    component.RefreshRunning();
}

bool World::RunFirstFrameSteps() {
    const bool awaited = !awaitingFirstFrame.empty();
    for (std::size_t i = 0; i < awaitingFirstFrame.size(); ++i) {
        Component* const component = awaitingFirstFrame[i].Get();
        // One that is not running loses its place in this queue without using up its first frame.
        // The hadFirstFrame check lets a component be queued twice and still start once.
        if (!component || !component->running || component->hadFirstFrame) continue;
        component->hadFirstFrame = true;
        component->stepOrder = nextStepOrder++;
        Guarded([&] { component->OnFirstFrame(); });
        if (component->running) NoteRunning(*component);
    }
    awaitingFirstFrame.clear();
    return awaited;
}

void World::NoteRunning(Component& component) {
    for (std::size_t step = 0; step < stepLists.size(); ++step) {
        if (component.listed[step] || component.signedOff[step] || component.resting[step]) continue;
        component.listed[step] = true;
        std::vector<StepEntry>& list = stepLists[step];
        const auto place = std::ranges::upper_bound(list, component.stepOrder, {}, &StepEntry::order);
        // With orders 2, 5 and 7 and the walk at 5, a 3 goes in before it, so the index moves from
        // 1 to 2 to stay on 5, which would otherwise run twice. A 6 goes in behind 5 and is still
        // reached in this walk.
        if (&list == walked && place <= list.begin() + std::ptrdiff_t(walkedIndex)) ++walkedIndex;
        list.insert(place, {&component, component.stepOrder});
    }
}

void World::WakeThoseRestingUntilChange() {
    // The list is taken out first, so whatever is noted while these wake goes into a fresh one and
    // waits for the next change.
    for (const Ref<Component>& component : std::exchange(restingUntilChange, {})) {
        if (component && component->restsUntilChange) component->Wake();
    }
}

// By index, since a step may put components back into the list; dropped entries are swept out afterwards. One that
// signs off or rests until a change has changed nothing; any other may have.
bool World::RunStep(Component::Step step, void (Component::*callback)()) {
    std::vector<StepEntry>& list = stepLists[step];
    walked = &list;
    bool dropped = false;
    bool changed = false;
    for (walkedIndex = 0; walkedIndex < list.size(); ++walkedIndex) {
        Component* const component = list[walkedIndex].component.Get();
        if (component && component->running && !component->resting[step]) {
            Guarded([&] { (component->*callback)(); });
            changed |= !component->signedOff[step] && !(component->resting[step] && component->restsUntilChange);
            if (!component->signedOff[step] && !component->resting[step]) continue;
        }
        if (component) component->listed[step] = false;
        // The blank entry keeps its order number, so NoteRunning can still search the list by
        // order during the walk.
        list[walkedIndex].component = nullptr;
        dropped = true;
    }
    walked = nullptr;
    if (dropped) std::erase_if(list, [](const StepEntry& entry) { return !entry.component; });
    return changed;
}

void World::NotifyFocus(bool focused) {
    // The list is gathered before the first callback, so components that a callback adds are not
    // told.
    for (const Ref<Component>& component : AllComponents()) Guarded([&] { component->OnFocus(focused); });
}

void World::NotifyQuit() {
    for (const Ref<Component>& component : AllComponents()) Guarded([&] { component->OnQuit(); });
}

bool World::DestroyDoomed() {
    const bool any = !doomed.empty();
    // An OnDestroy may doom further nodes; they join the end of this list and go in the same call.
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        Node* const node = doomed[i].Get();
        if (!node) continue;
        SayFarewell(*node);
        node->Detach();
    }
    doomed.clear();
    return any;
}

bool World::HasWork() const {
    const auto isEmpty = [](const auto& list) { return list.empty(); };
    return !awaitingFirstFrame.empty() || !doomed.empty() || !std::ranges::all_of(stepLists, isEmpty);
}

void World::Clear(Node& root) {
    SayFarewell(root);
    // Moved out first, so that a destructor never sees a half-cleared tree.
    std::exchange(root.children, {});
    root.ForgetActiveChildren();
}

// Everything is still there while these steps run, so they may look at their neighbours.
void World::SayFarewell(Node& top) {
    std::vector<Ref<Component>> components;
    CollectComponents(top, components);
    // All are disabled before the first OnDestroy runs, so none meets a neighbour that is still
    // enabled from before.
    for (const Ref<Component>& component : components) component->SetEnabled(false);
    for (const Ref<Component>& component : components) {
        Guarded([&] { component->OnDestroy(); });
        // Comes after OnDestroy, so that routines started there are stopped too, even if it threw.
        component->StopAllRoutines();
    }
}

std::vector<Ref<Component>> World::AllComponents() const {
    std::vector<Ref<Component>> found;
    CollectComponents(*survivorRoot, found);
    CollectComponents(*sceneRoot, found);
    return found;
}

}  // namespace frelbix
