#include "levels/level_pack.h"

#include <fmt/core.h>

#include "levels/level_drawing.h"
#include "platform/resources.h"
#include "services/records/record_json.h"

namespace frelbix {

Json PackLevels(const std::filesystem::path& folder) {
    const Resources files(folder);
    Json levels = Json::array();
    for (int number = 1;; ++number) {
        const std::string name = fmt::format("{:02}.level", number);
        const std::optional<std::string> drawing = files.Read(name);
        if (!drawing) break;
        try {
            levels.push_back(ParseLevelDrawing(*drawing));
        } catch (const ParseError& error) {
            throw ParseError(name + ": " + error.what());
        }
        levels.back()["gid"] = number;
    }
    return Json::array({{{"success", true}, {"result", {{"tutorialList", Json::array()}, {"gameRankList", levels}}}}});
}

}  // namespace frelbix
