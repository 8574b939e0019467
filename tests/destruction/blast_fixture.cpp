/*
 * Builds a board from text, strikes it and records what is left, for the tests of destroy passes.
 * Start writes the level as a drawing, Destroy or SwapIntoCentre sets a pass going, and
 * UntilDestroyed then runs the game up to its end. Emptied cells and the cells of a Shape are both
 * gathered in the order of CellsByRow, so the two lists can be compared directly.
 */
#include "blast_fixture.h"

#include "engine/game_time.h"
#include "engine/node_state.h"
#include "level/score_manager.h"

namespace frelbix {

void BlastTest::Start(const Pieces& pieces, std::string_view settings) {
    Pieces placed = {{{0, 10}, "P"}, {{0, 14}, "P"}, {{0, 16}, "P"}};
    placed.insert(placed.end(), pieces.begin(), pieces.end());

    std::string drawing = std::string(settings) + "\nboard";
    for (const DataPos cell : CellsByRow()) {
        if (cell.VisualColumn() >= kVisualColumns) continue;
        // Touching cells lie one or two half-rows apart, so their remainders by 3 differ: rows 6,
        // 7 and 8 give O, Y and G.
        std::string entry(1, "OYG"[cell.y % 3]);
        for (const auto& [place, words] : placed) {
            // The search goes on after a hit, so the last entry for a cell wins and a test's piece
            // can replace a pink one.
            if (place == cell) entry = words;
        }
        drawing += (cell.x == 0 ? "\n" : " ") + entry;
    }
    StartLevel(drawing);
}

void BlastTest::Destroy(const Cells& cells, bool isAround) {
    BlockList blocks;
    for (const DataPos cell : cells) blocks.push_back(BlockAt(cell));
    DestroyManager::Instance()->DestoryBlocks_re(blocks, {}, isAround);
}

void BlastTest::SwapIntoCentre(EventType swapEnd) {
    Swap(kBelow, kCentre);
    Until(swapEnd);
    // UntilDestroyed starts its clock when it is called, so a frame run here without need would be
    // missing from its seconds.
    if (!IsActive(*DestroyManager::Instance()->BlockBlocker)) Frames();
}

BlastTest::Aftermath BlastTest::UntilDestroyed(const Callback& look) {
    Aftermath aftermath;
    const double start = Time::Now();
    Until(EventType::Destroy_End, [&] {
        // The score is the level's total so far, not the gain of this pass, and cells that were
        // empty from the start are listed as well.
        aftermath = {Time::Now() - start, {}, ScoreManager::Instance()->currentScore};
        for (const DataPos cell : CellsByRow()) {
            if (TileAt(cell) && !BlockAt(cell)) aftermath.emptied.push_back(cell);
        }
        look();
    });
    return aftermath;
}

BlastTest::Cells BlastTest::CellsOf(const Shape& shape) {
    Cells cells;
    for (const DataPos cell : CellsByRow()) {
        const int columns = cell.VisualColumn() - kCentre.VisualColumn();
        if (cell.VisualColumn() < kVisualColumns && shape(columns, cell.y - kCentre.y)) cells.push_back(cell);
    }
    return cells;
}

void BlastTest::FenceEverything() {
    for (const Ref<TileObject>& tile : BoardTilesByRow()) {
        for (int side = 0; side < kSideCount; ++side) tile->SetFence(side, TileObject::kBreakableFence);
    }
}

void BlastTest::ExpectOpenedWithin(const Cells& area) {
    for (const Ref<TileObject>& tile : BoardTilesByRow()) {
        for (int side = 0; side < kSideCount; ++side) {
            const DataPos neighbour = tile->Cell().Step(kSideDirections[side]);
            // A fence on the rim has no tile behind it, so neither expectation applies to it.
            if (!TileAt(neighbour)) continue;
            const bool isWithin = Contains(area, tile->Cell()) && Contains(area, neighbour);
            EXPECT_EQ(tile->isFence[side], !isWithin) << testing::PrintToString(tile->Cell()) << " side " << side;
        }
    }
}

}  // namespace frelbix
