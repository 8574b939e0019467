#include "engine/internal/world.h"

namespace frelbix {
namespace {

void CollectComponents(const Node& node, std::vector<Ref<Component>>& found) {
    for (const auto& component : node.Components()) found.emplace_back(component.get());
    for (const auto& child : node.OwnedChildren()) CollectComponents(*child, found);
}

}  // namespace

World::World() : survivorRoot(new Node("")), sceneRoot(new Node("")) {}

void World::Assemble(const Callback& build) {
    std::vector<Ref<Component>> made;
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
    component.created = true;
    component.RefreshRunning();
}

void World::RunFirstFrameSteps() {
    for (std::size_t i = 0; i < awaitingFirstFrame.size(); ++i) {
        Component* const component = awaitingFirstFrame[i].Get();
        if (!component || !component->running || component->hadFirstFrame) continue;
        component->hadFirstFrame = true;
        Guarded([&] { component->OnFirstFrame(); });
        for (auto& list : stepLists) list.emplace_back(component);
    }
    awaitingFirstFrame.clear();
}

void World::RunStep(Component::Step step, void (Component::*callback)()) {
    std::vector<Ref<Component>>& list = stepLists[step];
    std::size_t kept = 0;
    for (const Ref<Component>& handle : list) {
        Component* const component = handle.Get();
        if (!component) continue;
        if (component->running) Guarded([&] { (component->*callback)(); });
        if (!component->signedOff[step]) list[kept++] = handle;
    }
    list.resize(kept);
}

void World::NotifyFocus(bool focused) {
    for (const Ref<Component>& component : AllComponents()) Guarded([&] { component->OnFocus(focused); });
}

void World::NotifyQuit() {
    for (const Ref<Component>& component : AllComponents()) Guarded([&] { component->OnQuit(); });
}

void World::DestroyDoomed() {
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        Node* const node = doomed[i].Get();
        if (!node) continue;
        SayFarewell(*node);
        node->Detach();
    }
    doomed.clear();
}

void World::Clear(Node& root) {
    SayFarewell(root);
    // Moved out first, so that a destructor never sees a half-cleared tree.
    std::exchange(root.children, {});
}

// Everything is still there while these steps run, so they may look at their neighbours.
void World::SayFarewell(Node& top) {
    std::vector<Ref<Component>> components;
    CollectComponents(top, components);
    for (const Ref<Component>& component : components) component->SetEnabled(false);
    for (const Ref<Component>& component : components) {
        Guarded([&] { component->OnDestroy(); });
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
