#include "editor/common/test_play.h"

#include <utility>

#include "core/game_global_data.h"
#include "core/scene_names.h"
#include "engine/scene.h"
#include "platform/log.h"
#include "services/records/record_json.h"

namespace frelbix {

std::string HandOverText(const Json& params) {
    std::string text = PrintJson({{"id", 0}, {"params", params}});
    Log::Info("string : {}", text);
    return text;
}

void StartTestPlay(std::string handOver) {
    GameGlobalData.mapToolData = std::move(handOver);
    Scene::Load(kGameScene);
}

std::string TakeHandOver() {
    return std::exchange(GameGlobalData.mapToolData, "");
}

}  // namespace frelbix
