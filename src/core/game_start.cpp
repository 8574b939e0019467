/*
 * Sets the frame rate, runs `readAhead` if there is one, then starts the routine that loads the
 * lobby after a tenth of a second.
 */
#include "core/game_start.h"

#include "core/scene_names.h"
#include "core/version.h"
#include "engine/game_time.h"
#include "platform/display.h"
#include "platform/platform.h"

namespace frelbix {

void GameStart::OnFirstFrame() {
    Time::SetTargetFrameRate(60);
    if (readAhead) readAhead();
    StartRoutine(MoveToScene());
    if (Version_FRX::Instance()->isDevVersion) addDebugConsole(node);
}

Routine GameStart::MoveToScene() {
    ThePlatform().display->KeepAwake();
    co_await Seconds(0.1f);
    Scene::Load(kLobbyScene);
}

}  // namespace frelbix
