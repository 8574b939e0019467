#include "editor/common/test_play.h"

#include <utility>

#include "core/game_global_data.h"
#include "core/popup_define.h"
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
    // What the test play asked to show and never did is left behind with it: the editors open no popups.
    POPUP_DEFINE = {};
    return std::exchange(GameGlobalData.mapToolData, "");
}

std::optional<EditorReply> ReadHandOverRow(std::string_view handOver) {
    Json datas = Member(Member(ParseJson(handOver), "params"), "datas");
    if (!datas.is_object()) return std::nullopt;
    for (auto& [key, value] : datas.items()) {
        if (value.is_boolean()) value = value.get<bool>() ? "1" : "0";
        if (value.is_number()) value = value.dump();
    }
    return EditorReply::Parse(PrintJson(datas));
}

}  // namespace frelbix
