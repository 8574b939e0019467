// Level rows. The texts inside them are in the formats of the level codec.
#pragma once

#include "services/records/record.h"

namespace frelbix {

// Entries are the same when their player is, and are ordered by place.
struct GameRank_Json {
    int rank = 0;
    std::string vs_uid, fb_uid, best_score;
    int star_point = 0, nBestScore = 0;
    RECORD_FIELDS(rank, vs_uid, fb_uid, best_score, star_point, nBestScore)

    bool Equals(const GameRank_Json* other) const { return other && vs_uid == other->vs_uid; }
    int CompareTo(const GameRank_Json* other) const { return other ? (rank > other->rank) - (rank < other->rank) : 1; }
};

using GameRank = GameRank_Json;

struct GameInfo_Json {
    int gid = 0;
    std::string block_data, tile_data, drop_rate, block_data_add, collect_data, random_data;
    int game_mode = 0;  // 0 score, 1 collect, 2 tile, 3 pogo stick
    int star_point_1 = 0, star_point_2 = 0, star_point_3 = 0;
    int moves = 0;
    int moves_crystal = 0;  // the moves of a challenge play
    bool is_drop = false;   // the level starts with a drop phase
    std::string fence_data;
    std::vector<GameRank_Json> ranking;
    RECORD_FIELDS(gid, block_data, tile_data, drop_rate, block_data_add, collect_data, random_data, game_mode,
                  star_point_1, star_point_2, star_point_3, moves, moves_crystal, is_drop, fence_data, ranking)
};

struct SubGameInfo_Json {
    int gid = 0;    // the level that it belongs to
    int order = 0;  // 2 for the first sub-level
    std::string block_data, tile_data, drop_rate, block_data_add, collect_data, fence_data;
    int game_mode = 0;
    bool is_drop = false;
    RECORD_FIELDS(gid, order, block_data, tile_data, drop_rate, block_data_add, collect_data, fence_data, game_mode,
                  is_drop)
};

// A treasure level.
struct tBoxGameInfo_Json {
    int gid = 0;
    std::string block_data, tile_data, drop_rate, block_data_add, collect_data, random_data;
    int game_mode = 0, star_point = 0, moves = 0;
    bool is_drop = false;
    std::string fence_data;
    std::vector<GameRank_Json> ranking;
    RECORD_FIELDS(gid, block_data, tile_data, drop_rate, block_data_add, collect_data, random_data, game_mode,
                  star_point, moves, is_drop, fence_data, ranking)
};

using tBoxSubGameInfo_Json = SubGameInfo_Json;

struct GameOptionInfo_List {
    int oid = 0;
    std::string option_id, option_value;
    RECORD_FIELDS(oid, option_id, option_value)
};

using OptionInfo_List = GameOptionInfo_List;

struct GameOptionData {
    std::string optionID, optionValue;
    RECORD_FIELDS(optionID, optionValue)
};

struct HintInfo_Json {
    int min_level = 0, max_level = 0;
    std::string hint_order;
    int hid = 0;
    RECORD_FIELDS(min_level, max_level, hint_order, hid)
};

}  // namespace frelbix
