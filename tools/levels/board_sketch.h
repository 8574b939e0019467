// The board that a drawing's pictures add up to, word by word.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "levels/vocabulary.h"

namespace frelbix::Drawing {

// The record of a piece, with the flags that the editors give it.
BlockDataObject RecordOf(const Piece& piece, DataPos cell);

// Makes drop points of the top tile of each column, and of no others. The tiles are in the editors' order.
void MarkColumnTops(std::vector<TileDataObject>& tiles);

class BoardSketch {
public:
    // Adds a picture's entry, such as "R+rope2+sand". Throws ParseError.
    void Add(DataPos cell, std::string_view entry);

    // Both are in the editors' order: visual column by visual column, each from the top.
    std::vector<BlockDataObject> Blocks() const;
    // Unless a cell is marked as a drop point, `dropAtTop` makes one of the top of each column.
    std::vector<TileDataObject> Tiles(bool dropAtTop) const;
    std::string FenceText() const;

private:
    struct Cell {
        bool exists = false;
        bool isEmpty = false;
        bool isDropPoint = false;
        std::optional<Piece> piece;
        std::optional<ObstacleLayerType> layer;
        std::optional<TileType> floor;
        std::optional<int> pathStep;
        std::optional<std::pair<TopLayerType, int>> warp;
        std::array<int, kSideCount> fences{};

        void Add(std::string_view word);
        bool AddFences(std::string_view word);
        void Check() const;
        BlockDataObject Block(DataPos at) const;
        TileDataObject Tile(DataPos at) const;
    };

    std::vector<DataPos> Places() const;
    const Cell& At(DataPos cell) const { return cells[cell.y][cell.x]; }

    std::array<std::array<Cell, kBoardColumns>, kBoardHalfRows> cells;
};

}  // namespace frelbix::Drawing
