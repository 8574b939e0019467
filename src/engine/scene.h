// The loaded scene, and the ways out of the engine.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/guard.h"
#include "platform/geometry.h"

namespace frelbix {

struct Platform;

Platform& ThePlatform();

inline constexpr Vec2 kPortraitCanvas{720, 1280};
inline constexpr Vec2 kLandscapeCanvas{1280, 720};

// Runs `build`, and only then the creation steps of the components that it added, so that they find their fields
// wired. Scenes and pool templates are built this way without asking.
void Assemble(const Callback& build);

// A node as large as the screen, below which everything is measured in canvas units.
Ref<Node> CreateCanvas(std::string name, Ref<Node> parent = nullptr);

namespace Scene {

// Waits for the end of the frame, then drops this scene's objects, pools, timers, tweens, routines and observers.
void Load(std::string name);
const std::string& Name();
bool IsLoadPending();
Vec2 CanvasSize();

// The parent of all top-level nodes of the scene, and that of the nodes which survive it.
Ref<Node> Root();
Ref<Node> SurvivorRoot();

using ComponentVisit = std::function<void(const std::vector<std::unique_ptr<Component>>&)>;
// Shows `visit` the components of each node, survivors first, in tree order.
void VisitComponents(const ComponentVisit& visit);

// Every T, active or not, survivors first: the first T of each node that has one. It walks the whole tree: keep the
// result.
template <class T>
std::vector<Ref<T>> FindAll() {
    std::vector<Ref<T>> found;
    VisitComponents([&found](const auto& components) {
        if (T* own = FirstOf<T>(components)) found.push_back(own);
    });
    return found;
}

// A routine that no object owns: only a scene load stops it.
RoutineHandle StartRoutine(Routine routine);

// Ends the program after this frame.
void RequestQuit();
// While `owner` lives, a request to close the window asks `holdsOpen` first, which may keep it open for now (to ask
// what to do with unsaved work, say) and end the program later itself.
void GuardClose(Ref<Component> owner, std::function<bool()> holdsOpen);

}  // namespace Scene
}  // namespace frelbix
