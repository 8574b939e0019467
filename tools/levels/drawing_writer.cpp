// Says what it can in words, reads that back, and spells out every field that did not come back the same.
#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "board/data_parsing_manager.h"
#include "levels/board_sketch.h"
#include "levels/level_drawing.h"
#include "services/records/level_records.h"
#include "services/records/record_json.h"

namespace frelbix {
namespace Drawing {
namespace {

using Codec = DataParsingManager;

// Collects the words for each cell of one picture and lays them out as text that ReadHalfRow can
// read back. Several words on a cell are joined in the order in which they were added.
class PictureText {
public:
    void Add(DataPos cell, std::string_view word) {
        // An empty word means that the vocabulary has none, so callers need not test for it. What
        // is dropped here is missing when the drawing is read back, and DrawLevel then writes the
        // field raw.
        if (word.empty() || !cell.IsInRange() || cell.VisualColumn() >= kVisualColumns) return;
        std::string& entry = entries[cell.y][cell.x];
        if (!entry.empty()) entry += kJoiner;
        entry += word;
        width = std::max(width, entry.size());
        depth = std::max(depth, cell.y);
    }

    bool Has(DataPos cell) const { return cell.IsInRange() && !entries[cell.y][cell.x].empty(); }

    // Empty when nothing was added.
    std::string Text(std::string_view heading) const {
        if (depth < 0) return "";
        // Half the room of a cell, so that odd half-rows can be shifted by just that much. A
        // longest entry of 7 gives 7 / 2 + 1 = 4, so cells are 8 wide and at least one space is
        // left between entries.
        const std::size_t columnWidth = std::max<std::size_t>(width / 2 + 1, 3);
        std::string text = fmt::format("\n{}\n", heading);
        // Starts at 0 even if the first half-rows are empty, and fills gaps with kNoCell, because
        // the parser knows a cell by its place in the line and the line by its number.
        for (int y = 0; y <= depth; ++y) {
            std::string line((y & 1) * columnWidth, ' ');
            for (int x = 0; x < kBoardColumns - (y & 1); ++x) {
                line += fmt::format("{:<{}}", Has({x, y}) ? entries[y][x] : kNoCell, 2 * columnWidth);
            }
            text += line.erase(line.find_last_not_of(' ') + 1) + '\n';
        }
        return text;
    }

private:
    std::array<std::array<std::string, kBoardColumns>, kBoardHalfRows> entries;
    std::size_t width = 0;
    // The last half-row with a word in it; -1 while there is none.
    int depth = -1;
};

std::string PieceWord(const BlockDataObject& block) {
    return Pieces().WordFor({block.blockType, block.colorType, block.obstacleType, block.modeIndex});
}

std::string FloorWord(TileType type) {
    if (!IsPogoPathTile(type)) return Floors().WordFor(type);
    // A tile on the path has no word of its own, so this looks for the cover that OnPogoPath would
    // turn into it. The path itself is told by the numbered step that AddTile puts on the same
    // cell.
    for (int cover = int(TileType::Sand_Tile_Lv1); cover <= int(TileType::Sand_Tile_PINK_Lv1); ++cover) {
        if (!IsPogoPathTile(TileType(cover)) && OnPogoPath(TileType(cover)) == type) {
            return Floors().WordFor(TileType(cover));
        }
    }
    return "";
}

void AddTile(PictureText& floor, const TileDataObject& tile) {
    const auto addNumbered = [&](std::string_view stem) {
        floor.Add(tile.Cell(), fmt::format("{}{}", stem, tile.tileIndex));
    };
    if (IsPogoPathTile(tile.tileType)) addNumbered(kPathStep);
    floor.Add(tile.Cell(), FloorWord(tile.tileType));
    if (tile.topLayerType == TopLayerType::Warp_Start) addNumbered(kWarpEntrance);
    if (tile.topLayerType == TopLayerType::Warp_End) addNumbered(kWarpExit);
}

void AddDropPoints(PictureText& floor, const std::vector<TileDataObject>& tiles) {
    std::vector<TileDataObject> byDefault = tiles;
    MarkColumnTops(byDefault);
    // The parser marks the column tops by itself, so the points are drawn only where the level
    // departs from that.
    if (tiles == byDefault) return;
    for (const TileDataObject& tile : tiles) {
        if (tile.isDropStartPoint) floor.Add(tile.Cell(), kDropPoint);
    }
}

void AddFences(PictureText& floor, std::string text) {
    std::ranges::replace(text, ':', '&');
    // Gathers the sides of a cell that have the same kind of fence, so that they share one word.
    // "2_7_1_1&2_7_4_1" becomes the first fence word with "03" after it on cell 2,7, as the sides
    // count from 1 in the record and from 0 in the drawing.
    std::map<std::tuple<int, int, std::string_view>, std::string> sidesByCellAndWord;
    for (const std::string_view entry : SplitNonEmpty(text, '&')) {
        const auto parts = SplitNonEmpty(entry, '_');
        // Also keeps the index into kFences within its two words. An entry skipped here makes the
        // fences come back different, so the field is written raw.
        if (parts.size() < 4 || (parts[3] != "1" && parts[3] != "2")) continue;
        sidesByCellAndWord[{ParseInt(parts[0]), ParseInt(parts[1]), kFences[ParseInt(parts[3]) - 1]}] +=
            std::to_string(ParseInt16(parts[2]) - 1);
    }
    for (const auto& [key, sides] : sidesByCellAndWord) {
        const auto [x, y, word] = key;
        floor.Add({x, y}, fmt::format("{}{}", word, sides));
    }
}

std::string Pictures(const GameInfo_Json& level) {
    PictureText board, layers, floor;
    if (!level.block_data.empty()) {
        for (const BlockDataObject& block : Codec::ConvertTextToBlockDataObjectList(level.block_data)) {
            const std::string piece = PieceWord(block);
            // Grass with no piece on it stands in the board picture, where it takes the place of
            // the mark for an empty cell.
            const bool isBareGrass = piece.empty() && IsGrass(block.obstacleLayerType);
            board.Add(block.Cell(), piece);
            (isBareGrass ? board : layers).Add(block.Cell(), Layers().WordFor(block.obstacleLayerType));
        }
    }
    const std::vector<TileDataObject> tiles = Codec::ConvertTextToTileDataObjectList(level.tile_data);
    for (const TileDataObject& tile : tiles) {
        // Must follow the blocks, since a tile counts as empty when no block has put a word there.
        if (!board.Has(tile.Cell())) board.Add(tile.Cell(), kEmptyCell);
        AddTile(floor, tile);
    }
    AddDropPoints(floor, tiles);
    AddFences(floor, level.fence_data);
    // With no drop point at all there is nothing to mark on the floor, so this needs a setting;
    // without it the parser would mark the column tops.
    return (std::ranges::any_of(tiles, &TileDataObject::isDropStartPoint) ? "" : "no-drop-points\n") +
           board.Text("board") + layers.Text("layers") + floor.Text("floor");
}

// Empty when there is no word for the kind.
std::string Weighted(const std::string& word, int weight) {
    // A weight of 1 goes unsaid, as the parser takes a bare word for just that.
    return word.empty() || weight == 1 ? word : fmt::format("{}:{}", word, weight);
}

std::string KindWord(BlockType block, ColorType color, ObstacleType obstacle) {
    // The way back from KindOf: the spinning top's own code becomes a top in state 1, which has a
    // word.
    if (obstacle == ObstacleType::TopSpin_1) return Pieces().WordFor({block, color, ObstacleType::TopSpin, 1});
    return Pieces().WordFor({block, color, obstacle});
}

std::string Setting(std::string_view key, std::string_view value) {
    // A blank value gives no line, which leaves the parser at its default for that setting.
    return Trim(value).empty() ? "" : fmt::format("{} {}\n", key, Trim(value));
}

// One line for each different list, naming its columns unless it is that of them all.
std::string ColumnSettings(std::string_view key, const std::array<std::string, kVisualColumns>& lists) {
    std::string text;
    for (auto list = lists.begin(); list != lists.end(); ++list) {
        // Skips a list that an earlier column has already brought up. If columns 0 and 8 hold "R"
        // and the others "G", the lines are "0 8: R" and "1 2 3 4 5 6 7: G".
        if (Trim(*list).empty() || std::find(lists.begin(), list, *list) != list) continue;
        std::vector<int> columns;
        for (int column = 0; column < kVisualColumns; ++column) {
            if (lists[column] == *list) columns.push_back(column);
        }
        const bool isAll = columns.size() == lists.size();
        text += Setting(key, isAll ? *list : fmt::format("{}: {}", fmt::join(columns, " "), *list));
    }
    return text;
}

std::string Goals(std::string_view text) {
    return Setting("goals", Join(Codec::ConvertCollectObjectString(text), ' ', [](const CollectObject& goal) {
                       const auto [block, color, obstacle] = goal.collectObjectType;
                       return Weighted(KindWord(block, color, obstacle), goal.collectCount);
                   }));
}

std::string Drops(std::string_view text) {
    const auto table = Codec::ParseDropBlockString(text);
    std::array<std::string, kVisualColumns> lists;
    for (int column = 0; column < kVisualColumns; ++column) {
        lists[column] = Join(table[column], ' ', [](const DropRateObject& drop) {
            const DropObjectType& kind = drop.dropObjectType;
            return Weighted(KindWord(kind.blockType, kind.colorType, kind.obstacleType), drop.dropRate);
        });
    }
    return ColumnSettings("drops", lists);
}

std::string Queues(std::string_view text) {
    std::array<std::string, kVisualColumns> lists;
    for (const auto& row : Codec::ConvertTextToExtraBlockDataObjectList(text)) {
        for (std::size_t column = 0; column < std::min(row.size(), lists.size()); ++column) {
            // An empty place is passed over, so the pieces after it close up. The queue then reads
            // back differently, and DrawLevel keeps the true one as a raw field.
            if (row[column]) lists[column] += PieceWord(*row[column]) + ' ';
        }
    }
    return ColumnSettings("queue", lists);
}

std::string BoxWord(std::size_t group, std::string_view code) {
    if (group == 2) return Layers().WordFor(ObstacleLayerType(ParseInt(code)));
    if (group == 0) {
        const BlockType type = BlockType(ParseInt(code));
        // The code of this group holds no colour, so one has to be supplied to find the word: none
        // for a rainbow, a random one for the rest.
        return Pieces().WordFor({type, type == BlockType::Rainbow ? ColorType::None : ColorType::Random});
    }
    const auto parts = Split(code, '-');
    return Pieces().WordFor({.obstacleType = ObstacleType(ParseInt(parts[0])), .modeIndex = ParseInt(parts.back())});
}

std::string Box(std::string_view text) {
    const auto groups = SplitNonEmpty(text, '_');
    std::string lines;
    for (std::size_t group = 0; group < std::min(groups.size(), kBoxSettings.size()); ++group) {
        const auto wordOf = [group](std::string_view item) {
            const auto parts = Split(item, ':');
            return Weighted(BoxWord(group, parts[0]), ParseInt(parts.back()));
        };
        lines += Setting(kBoxSettings[group], Join(SplitNonEmpty(groups[group], '^'), ' ', wordOf));
    }
    return lines;
}

std::string InWords(const GameInfo_Json& level) {
    std::string text = fmt::format("level {}\n", level.gid) + Setting("mode", Modes().WordFor(level.game_mode));
    text += fmt::format("moves {}\n", level.moves);
    // Left out when equal, since the parser falls back on the ordinary moves.
    if (level.moves_crystal != level.moves) text += fmt::format("challenge-moves {}\n", level.moves_crystal);
    text += fmt::format("stars {} {} {}\n", level.star_point_1, level.star_point_2, level.star_point_3);
    text += Goals(level.collect_data) + Drops(level.drop_rate) + Queues(level.block_data_add) + Box(level.random_data);
    if (level.is_drop) text += "start-with-drop\n";
    return text + Pictures(level);
}

}  // namespace
}  // namespace Drawing

// The raw lines make up for whatever the words lose, so a gap in the vocabulary costs readability
// and not data. A field is left out only if its value came back equal.
std::string DrawLevel(const Json& row) {
    std::string drawing;
    Json said;
    try {
        drawing = Drawing::InWords(ReadRecord<GameInfo_Json>(row));
        said = ParseLevelDrawing(drawing);
    } catch (const ParseError& error) {
        // Here said is still null, so the loop below has no words to compare with and writes the
        // fields raw. Printing the message as JSON escapes a line break in it, which would
        // otherwise end the remark.
        drawing = fmt::format("# This row cannot be drawn: {}\n", PrintJson(error.what()));
    }
    for (const auto& [field, value] : row.items()) {
        if (Member(said, field) != value) drawing += fmt::format("raw {} {}\n", field, PrintJson(value));
    }
    return drawing;
}

}  // namespace frelbix
