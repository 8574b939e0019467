/*
 * Maps a level to the named fields of a row and back, leaving the board's records to BoardRecords
 * and the drop entries and goals to LevelTexts. Reading goes field by field: a number that cannot
 * be used adds a complaint and the rest is still read. The editor also compares the text of what
 * Write produces to find unsaved changes, so every field written here counts as part of the
 * level's state.
 */
#include "editor/level/level_row.h"

#include <fmt/format.h>

#include <climits>

#include "core/game_global_data.h"
#include "core/text_parse.h"
#include "editor/common/editor_client.h"
#include "editor/level/level_texts.h"
#include "services/records/record_json.h"

namespace frelbix::LevelRow {
namespace {

constexpr std::array kStarKeys = {"star_point_1", "star_point_2", "star_point_3"};

// An absent field is passed over silently. One that is no number or out of range keeps the old
// value and adds a complaint: with a least of 0, moves of "-3" give `Skipped moves "-3"`.
void ReadNumber(int& number, const EditorReply& row, const std::string& key, Complaints& complaints,
                int least = INT_MIN, int most = INT_MAX) {
    if (!row.texts.contains(key)) return;
    const std::optional<int> value = TryParseInt(row.Text(key));
    if (value && *value >= least && *value <= most) {
        number = *value;
    } else {
        complaints.push_back(fmt::format("Skipped {} \"{}\"", key, row.Text(key)));
    }
}

}  // namespace

void Write(Json& datas, const FRXLevel& level, const std::string& randomData, const FRXLevel* scoresAndMoves) {
    datas["block_data"] = BoardRecords::BlockData(level);
    datas["tile_data"] = BoardRecords::TileData(level);
    datas["block_data_add"] = BoardRecords::ExtraBlockData(level);
    datas["game_mode"] = level.mode;
    datas["drop_rate"] = LevelTexts::ConvertDropRateToText(level);
    datas["collect_data"] = LevelTexts::ConvertCollectListToText(level);
    datas["random_data"] = randomData;
    if (scoresAndMoves) {
        for (std::size_t star = 0; star < kStarKeys.size(); ++star) {
            datas[kStarKeys[star]] = std::to_string(scoresAndMoves->scoreGoal[star]);
        }
        datas["moves"] = std::to_string(scoresAndMoves->leftMove);
    }
    datas["is_drop"] = level.dropAtStart;
}

void ReadBoard(FRXLevel& level, const EditorReply& row, bool defaultDropAtStart, Complaints& complaints) {
    level.ClearBoard();
    // Read before the check for board data, so that a row without a board still sets the mode.
    ReadNumber(level.mode, row, "game_mode", complaints, GAME_SCORE, GAME_POGOSTIC);
    if (!row.HasBoardData()) return;

    // Blocks are read only along with tiles: when tile_data is empty, block_data is ignored.
    if (!row.Text("tile_data").empty()) {
        BoardRecords::DrawTile(level, row.Text("tile_data"), complaints);
        BoardRecords::DrawBlock(level, row.Text("block_data"), complaints);
    }
    BoardRecords::DrawExtraBlock(level, row.Text("block_data_add"), complaints);
    const std::string isDrop = row.Text("is_drop");
    // "1" and "0" decide; anything else, an absent field included, takes the default.
    level.dropAtStart = isDrop == "1" || (isDrop != "0" && defaultDropAtStart);
    LevelTexts::ParseDropBlockString(level, row.Text("drop_rate"), complaints);
    // The parser clears the goals before it reads, so calling it for an absent field would wipe
    // them.
    if (row.texts.contains("collect_data"))
        LevelTexts::ParseCollectObjectString(level, row.Text("collect_data"), complaints);
}

void ReadScoresAndMoves(FRXLevel& level, const EditorReply& row, Complaints& complaints) {
    for (std::size_t star = 0; star < kStarKeys.size(); ++star) {
        ReadNumber(level.scoreGoal[star], row, kStarKeys[star], complaints, 0);
    }
    ReadNumber(level.leftMove, row, "moves", complaints, 0);
}

}  // namespace frelbix::LevelRow
