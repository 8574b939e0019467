/*
 * Gives game code its way into the live engine: nearly every function here forwards to the state
 * behind Engine(), and so throws when there is no runtime. Load and RequestQuit only leave a note
 * there, which the runtime and its host act on later.
 */
#include "engine/scene.h"

#include "engine/engine_state.h"
#include "engine/node.h"

namespace frelbix {

Platform& ThePlatform() {
    return Engine().platform;
}

void Assemble(const Callback& build) {
    Engine().world.Assemble(build);
}

// The size is read once, here: a canvas made during a scene's build gets that scene's size.
Ref<Node> CreateCanvas(std::string name, Ref<Node> parent) {
    const Ref<Node> canvas = Node::Create(std::move(name), parent);
    canvas->localScale = Vec2(1 / kCanvasUnitsPerWorldUnit);
    canvas->size = Scene::CanvasSize();
    return canvas;
}

namespace Scene {
namespace {

void VisitBelow(const Node& node, const ComponentVisit& visit) {
    visit(node.Components());
    for (const auto& child : node.OwnedChildren()) VisitBelow(*child, visit);
}

}  // namespace

// A second call before the load happens replaces the first.
void Load(std::string name) {
    Engine().pendingScene = std::move(name);
}

const std::string& Name() {
    return Engine().sceneName;
}

bool IsLoadPending() {
    return Engine().pendingScene.has_value();
}

Vec2 CanvasSize() {
    return Engine().canvasSize;
}

Ref<Node> Root() {
    return &Engine().world.SceneRoot();
}

Ref<Node> SurvivorRoot() {
    return &Engine().world.SurvivorRoot();
}

void VisitComponents(const ComponentVisit& visit) {
    VisitBelow(*SurvivorRoot(), visit);
    VisitBelow(*Root(), visit);
}

// The null owner is what DropScene looks for when it stops such routines.
RoutineHandle StartRoutine(Routine routine) {
    return Engine().routines.Start(std::move(routine), nullptr);
}

void RequestQuit() {
    Engine().quitRequested = true;
}

// There is one guard at a time; a later call replaces it.
void GuardClose(Ref<Component> owner, std::function<bool()> holdsOpen) {
    Engine().closeGuard = {owner, std::move(holdsOpen)};
}

}  // namespace Scene
}  // namespace frelbix
