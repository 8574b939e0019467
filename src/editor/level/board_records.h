// Between the cells of the editor's model and the cell records of a level row.
#pragma once

#include <string>

#include "editor/level/level_model.h"

namespace frelbix {

// What a reader had to leave out, in words for the designer.
using Complaints = std::vector<std::string>;

// Runs one of the readers of row_texts.h.
template <class Result>
Result ReadOrComplain(Result (*read)(std::string_view, int&), std::string_view text, const std::string& what,
                      Complaints& complaints) {
    int unreadable = 0;
    Result result = read(text, unreadable);
    if (unreadable > 0) complaints.push_back("Skipped " + std::to_string(unreadable) + " unreadable " + what);
    return result;
}

namespace BoardRecords {

// None where nothing is stored. A bare start or end of the pogo path stores the stick or its goal as its block.
std::optional<TileDataObject> TileAt(const FRXLevel& level, int cell);
std::optional<BlockDataObject> BlockAt(const FRXLevel& level, int cell);
std::optional<BlockDataObject> QueuedBlockAt(const FRXLevel& level, int entry);
std::vector<TileDataObject> Tiles(const FRXLevel& level);

std::string TileData(const FRXLevel& level);
std::string BlockData(const FRXLevel& level);
std::string ExtraBlockData(const FRXLevel& level);

// Onto a cleared board, the tiles first.
void DrawTile(FRXLevel& level, std::string_view tileData, Complaints& complaints);
void DrawBlock(FRXLevel& level, std::string_view blockData, Complaints& complaints);
void DrawExtraBlock(FRXLevel& level, std::string_view extraBlockData, Complaints& complaints);

}  // namespace BoardRecords
}  // namespace frelbix
