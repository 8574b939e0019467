#include "editor/common/test_play.h"

#include <utility>

#include "core/game_global_data.h"
#include "core/scene_names.h"
#include "engine/scene.h"
#include "platform/log.h"
#include "services/records/record_json.h"

namespace frelbix {

void StartTestPlay(const Json& handOver) {
    GameGlobalData.mapToolData = PrintJson(handOver);
    Log::Info("string : {}", GameGlobalData.mapToolData);
    Scene::Load(kGameScene);
}

std::string TakeHandOver() {
    return std::exchange(GameGlobalData.mapToolData, "");
}

}  // namespace frelbix
