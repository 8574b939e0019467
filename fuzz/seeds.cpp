/*
 * Builds the seed texts as JSON, mostly from the shipped game-init document and the language
 * packs. Shipped reads a file, ShippedList takes one list out of the game-init result, and the
 * functions cut these into small documents in the shape that their targets read. A shipped file or
 * list that is missing throws, instead of leaving a target without seeds. The server replies and
 * the editor requests are written out here.
 */
#include "fuzz/seeds.h"

#include "editor/common/editor_commands.h"
#include "platform/resources.h"
#include "services/records/game_init.h"
#include "services/records/record_json.h"

namespace frelbix::Fuzz {
namespace {

constexpr std::size_t kRowsPerPack = 12;

std::string Shipped(std::string_view name) {
    return Resources(Resources::DefaultRoot()).Read(name).value();
}

Json ShippedList(const char* name) {
    // Returned as a copy, since at() refers into a document that ends with this statement.
    return ParseJson(Shipped(kGameInitResource)).at(0).at("result").at(name);
}

}  // namespace

std::vector<std::string> LevelSeeds() {
    std::vector<std::string> seeds;
    for (const Json& row : ShippedList("gameRankList")) seeds.push_back(PrintJson(row));
    return seeds;
}

// Each level that has a tutorial, as the only level of a game.
std::vector<std::string> GameInitSeeds() {
    const Json allSteps = ShippedList("tutorialList");
    std::vector<std::string> seeds;
    for (Json level : ShippedList("gameRankList")) {
        Json steps = Json::array();
        for (const Json& step : allSteps) {
            // The copy of the step is renumbered along with its level, which becomes number 1
            // below, the one that FeedGameInit starts.
            if (step["gid"] == level["gid"]) steps.emplace_back(step)["gid"] = 1;
        }
        if (steps.empty()) continue;
        level["gid"] = 1;
        const Json result = {{"gameRankList", Json::array({level})}, {"tutorialList", steps}};
        seeds.push_back(PrintJson(Json::array({{{"success", true}, {"result", result}}})));
    }
    return seeds;
}

// A few rows at a time, from every language.
std::vector<std::string> LanguagePackSeeds() {
    std::vector<std::string> seeds;
    for (const std::string& name : Resources(Resources::DefaultRoot()).List("locale")) {
        if (!name.ends_with(".json")) continue;
        Json pack = Json::array();
        for (const Json& row : ParseJson(Shipped(name))) {
            pack.push_back(row);
            // A pack of 30 rows gives two seeds of 12; the last 6 rows are not used.
            if (pack.size() == kRowsPerPack) seeds.push_back(PrintJson(std::exchange(pack, Json::array())));
        }
    }
    return seeds;
}

// The replies mix bare numbers with numbers as text, such as the versions 3 and "4", and success
// with refusal.
std::vector<std::string> ServerReplySeeds() {
    return {
        R"([{"id": 0, "success": true, "lang": {"lang_en_ver": 3, "lang_ko_ver": "4"},
             "result": {"version": 100, "force_update": 1, "title": "New", "message": "Update", "link": "x"}},
            {"id": 1, "success": true, "valid": true, "result": {"exist": "1", "vs_uid": "12345"}},
            {"id": 2, "success": true, "result": {"optionList": [{"oid": 1, "option_id": "a", "option_value": "1"}]}}])",
        R"([{"id": 0, "success": false, "result": {}}, {"id": 1, "success": true, "result": {"vs_uid": 77}}])",
        R"([{"id": 0, "success": true, "gid": 3, "result": {"ranking": [{"rank": 1, "vs_uid": "9"}]}}])",
    };
}

std::vector<std::string> EditorRequestSeeds() {
    using namespace EditorCommand;
    constexpr TableSet kSet = TableSet::C;
    const Json fields = {{"gid", 1}, {"tile_data", "x"}, {"moves", "20"}, {"game_mode", 1}, {"is_drop", true}};
    // The order within a session matters: the second one reads a sublevel that it has just
    // deleted. The last is a bare command, not wrapped in an array.
    const Json sessions[] = {
        Json::array({ListLevels(kSet), SaveLevel(kSet, 1, fields), ReadLevel(kSet, 1), AddStage(1, true)}),
        Json::array({AddSubLevel(kSet, 1, 2), AddSubLevel(kSet, 1, 3), SaveSubLevel(kSet, 1, 3, fields),
                     DeleteSubLevel(kSet, 1, 2), ReadSubLevel(kSet, 1, 2)}),
        Json::array({SavePrototypeLevel(fields), ReadPrototypeLevel()}),
        ReadLevel(kSet, 1),
    };
    std::vector<std::string> seeds;
    for (const Json& session : sessions) seeds.push_back(PrintJson(session));
    return seeds;
}

// The endpoint sends a row's numbers as text.
std::vector<std::string> EditorReplySeeds() {
    std::vector<std::string> seeds;
    for (Json row : ShippedList("gameRankList")) {
        for (Json& value : row) {
            // A boolean becomes "1" or "0".
            if (value.is_number() || value.is_boolean()) value = std::to_string(value.get<int>());
        }
        // Runs through 0, 1, 2 and back to 0, as each row adds one seed. Set after the loop above,
        // it stays a number.
        row["sub_cnt"] = seeds.size() % 3;
        seeds.push_back(PrintJson({{"success", true}, {"result", Json::array({row})}}));
    }
    return seeds;
}

}  // namespace frelbix::Fuzz
