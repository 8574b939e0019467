// Level rows in the shapes of other map sets. The game itself plays the rows of services/records/level_records.h.
#pragma once

#include "services/records/level_records.h"

namespace frelbix {

struct LevelInfo {
    int gid = 0;
    std::string blockData, tileData, dropRate, blockDataAdd, collectData;
    int gameMode = 0;
    int starPoint1 = 0, starPoint2 = 0, starPoint3 = 0;
    int moves = 0;
    bool isDrop = false;
    std::vector<GameRank> gameRankList;
    RECORD_FIELDS(gid, blockData, tileData, dropRate, blockDataAdd, collectData, gameMode, starPoint1, starPoint2,
                  starPoint3, moves, isDrop, gameRankList)
};

struct SubLevelInfo {
    int gid = 0;  // the level that it belongs to
    int oid = 0;  // its place among that level's boards
    std::string blockData, tileData, dropRate, blockDataAdd, collectData;
    int gameMode = 0;
    bool isDrop = false;
    RECORD_FIELDS(gid, oid, blockData, tileData, dropRate, blockDataAdd, collectData, gameMode, isDrop)
};

struct ChampMap {
    std::vector<GameInfo_Json> game_champ;
    std::vector<SubGameInfo_Json> game_sub_champ;
    RECORD_FIELDS(game_champ, game_sub_champ)
};

}  // namespace frelbix
