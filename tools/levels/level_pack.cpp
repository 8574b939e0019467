/*
 * Builds a game-init document from a folder of numbered files, each level with the tutorial of the
 * same number if there is one. The number in the file's name ties the two together: it becomes the
 * level's gid and goes to the tutorial parser as well.
 */
#include "levels/level_pack.h"

#include <fmt/core.h>

#include "levels/level_drawing.h"
#include "levels/tutorial_script.h"
#include "platform/resources.h"
#include "services/records/record_json.h"

namespace frelbix {
namespace {

// What `parse` makes of the file's text; none if there is no such file.
std::optional<Json> ParseFile(const Resources& files, const std::string& name, auto parse) {
    const std::optional<std::string> text = files.Read(name);
    if (!text) return std::nullopt;
    try {
        return Json(parse(*text));
    } catch (const ParseError& error) {
        throw ParseError(name + ": " + error.what());
    }
}

}  // namespace

Json PackLevels(const std::filesystem::path& folder) {
    const Resources files(folder);
    Json levels = Json::array();
    Json tutorials = Json::array();
    for (int number = 1;; ++number) {
        const std::optional<Json> level = ParseFile(files, fmt::format("{:02}.level", number), ParseLevelDrawing);
        // The first gap ends the pack: with 01, 02 and 04 in the folder, 04 is not read.
        if (!level) break;
        levels.push_back(*level);
        // Set after parsing, so the file's name decides, whatever number the drawing gives.
        levels.back()["gid"] = number;

        const auto steps = ParseFile(files, fmt::format("{:02}.tutorial", number),
                                     [number](std::string_view script) { return ParseTutorialScript(script, number); });
        if (steps) tutorials.insert(tutorials.end(), steps->begin(), steps->end());
    }
    return Json::array({{{"success", true}, {"result", {{"tutorialList", tutorials}, {"gameRankList", levels}}}}});
}

}  // namespace frelbix
