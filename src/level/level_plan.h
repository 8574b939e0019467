// A level row with its texts decoded. A row is read whole before anything is built from it, so that a damaged one
// never leaves half a level on the screen.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "board/cell_records.h"
#include "core/collect_object.h"

namespace frelbix {

struct GameInfo_Json;
struct SubGameInfo_Json;
struct tBoxGameInfo_Json;

// Chance by weight takes memory by weight. No level that an editor can sensibly make comes near this total.
inline constexpr int kMostTotalWeight = 2'000'000;

struct LevelPlan {
    // What each board of a level has of its own.
    std::vector<TileDataObject> tiles;
    std::vector<BlockDataObject> blocks;
    std::vector<std::vector<DropRateObject>> dropTable;
    std::vector<std::vector<DropObjectType>> queuedDrops;  // by visual column; empty when the row has none
    std::vector<CollectObject> goals;
    int mode = 0;
    bool startsWithDrop = false;

    // What only the main board's row gives.
    int moves = 0;
    std::array<int, 3> starScores{};
    std::string randomData;
    std::string fenceData;
};

// All of these throw ParseError.
LevelPlan ReadLevel(const GameInfo_Json& row);
LevelPlan ReadLevel(const SubGameInfo_Json& row);
LevelPlan ReadLevel(const tBoxGameInfo_Json& row);

// The row in the JSON text that an editor leaves for a test play. Its fields may lie at any depth; of a repeated key
// the first counts. A challenge play takes its moves from "moves_crystal".
GameInfo_Json ReadHandOver(std::string_view json, bool isChallenge);

}  // namespace frelbix
