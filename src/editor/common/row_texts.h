// The texts of a level row, as an editor reads them. Where the game gives up on a malformed text, these leave out just
// the bad item and add one to `unreadable`. The empty text holds nothing.
#pragma once

#include <array>

#include "board/data_parsing_manager.h"

namespace frelbix {

// Readers pass over an empty drop column, and the later ones would move left. This, alone, holds its place.
inline constexpr DropObjectItem kDropPlaceholder{{BlockType::Normal, ColorType::Red, ObstacleType::None}, 0};

std::vector<TileDataObject> ReadTiles(std::string_view text, int& unreadable);
std::vector<BlockDataObject> ReadBlocks(std::string_view text, int& unreadable);
ExtraBlockRows ReadExtraRows(std::string_view text, int& unreadable);
std::vector<CollectObject> ReadGoals(std::string_view text, int& unreadable);
// Kinds stay as they are written, and a column that holds only the placeholder is empty.
std::array<std::vector<DropObjectItem>, kVisualColumns> ReadDropColumns(std::string_view text, int& unreadable);

}  // namespace frelbix
