/*
 * Tells the runtime which function builds each scene, and builds the boot scene itself. That scene
 * holds a background, a logo and the GameStart component, which is handed its helpers as
 * functions.
 */
#include "scenes/scenes.h"

#include "core/game_start.h"
#include "core/scene_names.h"
#include "engine/draw/sprite.h"
#include "engine/node.h"
#include "engine/runtime.h"
#include "platform/platform.h"
#include "scenes/depths.h"
#include "scenes/editor/editor_scene.h"
#include "scenes/game/game_scene.h"
#include "scenes/lobby/lobby_scene.h"
#include "scenes/services/services.h"
#include "services/locale_manager.h"
#include "services/network_manager.h"

namespace frelbix {
namespace {

// It shows the lobby's own background, so that the hand-over does not flicker.
void BuildBootScene() {
    AddSprite(nullptr, "Background", "background/lobby", {0, 0, Depth::kBackground})->fillsWindow = true;
    AddSprite(nullptr, "Logo", "ui/logo");
    const Ref<GameStart> start = Node::Create("GameStart")->Add<GameStart>();
    start->addDebugConsole = AddDebugConsole;
    // Stored here and not run: GameStart decides when. The font is looked up at that moment, so it
    // is the one for the language current by then.
    start->readAhead = [] {
        NetworkManager::Instance()->ReadShippedGameInitAhead();
        ThePlatform().display->PrepareFont(LocaleManager::Instance()->CurrentFont());
    };
}

}  // namespace

void AddScenes(Runtime& runtime) {
    runtime.AddScene(kBootScene, BuildBootScene);
    runtime.AddScene(kLobbyScene, BuildLobbyScene);
    runtime.AddScene(kGameScene, BuildGameScene);
    // The editor is the one scene that is given a canvas of its own.
    runtime.AddScene(kEditorScene, BuildEditorScene, kLandscapeCanvas);
}

}  // namespace frelbix
