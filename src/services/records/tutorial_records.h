// What teaches the player: tutorial steps and tool tips.
#pragma once

#include "services/records/record.h"

namespace frelbix {

// Lines up with TutorialInfo below, field by field in order and type, but mostly under other
// names: order stands where orderID does, and text_key where description does. Neither converts to
// the other by itself, so a field added to one needs its counterpart there and in whatever copies
// between them.
struct TutorialInfo_Json {
    int location = 0, gid = 0, order = 0;
    std::string text_key, text_location, coordination, move_position, start_block_point;
    int arrow_index = 0, character_index = 0, is_action = 0, item_index = 0;
    std::string boomerang_coord;
    int tile_mode = 0;
    RECORD_FIELDS(location, gid, order, text_key, text_location, coordination, move_position, start_block_point,
                  arrow_index, character_index, is_action, item_index, boomerang_coord, tile_mode)
};

struct TutorialInfo {
    int location = 0, gid = 0, orderID = 0;
    std::string description, descriptionLocatoin, coodinate, movePosition, startBlockPosition;
    int arrowIndex = 0, characterIndex = 0, is_action = 0, itemIndex = 0;
    std::string boomerangCoord;
    int tileMode = 0;
    RECORD_FIELDS(location, gid, orderID, description, descriptionLocatoin, coodinate, movePosition, startBlockPosition,
                  arrowIndex, characterIndex, is_action, itemIndex, boomerangCoord, tileMode)
};

struct TutorialFlag {
    int lid = 0, type = 0, flag = 0;
    RECORD_FIELDS(lid, type, flag)
};

struct ToolTipInfo_Json {
    int tid = 0, type = 0;
    // Text, unlike the two level bounds after it, so it cannot be compared with a level number
    // before it is parsed.
    std::string target_level;
    int more_level = 0, less_level = 0;
    RECORD_FIELDS(tid, type, target_level, more_level, less_level)
};

}  // namespace frelbix
