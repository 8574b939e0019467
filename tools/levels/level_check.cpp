/*
 * Reads the levels and tutorial steps out of a game-init document and gathers the faults of each
 * level as lines headed by its gid. Each level is read into a CheckedLevel that the rules share,
 * and the faults are taken from that one object at the end, so a single run can report several of
 * them.
 */
#include "levels/level_check.h"

#include "core/text_parse.h"
#include "levels/checked_level.h"
#include "services/records/level_records.h"
#include "services/records/record_json.h"
#include "services/records/tutorial_records.h"

namespace frelbix {
namespace {

std::vector<std::string> FaultsOf(const GameInfo_Json& row, const std::vector<TutorialInfo_Json>& tutorial) {
    try {
        CheckedLevel level(ReadLevel(row));
        CheckCells(level);
        // The other rules walk the board, which takes sound cells.
        if (!level.faults.empty()) return level.faults;

        for (const auto rule :
             {CheckDrops, CheckRefill, CheckStars, CheckGoals, CheckBalls, CheckPogoPath, CheckWarps}) {
            rule(level);
        }
        CheckTutorial(level, tutorial);
        return level.faults;
    } catch (const ParseError& error) {
        // A row that cannot be parsed gives this one line in place of the faults found so far, and
        // the levels after it are still checked.
        return {fmt::format("the row cannot be read: {}", error.what())};
    }
}

}  // namespace

std::vector<std::string> CheckLevels(const Json& document) {
    const Json& lists = Member(document.at(0), "result");
    const auto levels = ReadRecord<std::vector<GameInfo_Json>>(Member(lists, "gameRankList"));
    const auto steps = ReadRecord<std::vector<TutorialInfo_Json>>(Member(lists, "tutorialList"));
    if (levels.empty()) return {"there are no levels"};

    std::vector<std::string> lines;
    for (const GameInfo_Json& row : levels) {
        std::vector<TutorialInfo_Json> tutorial = steps;
        // Leaves only this level's steps, in their original order.
        std::erase_if(tutorial, [&](const TutorialInfo_Json& step) { return step.gid != row.gid; });
        for (const std::string& fault : FaultsOf(row, tutorial)) {
            lines.push_back(fmt::format("level {}: {}", row.gid, fault));
        }
    }
    return lines;
}

}  // namespace frelbix
