/*
 * Collects the words that pictures give for each cell, then turns the cells into block records,
 * tile records and fence text. Add sorts each word into a slot of its cell and checks the cell
 * after each entry; the record builders rely on those checks. The outputs share the order that
 * Places sets, which MarkColumnTops needs to find the top of a column.
 */
#include "levels/board_sketch.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "core/text_parse.h"

namespace frelbix::Drawing {
namespace {

// Even the same value twice is refused, also when the two words come from different pictures.
template <class T>
void SetOnce(std::optional<T>& slot, const T& value, std::string_view what) {
    if (slot) throw ParseError(fmt::format("the cell has {} already", what));
    slot = value;
}

// The positive number that follows the stem, as in "path12".
std::optional<int> NumberAfter(std::string_view stem, std::string_view word) {
    // An empty optional compares as less than 0, so a word without a number fails the range test
    // too. "path0" also gives nothing, and Cell::Add goes on to its next choices.
    const auto number = word.starts_with(stem) ? TryParseInt(word.substr(stem.size())) : std::nullopt;
    return number > 0 && number <= INT16_MAX ? number : std::nullopt;
}

}  // namespace

BlockDataObject RecordOf(const Piece& piece, DataPos cell) {
    BlockDataObject record = BlockDataObject::Plain(cell, piece.colorType);
    record.blockType = piece.blockType;
    record.obstacleType = piece.obstacleType;
    record.modeIndex = piece.modeIndex;

    const ObstacleType obstacle = piece.obstacleType;
    // Pogo sticks, random boxes and bombs keep the flags of a plain block, although they have an
    // obstacle type.
    record.isObstacle = piece.blockType == BlockType::Blank && !IsPogoStick(obstacle) &&
                        obstacle != ObstacleType::RandomBox && obstacle != ObstacleType::Bomb;
    if (record.isObstacle) {
        record.isSwappable = obstacle == ObstacleType::TopSpin || obstacle == ObstacleType::Cushion;
        // A ball falls but cannot be swapped, while a TopSpin or Cushion does both. No obstacle
        // takes part in a shuffle.
        record.isDroppable = record.isSwappable || obstacle == ObstacleType::PocketBall;
        record.isShufflable = false;
    }
    return record;
}

void MarkColumnTops(std::vector<TileDataObject>& tiles) {
    int previousColumn = -1;
    for (TileDataObject& tile : tiles) {
        const int column = tile.Cell().VisualColumn();
        // Columns 0, 0, 1 give true, false, true. The tiles must come grouped by column, or a
        // column would get several tops; the starting -1 makes the first tile one.
        tile.isDropStartPoint = std::exchange(previousColumn, column) != column;
    }
}

// Whole words are tried before stems with a number. Fences come last because AddFences throws on a
// known stem with a bad ending instead of passing the word on.
void BoardSketch::Cell::Add(std::string_view word) {
    if (word == kEmptyCell) {
        isEmpty = true;
    } else if (word == kDropPoint) {
        isDropPoint = true;
    } else if (const auto newLayer = Layers().Find(word)) {
        SetOnce(layer, *newLayer, "a layer");
    } else if (const auto newPiece = Pieces().Find(word)) {
        SetOnce(piece, *newPiece, "a piece");
    } else if (const auto newFloor = Floors().Find(word)) {
        SetOnce(floor, *newFloor, "a floor");
    } else if (const auto step = NumberAfter(kPathStep, word)) {
        SetOnce(pathStep, *step, "a step of the path");
    } else if (const auto entrance = NumberAfter(kWarpEntrance, word)) {
        SetOnce(warp, {TopLayerType::Warp_Start, *entrance}, "a warp");
    } else if (const auto exit = NumberAfter(kWarpExit, word)) {
        SetOnce(warp, {TopLayerType::Warp_End, *exit}, "a warp");
    } else if (!AddFences(word)) {
        throw ParseError(fmt::format("unknown word \"{}\"", word));
    }
}

bool BoardSketch::Cell::AddFences(std::string_view word) {
    // The first stem that fits wins, so a stem that begins another one has to stand after it in
    // kFences.
    const auto stem = std::ranges::find_if(kFences, [word](std::string_view s) { return word.starts_with(s); });
    if (stem == kFences.end()) return false;
    const std::string_view sides = word.substr(stem->size());
    if (sides.empty() || sides.find_first_not_of("012345") != std::string_view::npos) {
        throw ParseError(fmt::format("\"{}\" must end in the sides to fence, 0 to 5", word));
    }
    // The type is the stem's place in kFences plus 1, which leaves 0 for no fence. The second stem
    // with "03" gives sides 0 and 3 type 2; a later word replaces the type of a side.
    for (const char side : sides) fences[side - '0'] = static_cast<int>(stem - kFences.begin()) + 1;
    return true;
}

// Judges the cell as a whole, since its words may come in any order and from several pictures.
void BoardSketch::Cell::Check() const {
    if (isEmpty && (piece || layer)) throw ParseError("an empty cell can have no piece or layer");
    if (pathStep && floor && !OnPogoPath(*floor)) throw ParseError("the path cannot run under this floor");
    // A tile record has one number for both.
    if (pathStep && warp) throw ParseError("a cell of the path cannot have a warp");
    if (!piece) return;
    if (piece->obstacleType == ObstacleType::Bunny && layer && !IsGrass(*layer)) {
        throw ParseError("a bunny sits in grass");
    }
    if (piece->colorType == ColorType::None &&
        (piece->obstacleType == ObstacleType::PocketBall || piece->obstacleType == ObstacleType::RandomBox)) {
        throw ParseError("on the board a ball needs a colour and a number (Rball1), and a box a colour (Rbox)");
    }
}

BlockDataObject BoardSketch::Cell::Block(DataPos at) const {
    const bool isGrass = layer && IsGrass(*layer);
    BlockDataObject record =
        RecordOf(piece.value_or(isGrass ? Piece{} : Piece{BlockType::Normal, ColorType::Random}), at);
    // A bunny without a layer gets this grass; a layer that was named replaces it on the next
    // line.
    if (record.obstacleType == ObstacleType::Bunny) record.obstacleLayerType = ObstacleLayerType::Jandi_1;
    if (layer) record.obstacleLayerType = *layer;
    return record;
}

TileDataObject BoardSketch::Cell::Tile(DataPos at) const {
    TileDataObject record = TileDataObject::Plain(at);
    // Later steps win: a named floor replaces the one under a stick or flag, and a path step
    // replaces both with the path's form of the floor.
    if (piece && piece->obstacleType == ObstacleType::PogoStick_Start) record.tileType = TileType::Pogo_Tile_Start;
    if (piece && piece->obstacleType == ObstacleType::PogoStick_End) record.tileType = TileType::Pogo_Tile_End;
    if (floor) record.tileType = *floor;
    if (pathStep) {
        // value() relies on Check, which has refused a floor that has no such form.
        record.tileType = OnPogoPath(floor.value_or(TileType::Tile_Normal)).value();
        record.tileIndex = *pathStep;
    }
    // This overwrites tileIndex, which is why Check keeps warps off the path.
    if (warp) std::tie(record.topLayerType, record.tileIndex) = *warp;
    record.isDropStartPoint = isDropPoint;
    return record;
}

void BoardSketch::Add(DataPos at, std::string_view entry) {
    if (entry == kNoCell) return;
    // The position must lie within the array. Entries for the same cell from several pictures add
    // up here.
    Cell& cell = cells[at.y][at.x];
    cell.exists = true;
    try {
        for (const std::string_view word : Split(entry, kJoiner)) cell.Add(word);
        cell.Check();
    } catch (const ParseError& error) {
        throw ParseError(fmt::format("cell ({}, {}): {}", at.x, at.y, error.what()));
    }
}

std::vector<DataPos> BoardSketch::Places() const {
    std::vector<DataPos> places;
    for (const DataPos cell : CellsByRow()) {
        if (At(cell).exists) places.push_back(cell);
    }
    // The cells arrive row by row, and only a stable sort keeps them from top to bottom within a
    // column.
    std::ranges::stable_sort(places, {}, &DataPos::VisualColumn);
    return places;
}

std::vector<BlockDataObject> BoardSketch::Blocks() const {
    std::vector<BlockDataObject> blocks;
    for (const DataPos cell : Places()) {
        if (!At(cell).isEmpty) blocks.push_back(At(cell).Block(cell));
    }
    return blocks;
}

std::vector<TileDataObject> BoardSketch::Tiles(bool dropAtTop) const {
    std::vector<TileDataObject> tiles;
    for (const DataPos cell : Places()) tiles.push_back(At(cell).Tile(cell));
    // One marked drop point anywhere turns this off for all columns.
    if (dropAtTop && std::ranges::none_of(tiles, &TileDataObject::isDropStartPoint)) MarkColumnTops(tiles);
    return tiles;
}

std::string BoardSketch::FenceText() const {
    std::vector<std::string> entries;
    for (const DataPos cell : Places()) {
        for (int side = 0; side < kSideCount; ++side) {
            const int type = At(cell).fences[side];
            // The text counts sides from 1, the drawing from 0: type 2 on side 0 of cell (2, 1)
            // becomes "2_1_1_2".
            if (type != 0) entries.push_back(fmt::format("{}_{}_{}_{}", cell.x, cell.y, side + 1, type));
        }
    }
    return fmt::format("{}", fmt::join(entries, "&"));
}

}  // namespace frelbix::Drawing
