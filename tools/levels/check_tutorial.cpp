// The rules for a tutorial. Its swaps are rehearsed on what is certain about the board: a colour that is left to chance
// matches nothing here. Between two swaps every block falls straight down, whereas in play one with a gap on either
// side may slide; so the shipped tutorials are also played by a test.
#include "levels/checked_level.h"
#include "match/match_search.h"
#include "services/records/tutorial_records.h"
#include "ui/ingame/tutorial_step.h"

namespace frelbix {
namespace {

using Hex::Cell;

// Boils a block down to what matching needs. The colour survives just where the piece can be
// removed and the colour is a real one; any other piece comes out with None, which HasOpenColor
// takes as a board that cannot be foretold, unless the piece is wild.
Piece PieceOf(const BlockDataObject& block) {
    using enum HexaObjectDefine::ObstacleType;
    const ObstacleType obstacle = block.obstacleType;
    const ObstacleLayerType layer = block.obstacleLayerType;
    const bool playsAsBlock =
        obstacle == None || obstacle == RandomBox || (obstacle == PocketBall && block.modeIndex == 1);
    const bool isLoose = IsUnlayered(layer) || layer == ObstacleLayerType::Bubble;

    Piece piece;
    // A rope leaves a piece open to a match but not to a swap, so it counts here and not in the
    // next line.
    piece.isRemoveAble = playsAsBlock && (isLoose || IsRope(layer));
    piece.isSwapAble = isLoose && (playsAsBlock || obstacle == TopSpin || obstacle == Cushion);
    piece.color = piece.isRemoveAble && IsRealColor(block.colorType) ? block.colorType : ColorType::None;
    piece.isPlain = block.blockType == BlockType::Normal;
    piece.isSpecial = IsSpecial(block.blockType) && IsUnlayered(layer);
    piece.isWild = piece.isSpecial && block.blockType == BlockType::Rainbow;
    return piece;
}

Piece LoosePiece(BlockType type, ColorType color) {
    BlockDataObject block = BlockDataObject::Plain({}, type == BlockType::Rainbow ? ColorType::None : color);
    block.blockType = type;
    return PieceOf(block);
}

// Plays a tutorial's swaps one after another on its own map of pieces. Once isCertain is false it
// stays so, and Swap then gives a reason against each later swap, however good it looks.
class Rehearsal {
public:
    explicit Rehearsal(const CheckedLevel& level) : level(level), isCertain(!level.startsWithDrop) {
        for (const BlockDataObject& block : level.blocks) pieces[Hex::CellAt(block.Cell())] = PieceOf(block);
        // Only on a board of loose blocks is it plain what a match does.
        isSimple = level.fences.empty() && level.blocks.size() == level.tiles.size() &&
                   std::ranges::all_of(level.blocks, [](const BlockDataObject& block) {
                       return block.obstacleType == ObstacleType::None && IsUnlayered(block.obstacleLayerType);
                   });
        // Needs the pieces filled in above. A board that starts with a match would change before
        // the first swap, so it cannot be relied on.
        isCertain &= !HasMatch();
    }

    // Plays the swap, or says why it cannot be relied on.
    std::optional<std::string_view> Swap(DataPos from, DataPos to) {
        const int side = SideTowards(from, to);
        // IsFenced uses the side as an index, so a negative one has to be turned away first.
        if (side < 0) return "its cells are not neighbours";
        if (level.IsFenced(from, side)) return "a fence is in the way";
        if (!isCertain) return "the board has changed by chance before it";

        Piece& a = pieces[Hex::CellAt(from)];
        Piece& b = pieces[Hex::CellAt(to)];
        if (!a.isSwapAble || !b.isSwapAble) return "one of its pieces cannot move";
        // These pairs need no match of colours, so the swap passes. What they clear is not worked
        // out here, so a later swap cannot build on it.
        if ((a.isSpecial && b.isSpecial) || (a.isWild && b.isPlain) || (b.isWild && a.isPlain)) {
            LoseTrack();
            return std::nullopt;
        }

        std::swap(a, b);
        const Matches matches = FindSwapMatches(BoardSnapshot(pieces), {Hex::CellAt(to), Hex::CellAt(from)}, {});
        // The two pieces stay swapped on this way out. Nothing looks at them again, since
        // CheckTutorial stops at the first fault.
        if (matches.cleared.empty()) return "it makes no match of fixed colours";
        Resolve(matches);
        return std::nullopt;
    }

