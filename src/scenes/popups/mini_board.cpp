/*
 * Turns a sketch of characters into a small board made of images. ReadCells looks each character
 * up in kLooks and gives it a place around the middle of the sketch; DrawMiniBoard then sizes the
 * board to hold those cells and adds their pictures one layer at a time. AddPicture makes the
 * single images and decides their colour. Cells point into the constant table, so they need no
 * copies of it.
 */
#include "scenes/popups/mini_board.h"

#include <algorithm>
#include <glm/common.hpp>

#include "core/text_parse.h"
#include "engine/node.h"
#include "scenes/kit/kit.h"

namespace frelbix {
namespace {

// The step for one column and for one half-row; y is negative because rows are read downwards.
// Diagonal neighbours are 76.6 and 46.9 apart, and a cell straight below is two half-rows away, at
// 93.8.
constexpr Vec2 kPitch{76.6f, -46.9f};
// Room for one cell when the board is measured. The pictures themselves keep their native size.
constexpr Vec2 kCellSize{116, 108};
constexpr const char* kBed = "tile/bed";
constexpr const char* kLit = "fx/hex_outline";

// The plain blocks that take no part step back.
constexpr std::string_view kBystanders = "RGBY";
constexpr Color kDimmed{1, 1, 1, 0.42f};

// A null piece or cover adds no picture. A row of the table that leaves out the floor gets the
// plain bed, and one that names a floor without a cover has to write nullptr in between.
struct CellLook {
    char symbol;
    const char* piece;
    const char* cover = nullptr;
    const char* floor = kBed;
};

// A small letter is its capital's block, lit.
constexpr CellLook kLooks[] = {
    {'R', "block/plain@red"},
    {'G', "block/plain@green"},
    {'B', "block/plain@blue"},
    {'Y', "block/plain@yellow"},
    {'r', "block/plain@red", kLit},
    {'g', "block/plain@green", kLit},
    {'b', "block/plain@blue", kLit},
    {'y', "block/plain@yellow", kLit},
    {'K', "block/rocket_rising@blue", kLit},
    {'N', "block/tnt@red", kLit},
    {'+', "block/plain@red", "fx/cast_net"},
    {'J', "obstacle/jack_closed"},
    {'T', "obstacle/top_still"},
    {'L', "obstacle/brick_2"},
    {'U', "obstacle/cushion"},
    {'?', "obstacle/random_box@red", kLit},
    {'*', "obstacle/bomb_1@grey"},
    {'O', "obstacle/ball@red", kLit},
    {'0', "obstacle/ball_closed"},
    {'F', "obstacle/fish_ready"},
    {'H', "layer/grass_1", "obstacle/bunny"},
    {'W', "layer/grass_3"},
    {'X', "block/plain@red", "layer/rope_1"},
    {'S', "obstacle/slime_bear", "layer/slime_1"},
    {'Q', "block/plain@red", "layer/bubble"},
    {'@', "tile/warp_0"},
    {'=', "block/plain@blue", "tile/fence_wood_0"},
    {'#', "block/plain@green", "tile/fence_steel_0"},
    {'s', "block/plain@red", kLit, "tile/sand_1"},
    {':', nullptr, nullptr, "tile/sand_2"},
    {'c', "block/plain@red", kLit, "tile/colour@red"},
    {';', nullptr, nullptr, "tile/colour@blue"},
    {'P', "obstacle/pogo", nullptr, "tile/pogo_start_1"},
    {'-', nullptr, nullptr, "tile/pogo_path_14"},
    {'E', "obstacle/pogo_goal", nullptr, "tile/pogo_end"},
};

struct Cell {
    Vec2 position;
    const CellLook* look;
};

// For "R R/ G" there are 3 columns and 2 rows, so the middle is (1, 0.5). The two R land at
// (-76.6, 23.45) and (76.6, 23.45), and G at (0, -23.45).
std::vector<Cell> ReadCells(std::string_view sketch) {
    const std::vector<std::string_view> rows = Split(sketch, '/');
    // The longest row sets the width, so shorter rows need no spaces at their end.
    const std::size_t columns = std::ranges::max(rows, {}, &std::string_view::size).size();
    const Vec2 middle = Vec2(columns - 1, rows.size() - 1) / 2.0f;
    std::vector<Cell> cells;
    for (std::size_t y = 0; y < rows.size(); ++y) {
        for (std::size_t x = 0; x < rows[y].size(); ++x) {
            // A space is not in the table, nor is a mistyped character: either leaves a hole,
            // while the columns after it keep their places.
            const auto look = std::ranges::find(kLooks, rows[y][x], &CellLook::symbol);
            if (look != std::end(kLooks)) cells.push_back({(Vec2(x, y) - middle) * kPitch, look});
        }
    }
    return cells;
}

void AddPicture(Ref<Node> board, const Cell& cell, const char* picture) {
    if (!picture) return;
    const Ref<Image> image = Kit::Panel(board, "Cell", {cell.position.x, cell.position.y}, picture);
    image->SetNativeSize();
    if (image->picture == kLit) image->color = Kit::kGold;
    // Compares pointers, which tells whether this is the cell's piece and not its floor or rim.
    // Only the piece is dimmed; the bed under it keeps its full colour.
    if (picture == cell.look->piece && kBystanders.find(cell.look->symbol) != std::string_view::npos)
        image->color = kDimmed;
}

}  // namespace

Ref<Node> DrawMiniBoard(Ref<Node> parent, std::string_view sketch) {
    const Ref<Node> board = Kit::Group(parent, "Board");
    const std::vector<Cell> cells = ReadCells(sketch);
    // Positions are measured from the board's centre, so the farthest cell counts twice. For the
    // sketch "R R/ G" the width is 2 * 76.6 + 116 = 269.2 and the height 2 * 23.45 + 108 = 154.9.
    for (const Cell& cell : cells) board->size = glm::max(board->size, 2.0f * glm::abs(cell.position) + kCellSize);
    // The outer loop runs over the pictures and the inner one over the cells. Neighbouring cells
    // overlap, so all rims must be laid before any floor, and all floors before any piece.
    for (const char* rim : {"tile/rim", "tile/rim_inner"}) {
        for (const Cell& cell : cells) AddPicture(board, cell, rim);
    }
    for (const auto layer : {&CellLook::floor, &CellLook::piece, &CellLook::cover}) {
        for (const Cell& cell : cells) AddPicture(board, cell, cell.look->*layer);
    }
    return board;
}

}  // namespace frelbix
