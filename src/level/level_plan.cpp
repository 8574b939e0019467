/*
 * Decodes the text columns of a level row into a LevelPlan. Rows for a main board pass through
 * ReadMainBoard, which adds moves, star scores and two undecoded texts to what ReadBoard reads; a
 * sub-board's row stops at ReadBoard and leaves those fields at their defaults. The plan stays a
 * local value until it is returned, so a ParseError on the way hands nothing half filled to the
 * caller.
 */
#include "level/level_plan.h"

#include "board/data_parsing_manager.h"
#include "services/records/level_records.h"

namespace frelbix {
namespace {

// The text lists the queued blocks row by row; the refill wants them column by column.
std::vector<std::vector<DropObjectType>> ReadQueuedDrops(std::string_view text) {
    if (text.empty()) return {};
    std::vector<std::vector<DropObjectType>> queues(kVisualColumns);
    for (const auto& row : DataParsingManager::ConvertTextToExtraBlockDataObjectList(text)) {
        // Cells past the last visual column are dropped, and a short row adds nothing to the
        // columns it lacks.
        for (std::size_t column = 0; column < std::min(row.size(), queues.size()); ++column) {
            // An empty cell takes no place in the queue: A, nothing, B down one column is queued
            // as A, B.
            if (const auto& block = row[column]) {
                queues[column].push_back({block->blockType, block->colorType, block->obstacleType, block->modeIndex});
            }
        }
    }
    return queues;
}

std::vector<std::vector<DropRateObject>> ReadDropTable(std::string_view text) {
    auto table = DataParsingManager::ParseDropBlockString(text);
    int total = 0;
    for (const DropRateObject& entry : table | std::views::join) {
        // A negative rate counts as 0 in the sum, so it cannot offset a large one.
        total += std::max<int>(entry.dropRate, 0);
        if (total > kMostTotalWeight) throw ParseError("its drop rates add up to too much");
    }
    return table;
}

template <class Row>
LevelPlan ReadBoard(const Row& row) {
    LevelPlan plan;
    plan.tiles = DataParsingManager::ConvertTextToTileDataObjectList(row.tile_data);
    if (!row.block_data.empty()) plan.blocks = DataParsingManager::ConvertTextToBlockDataObjectList(row.block_data);
    plan.dropTable = ReadDropTable(row.drop_rate);
    plan.queuedDrops = ReadQueuedDrops(row.block_data_add);
    plan.goals = DataParsingManager::ConvertCollectObjectString(row.collect_data);
    plan.mode = row.game_mode;
    plan.startsWithDrop = row.is_drop;
    return plan;
}

template <class Row>
LevelPlan ReadMainBoard(const Row& row, std::array<int, 3> starScores) {
    LevelPlan plan = ReadBoard(row);
    plan.moves = row.moves;
    plan.starScores = starScores;
    plan.randomData = row.random_data;
    plan.fenceData = row.fence_data;
    return plan;
}

}  // namespace

LevelPlan ReadLevel(const GameInfo_Json& row) {
    return ReadMainBoard(row, {row.star_point_1, row.star_point_2, row.star_point_3});
}

LevelPlan ReadLevel(const SubGameInfo_Json& row) {
    return ReadBoard(row);
}

LevelPlan ReadLevel(const tBoxGameInfo_Json& row) {
    // With three equal thresholds a score goes from no trophy straight to gold.
    return ReadMainBoard(row, {row.star_point, row.star_point, row.star_point});
}

}  // namespace frelbix