    void LoseTrack() { isCertain = false; }

private:
    void Resolve(const Matches& matches) {
        const auto isSpecial = [this](Cell cell) { return pieces[cell].isSpecial; };
        // The swap has already been accepted by now; giving up here tells only on the swaps after
        // it.
        if (!isSimple || HasOpenColor() || std::ranges::any_of(matches.cleared, isSpecial)) return LoseTrack();

        // The cleared cells are erased before the new pieces are made, so a new piece's colour has
        // to come from this copy.
        const std::map<Cell, Piece> before = pieces;
        for (const Cell cell : matches.cleared) pieces.erase(cell);
        for (const auto& [makes, cells] : matches.shapes)
            pieces[cells[0]] = LoosePiece(makes, before.at(cells[0]).color);
        // From the bottom up, so that the gap left by a falling piece is filled when its own
        // half-row comes. If the lowest of three pieces in a column is cleared, the middle one
        // drops, then the top one, and the top cell draws from the queue.
        for (int y = kBoardHalfRows - 1; y >= 0; --y) {
            for (const TileDataObject& tile : level.tiles) {
                if (tile.positionY == y && !pieces.contains(Hex::CellAt(tile.Cell()))) Fill(tile.Cell());
            }
        }
        // Pieces that match where they land would start another round, which is not played out.
        if (HasOpenColor() || HasMatch()) LoseTrack();
    }

    // With the nearest block above, or else with the next of the column's queue.
    void Fill(DataPos gap) {
        // This makes the gap's entry before the search. A std::map keeps the reference good while
        // another cell is extracted.
        Piece& piece = pieces[Hex::CellAt(gap)];
        DataPos top = gap;
        // A hole in the column ends the walk, so a block beyond it is not pulled down.
        while (level.TileOn(top.Step(PositionType::Top))) {
            top = top.Step(PositionType::Top);
            if (auto above = pieces.extract(Hex::CellAt(top))) {
                piece = above.mapped();
                return;
            }
        }
        const int column = gap.VisualColumn();
        const bool isQueued = !level.queuedDrops.empty() && dropped[column] < level.queuedDrops[column].size();
        // The walk starts on a tile and moves only to tiles, so the pointer is not null here.
        if (!level.TileOn(top)->isDropStartPoint || !isQueued) return LoseTrack();
        const DropObjectType& drop = level.queuedDrops[column][dropped[column]++];
        piece = LoosePiece(drop.blockType, drop.colorType);
    }

    bool HasOpenColor() const {
        return std::ranges::any_of(std::views::values(pieces),
                                   [](const Piece& piece) { return piece.color == ColorType::None && !piece.isWild; });
    }

    bool HasMatch() const {
        const BoardSnapshot board(pieces);
        return std::ranges::any_of(board.Occupied(), [&](Cell cell) { return CountMatchesThrough(board, cell) > 0; });
    }

    const CheckedLevel& level;
    std::map<Cell, Piece> pieces;
    // How many of each column's queued drops are used up; it runs on from swap to swap.
    std::array<std::size_t, kVisualColumns> dropped{};
    bool isCertain;
    bool isSimple;
};

std::optional<std::string> FaultOfStep(const CheckedLevel& level, const TutorialInfo_Json& step, Rehearsal& rehearsal) {
    for (const std::string& list : {step.coordination, step.move_position, step.boomerang_coord}) {
        if (list.starts_with("play_")) continue;
        for (const DataPos cell : ParseBlockPosition(list)) {
            if (!level.TileOn(cell)) return CellName(cell) + " is off the board";
        }
    }
    // The effect of an item is not rehearsed, so a step that is fine in itself still costs the
    // later swaps their certainty.
    if (step.item_index > 0) rehearsal.LoseTrack();
    if (step.item_index > 0 || !step.is_action) return std::nullopt;

    const std::vector<DataPos> cells = ParseBlockPosition(step.move_position);
    if (cells.size() != 2) return "a swap takes two cells";
    const std::optional<std::string_view> reason = rehearsal.Swap(cells[0], cells[1]);
    if (!reason) return std::nullopt;
    return fmt::format("the swap may fail: {}", *reason);
}

}  // namespace

// One rehearsal serves the whole tutorial, as each swap meets the board that the one before it
// left. The first fault ends the check.
void CheckTutorial(CheckedLevel& level, const std::vector<TutorialInfo_Json>& steps) {
    Rehearsal rehearsal(level);
    for (const TutorialInfo_Json& step : steps) {
        if (const std::optional<std::string> fault = FaultOfStep(level, step, rehearsal)) {
            return level.Refuse("tutorial step {}: {}", step.order, *fault);
        }
    }
}

}  // namespace frelbix
