// A level of the editor's model as the fields of a level row, and back.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "editor/level/board_records.h"

namespace frelbix {

struct EditorReply;

namespace LevelRow {

// Adds the fields to `datas`, in the order that goes on the wire. Only a row that has a level to take them from has
// star scores and moves.
void Write(nlohmann::ordered_json& datas, const FRXLevel& level, const std::string& randomData,
           const FRXLevel* scoresAndMoves);

// What a main level and a sub-level both have, less the random weights. Whatever the row lacks is left as it is, but
// for the board, which is cleared first.
void ReadBoard(FRXLevel& level, const EditorReply& row, bool defaultDropAtStart, Complaints& complaints);
void ReadScoresAndMoves(FRXLevel& level, const EditorReply& row, Complaints& complaints);

}  // namespace LevelRow
}  // namespace frelbix
