/*
 * Carries out one check of the board: it takes the changed cells, searches a fresh snapshot, fills
 * matchList, marks and scores the blocks and passes them to the destroy pass. The swap and drop
 * checks share these steps but part when nothing is found: a swap is taken back, while a drop ends
 * the cascade. Marks and points come before HandOver, which sets off the clearing.
 */
#include <algorithm>

#include "board/create_manager.h"
#include "board/hexa_object.h"
#include "core/audio_manager.h"
#include "core/sound_common.h"
#include "destruction/destroy_manager.h"
#include "level/score_manager.h"
#include "match/match_manager.h"
#include "match/match_search.h"
#include "turn/hint_manager.h"
#include "turn/move_manager.h"

namespace frelbix {
namespace {

constexpr int kPlainMatchPoints = 60;

Hex::Cells TakeCells(std::vector<DataPos>& positions) {
    Hex::Cells cells;
    // The list is emptied before the search, so cells added later wait for the next check.
    // Positions off the board are dropped because CellAt has no range test of its own.
    for (const DataPos pos : std::exchange(positions, {})) {
        if (pos.IsInRange()) cells.push_back(Hex::CellAt(pos));
    }
    return cells;
}

// A rocket that the player makes points along the swipe, wherever its line lay.
std::optional<BlockType> RocketOfLastSwap() {
    const MoveManager& moves = *MoveManager::Instance();
    // No value lets each four make the rocket of its own axis.
    if (moves.blockMovePositionType == BlockMovePositionType::Drop) return std::nullopt;
    const int side = SideOf(moves.swipeDirection);
    return side < 0 ? BlockType::Fly : RocketAlong(Hex::kSides[side]);
}

SpecialMatchList SpecialsOf(const BoardSnapshot& board, const Matches& matches) {
    SpecialMatchList specials;
    for (const auto& [makes, cells] : matches.shapes) {
        // The new block belongs to the shape's first cell and takes the colour found there, except
        // that a Rainbow has none.
        const DataPos pos = Hex::PosOf(cells.front());
        const ColorType color = makes == BlockType::Rainbow ? ColorType::None : board[cells.front()].color;
        specials.push_back({pos.x, pos.y, makes, color, board.BlocksAt(cells)});
    }
    return specials;
}

void MarkPoints(const BlockList& blocks, bool isPoint) {
    for (const Ref<HexaObject>& block : blocks) block->Attr().isPoint = isPoint;
}

// Special blocks bring their own points, both when they are made and when they fire.
bool EarnsPlainPoints(const BlockList& cleared, const SpecialMatchList& specials) {
    const auto isSpecial = [](Ref<HexaObject> block) { return block->Attr().isSpecialBlock; };
    return specials.empty() && std::ranges::none_of(cleared, isSpecial);
}

void AwardPlainPoints(Ref<HexaObject> shownAt) {
    ScoreManager::Instance()->AddScore(kPlainMatchPoints, shownAt, false);
}

}  // namespace

void MatchManager::CheckMatchBySwap() {
    SetPhase(EventType::CheckMatch_Start);
    const BoardSnapshot board;
    const Matches matches = FindSwapMatches(board, TakeCells(changedPositionList), RocketOfLastSwap());
    *matchList = board.BlocksAt(matches.cleared);
    if (matchList->empty()) {
        MatchMiss();
        return;
    }

    MarkPoints(board.BlocksAt(matches.lineCells), true);
    HintManager::Instance()->ResetHintList();
    // This comes after the miss test, so a swap that matches nothing costs no move.
    MoveManager::Instance()->MoveCount();
    const SpecialMatchList specials = SpecialsOf(board, matches);
    if (EarnsPlainPoints(*matchList, specials)) {
        // Each changed cell that was cleared earns 60 points, so a swap that matches at both ends
        // earns 120.
        for (const Ref<HexaObject>& block : board.BlocksAt(matches.scoringCells)) AwardPlainPoints(block);
    }
    HandOver(specials, true);
}

void MatchManager::CheckMatchByDrop() {
    SetPhase(EventType::CheckMatch_Start);
    const BoardSnapshot board;
    const Matches matches = FindDropMatches(board, TakeCells(changedPositionList));
    *matchList = board.BlocksAt(matches.cleared);
    if (matchList->empty()) {
        SetPhase(EventType::CheckMatch_End);
        return;
    }

    HintManager::Instance()->ResetHintList();
    const SpecialMatchList specials = SpecialsOf(board, matches);
    // When a special block is made, only the blocks in line cells are set to true and the others
    // keep their mark; otherwise every cleared block is set to false.
    MarkPoints(specials.empty() ? *matchList : board.BlocksAt(matches.lineCells), !specials.empty());
    // Once for the whole check, however many lines there are.
    if (EarnsPlainPoints(*matchList, specials)) AwardPlainPoints(matchList->at(1));
    HandOver(specials, true);
}

void MatchManager::AllMatchCheck() {
    // Cells already waiting stay in the list. A repeat does no harm: cleared cells are kept once,
    // and of two equal shapes that overlap the earlier is dropped.
    for (const Ref<HexaObject>& block : BoardBlocksByColumn()) {
        if (block->Attr().isRemoveAble) AddChangedPosition(block->Cell());
    }
    CheckMatchByDrop();
}

void MatchManager::MatchMiss() {
    AudioManager::PlayEffect(SoundCommon::MISS_MATCH);
    SetPhase(EventType::MatchMiss_Start);
    MoveManager::Instance()->RevertSwapBlock();
}

void MatchManager::AllBlockRemve() {
    HintManager::Instance()->ResetHintList();
    *matchList = BoardBlocksByColumn();
    HandOver({}, false);
}

void MatchManager::HandOver(const SpecialMatchList& specials, bool isAround) {
    // The flag is true only for the length of the call, so it is for code that the destroy pass
    // reaches before returning.
    allMatched = true;
    DestroyManager::Instance()->DestoryBlocks_re(*matchList, specials, isAround);
    allMatched = false;
}

}  // namespace frelbix
