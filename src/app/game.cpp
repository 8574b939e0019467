/*
 * Boots the whole program on a given platform and shuts it down again. Construction resets the
 * global tables, hands over the parsed effects, attaches the services and assembles them, then
 * loads the first scene. Drawing passes the runtime's draw list on to the display.
 */
#include "app/game.h"

#include <nlohmann/json.hpp>
#include <random>

#include "app/install_check.h"
#include "core/game_global_data.h"
#include "core/popup_define.h"
#include "core/scene_names.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "platform/standin/service_backends.h"
#include "scenes/scenes.h"
#include "scenes/services/services.h"

namespace frelbix {

// The files are read before the runtime is built, so a broken installation throws before any
// global is reset.
Game::Game(Platform& platform, const Options& options, bool headless)
    : Game(platform, options, headless, CheckInstalledEffectFiles(*platform.resources), EffectCheck::AtOnce) {}

Game::Game(Platform& platform, const Options& options, bool headless, EffectFiles checkedEffects, EffectCheck check)
    : runtime(platform, options.seed ? *options.seed : std::random_device()()) {
    // These globals outlive a Game, so a second one in the same process must start from defaults
    // too.
    GameGlobalData = {};
    POPUP_DEFINE = {};
    TakeEffectFiles(std::move(checkedEffects));
    if (check == EffectCheck::AtOnce) CheckEffects();

    platform.settings = options.settings;
    platform.dataFolder = options.dataFolder.value_or("");
    AttachServiceBackends(platform, headless);
    // One frame's changes are saved together, so that a kill can never split a purchase.
    runtime.frameEnded.Connect([&platform] { platform.preferences->Commit(); });

    AddScenes(runtime);
    Assemble(BuildServices);
    runtime.LoadSceneNow(options.OpensEditor() ? kEditorScene : kBootScene);
}

Game::~Game() {
    // The runtime is still alive here, since members are destroyed after this body.
    runtime.Quit();
}

void Game::CheckEffects() {
    CheckInstalledEffects();
}

void Game::Draw() {
    ThePlatform().display->Present(runtime.BuildDrawList(), Scene::CanvasSize());
}

}  // namespace frelbix
