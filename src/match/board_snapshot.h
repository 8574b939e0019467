// A copy of what the matching rules read from the board. Trial swaps and trial deals are made on it, so looking for a
// move never disturbs the real board.
#pragma once

#include <map>
#include <utility>

#include "board/block_list.h"
#include "core/hexa_object_define.h"
#include "match/hex_grid.h"

namespace frelbix {

// The default is an empty cell.
struct Piece {
    HexaObject* block = nullptr;
    ColorType color = ColorType::None;
    bool isRemoveAble = false;
    bool isSwapAble = false;

    // What the block is in a swap with a wild or special block. A layer disarms those two, but not their partner.
    bool isPlain = false;        // a plain block or an active pocket ball
    bool isWild = false;         // without a layer
    bool isSpecial = false;      // without a layer; bombs too
    bool isCombinable = false;   // special, and of a kind that has a combined effect
    bool isWildPartner = false;  // swapping it with a wild block sets that off
};

class BoardSnapshot {
public:
    // The board as it is now. Use it within the frame: it does not keep its blocks alive.
    BoardSnapshot();
    // An imagined board, without fences.
    explicit BoardSnapshot(const std::map<Hex::Cell, Piece>& layout);

    const Piece& operator[](Hex::Cell cell) const { return pieces[cell]; }
    // The cells that hold a block; of the real board, column by column and each from the top.
    const Hex::Cells& Occupied() const { return occupied; }
    BlockList BlocksAt(const Hex::Cells& cells) const;

    // Whether the cell can be part of a shape of that colour.
    bool Matches(Hex::Cell cell, ColorType color) const {
        const Piece& piece = pieces[cell];
        return piece.color == color && piece.isRemoveAble;
    }

    // Whether there is a neighbour on that side and neither tile has a fence between them.
    bool IsOpen(Hex::Cell cell, int side) const { return openSides[cell][side]; }
    bool CanSwap(Hex::Cell cell, int side) const {
        return pieces[cell].isSwapAble && pieces[cell + Hex::kSides[side]].isSwapAble && IsOpen(cell, side);
    }

    // Both cells must hold a block.
    void Exchange(Hex::Cell a, Hex::Cell b) { std::swap(pieces[a], pieces[b]); }

private:
    Piece pieces[Hex::kCellCount];
    bool openSides[Hex::kCellCount][kSideCount] = {};
    Hex::Cells occupied;
};

// Exchanges two blocks for as long as it lives.
class TrialSwap {
public:
    TrialSwap(BoardSnapshot& board, Hex::Cell a, Hex::Cell b) : board(board), a(a), b(b) { board.Exchange(a, b); }
    TrialSwap(const TrialSwap&) = delete;
    ~TrialSwap() { board.Exchange(a, b); }

private:
    BoardSnapshot& board;
    Hex::Cell a, b;
};

}  // namespace frelbix
