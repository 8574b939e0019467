/*
 * Stores what was measured for a level next to its drawing, and sets the drawing's stars to match.
 * The drawing is first compared with the level data that the game ships, so that figures from an
 * outdated build are refused. Both the drawing and the play record are then rewritten in the same
 * folder. The checks and the new stars come before the first write, so a refusal leaves both files
 * as they were.
 */
#include "tune/record.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "core/text_parse.h"
#include "levels/level_drawing.h"
#include "platform/resources.h"
#include "services/records/game_init.h"
#include "services/records/record_json.h"

namespace frelbix {
namespace {

void Write(const std::filesystem::path& file, const std::string& text) {
    if (!(std::ofstream(file) << text)) throw std::runtime_error("cannot write " + file.string());
}

// Works on a copy. Stars are left out of the comparison because recording changes them: a level
// can be recorded again without a build in between. Erasing a field that is absent does nothing.
Json WithoutStars(Json row) {
    for (const char* field : {"gid", "star_point_1", "star_point_2", "star_point_3"}) row.erase(field);
    return row;
}

void CheckThatItWasPlayed(const std::string& drawing, int level) {
    const std::optional<std::string> shipped = Resources(Resources::DefaultRoot()).Read(kGameInitResource);
    const Json document = ParseJson(shipped.value_or("[{}]"));
    const Json& rows = Member(Member(document.at(0), "result"), "gameRankList");
    // Levels count from 1 and rows from 0, so level 7 is compared with row 6. The size test comes
    // first to keep the lookup within the rows.
    if (level > std::ssize(rows) || WithoutStars(rows.at(level - 1)) != WithoutStars(ParseLevelDrawing(drawing))) {
        throw std::runtime_error(fmt::format("level {} was not played as drawn; build the game first", level));
    }
}

// Replaces the whole stars line, indentation included, and copies other lines as they are. For
// goals 10, 20 and 30 it writes "stars 10 20 30".
std::string WithStars(std::string_view drawing, const std::array<int, 3>& stars) {
    std::string text;
    bool isSet = false;
    for (const std::string_view line : Split(drawing, '\n')) {
        const std::vector<std::string_view> words = SplitNonEmpty(Trim(line), ' ');
        const bool isStars = !words.empty() && words[0] == "stars";
        text += isStars ? fmt::format("stars {}", fmt::join(stars, " ")) : std::string(line);
        text += '\n';
        isSet |= isStars;
    }
    if (!isSet) throw std::runtime_error("the drawing has no stars line to set");
    // The loop ends each piece with a newline, one more than the splitting took out.
    text.pop_back();
    return text;
}

}  // namespace

void RecordPlay(const std::filesystem::path& folder, int level, MeasuredPlay play, bool isScoreMode, int scoreGoal) {
    const Resources files(folder);
    // Pads to two digits: level 7 is 07.level, level 123 is 123.level.
    const std::string name = fmt::format("{:02}.level", level);
    const std::optional<std::string> drawing = files.Read(name);
    if (!drawing) throw std::runtime_error(fmt::format("there is no {} in {}", name, folder.string()));
    CheckThatItWasPlayed(*drawing, level);

    const std::optional<std::string> recordText = files.Read(std::string(kPlayRecordFile));
    // The first recording starts from an empty record; later ones replace this level's entry and
    // keep the others.
    PlayRecord record = recordText ? ParsePlayRecord(*recordText) : PlayRecord{};
    play.fingerprint = FingerprintOf(*drawing);
    record[level] = play;

    // The new text is complete before Write opens, and so empties, the drawing; a missing stars
    // line therefore throws while the old file is intact.
    Write(folder / name, WithStars(*drawing, StarsByRule(play, isScoreMode, scoreGoal)));
    Write(folder / kPlayRecordFile, PrintPlayRecord(record));
}

}  // namespace frelbix
