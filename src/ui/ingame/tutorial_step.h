#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "board/data_pos.h"

namespace frelbix {

struct TutorialInfo_Json;

// The cells of "2_7^2_9". A part that is not two pieces is left out; one that is no cell of the board throws
// ParseError.
std::vector<DataPos> ParseBlockPosition(std::string_view text);

// What the texts of a tutorial row say.
struct TutorialStep {
    enum class Kind { Cells, Moves, Goal, Explanation };

    // None, with an error in the log, for a row that cannot be read.
    static std::optional<TutorialStep> Read(const TutorialInfo_Json& row);

    Kind kind = Kind::Cells;
    int page = 0;  // of an explanation
    std::vector<DataPos> litCells, moveCells, arrowCells;
    std::optional<DataPos> boomerangTarget;
};

}  // namespace frelbix
