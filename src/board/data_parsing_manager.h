// The text fields of a level row, to record lists and back. Every reader throws ParseError on a malformed text and
// gives no partial result.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/cell_records.h"
#include "core/text_parse.h"

namespace frelbix {

// The blocks queued above the board: rows of one slot per visual column.
using ExtraBlockRows = std::vector<std::vector<std::optional<BlockDataObject>>>;

class DataParsingManager {
public:
    static constexpr char SEPARATOR_OF_DROPPOINT = '&';
    static constexpr char SEPARATOR_WITH_DROPBLOCKS = '_';
    static constexpr char SEPARATOR_BETWEEN_DROPBLOCKTYPE_AND_DROPRATE = ':';
    static constexpr char SEPARATOR_OF_DROPBLOCKTYPE = '^';

    // block_data and tile_data. The empty text is not a list.
    static std::string ConvertBlockDataObjectListToText(const std::vector<BlockDataObject>& blocks);
    static std::vector<BlockDataObject> ConvertTextToBlockDataObjectList(std::string_view text);
    static std::string ConvertTileDataObjectListToText(const std::vector<TileDataObject>& tiles);
    static std::vector<TileDataObject> ConvertTextToTileDataObjectList(std::string_view text);

    // block_data_add.
    static std::string ConvertBlockDataObjectListToText(const ExtraBlockRows& rows);
    static ExtraBlockRows ConvertTextToExtraBlockDataObjectList(std::string_view text);

    // drop_rate: one list per visual column, at least nine when read. An empty list loses its place on reading, so
    // that the later ones move a column to the left; stored levels are written with that in mind.
    static std::string ConvertDropRateToText(const std::vector<std::vector<DropObjectItem>>& dropPoints);
    static std::vector<std::vector<DropRateObject>> ParseDropBlockString(std::string_view text);

    // collect_data.
    static std::string ConvertCollectListToText(const std::vector<CollectObject>& goals);
    static std::vector<CollectObject> ConvertCollectObjectString(std::string_view text);
};

}  // namespace frelbix
