// Swaps two blocks, takes a swap back, and keeps the level's move counter. The registry changes at once; the views
// follow, and the phase that is set when they arrive hands the turn to the match engine.
#pragma once

#include <vector>

#include "board/data_pos.h"
#include "board/object_utils.h"
#include "core/singleton.h"
#include "engine/tween.h"

namespace frelbix {

class HexaObject;
class Text;

class MoveManager : public Singleton<MoveManager> {
public:
    enum class BlockMovePositionType { Swap, Revert, Move, Drop, RainBowSwap, SpecialSwap, SapSwap };

    // The swap.
    ObjectUtils::PositionType swipeDirection = ObjectUtils::PositionType::Top;
    BlockMovePositionType blockMovePositionType = BlockMovePositionType::Move;
    // Where the two blocks of the last swap came from; (-1, -1) once it is forgotten.
    DataPos lastConvertSrcPos{0, 0};
    DataPos lastConvertDstPos{0, 0};

    // Top for two cells that are not neighbours.
    static ObjectUtils::PositionType GetSwipeDirection(DataPos from, DataPos to);
    // A fence between the two refuses the swap and opens the input again.
    void SwapBlock(Ref<HexaObject> first, Ref<HexaObject> second);
    void RevertSwapBlock();
    void RevertSwapBlock_Reset();

    // The counter. The warning view stands in for the normal one over the last five moves.
    int moveCount = 0;
    Ref<Node> MoveObj;
    Ref<Node> MoveObj_5LEft;
    Ref<Text> MoveCountText;
    Ref<Text> MoveCountText_5Left;
    Tween tr1;  // the warning view's blink

    void InitMoveCount();
    // Spends one move.
    void MoveCount();
    // Spends that many at once, as that many calls of the above would, without a step for each.
    void SpendMoves(int count);
    void StopWarningBlink();
    // These count the moves up one by one and hand the turn back to the player.
    void AddMoveCount(int count);
    void Add3MoveCount();
    // The continue that a player buys after running out of moves.
    void Add5MoveCount();

private:
    // A refused block leans towards the fence and comes back to where the refusal found it.
    struct Nudge {
        Ref<Node> view;
        Vec3 rest;
        Tween motion;
    };
    std::vector<Nudge> nudges;  // those under way

    void CheckNoSwap(Ref<HexaObject> block);

    Routine AddMoveShow(int count);
    void ShowCount(int count);
    void ShowWarning();
};

using BlockMovePositionType = MoveManager::BlockMovePositionType;

}  // namespace frelbix
