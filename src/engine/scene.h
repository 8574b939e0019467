// The loaded scene, and the ways out of the engine.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/guard.h"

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

// Every T, active or not, survivors first. It walks the whole tree: keep the result.
template <class T>
std::vector<Ref<T>> FindAll() {
    std::vector<Ref<T>> found = SurvivorRoot()->GetAllInTree<T>();
    for (const Ref<T>& component : Root()->GetAllInTree<T>()) found.push_back(component);
    return found;
}

// A routine that no object owns: only a scene load stops it.
RoutineHandle StartRoutine(Routine routine);

// Ends the program after this frame.
void RequestQuit();
// While `owner` lives, a request to close the window asks `holdsOpen` first, which may keep it open for now (to ask
// what to do with unsaved work, say) and end the program later itself.
void GuardClose(Ref<Component> owner, std::function<bool()> holdsOpen);
// True from the quit notice on.
bool IsQuitting();

}  // namespace Scene
}  // namespace frelbix
