#include "scenes/scenes.h"

#include "core/game_start.h"
#include "core/scene_names.h"
#include "engine/draw/sprite.h"
#include "engine/node.h"
#include "engine/runtime.h"
#include "scenes/depths.h"
#include "scenes/editor/editor_scene.h"
#include "scenes/game/game_scene.h"
#include "scenes/lobby/lobby_scene.h"
#include "scenes/services/services.h"

namespace frelbix {
namespace {

// It shows the lobby's own background, so that the hand-over does not flicker.
void BuildBootScene() {
    AddSprite(nullptr, "Background", "background/lobby", {0, 0, Depth::kBackground})->fillsWindow = true;
    AddSprite(nullptr, "Logo", "ui/logo");
    Node::Create("GameStart")->Add<GameStart>()->addDebugConsole = AddDebugConsole;
}

}  // namespace

void AddScenes(Runtime& runtime) {
    runtime.AddScene(kBootScene, BuildBootScene);
    runtime.AddScene(kLobbyScene, BuildLobbyScene);
    runtime.AddScene(kGameScene, BuildGameScene);
    runtime.AddScene(kEditorScene, BuildEditorScene, kLandscapeCanvas);
}

}  // namespace frelbix
