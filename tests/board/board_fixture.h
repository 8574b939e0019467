#pragma once

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "board/data_parsing_manager.h"
#include "board/object_utils.h"
#include "board/tile_object.h"
#include "core/game_global_data.h"
#include "level/score_manager.h"
#include "levels/level_drawing.h"
#include "match/match_manager.h"
#include "support/column_level.h"
#include "support/game_fixture.h"

namespace frelbix {

inline void PrintTo(DataPos cell, std::ostream* out) {
    *out << fmt::format("({}, {})", cell.x, cell.y);
}

// A level just as it was built, with time to try things before its intro ends and the first turn begins.
class BoardTest : public GameTest {
protected:
    void Build(std::string_view drawing);

    static CreateManager& Board() { return *CreateManager::Instance(); }
    static int Score() { return ScoreManager::Instance()->currentScore; }
    static const std::vector<DataPos>& ChangedCells() { return MatchManager::Instance()->changedPositionList; }

    // "RSDH" for a block that can be removed, swapped, dropped and shuffled; a dash for each that it cannot.
    static std::string FlagsAt(DataPos cell) {
        const HexaObjectAttribute& block = BlockAt(cell)->Attr();
        return {block.isRemoveAble ? 'R' : '-', block.isSwapAble ? 'S' : '-', block.isDropAble ? 'D' : '-',
                block.isShuffleAble ? 'H' : '-'};
    }
};

}  // namespace frelbix
