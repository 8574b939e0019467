// One hint and its display: an outline round the cells that the match will take, and a nudge of the block to move.
#pragma once

#include "board/block_list.h"
#include "board/data_pos.h"
#include "core/hexa_object_define.h"
#include "engine/tween.h"

namespace frelbix {

class HintList {
public:
    // The blocks of the match, or the two blocks of a wild or special pair.
    BlockList hintAbleList;
    Ref<HexaObject> moveBlock;
    Ref<HexaObject> targetBlock;
    PositionType swipeDirection = PositionType::LeftTop;  // from moveBlock to targetBlock
    ColorType color = ColorType::None;                    // of the match; None for a pair

    // A forced hint also blocks the board, and lifts its own blocks and tiles in front of the blocker.
    void ShowHintMotion(bool isForce);
    void StopHintMotion();
    bool IsShown() const { return tr1.IsAlive(); }

    // The block that is nudged, and the one whose place it takes.
    Ref<HexaObject> Mover() const;
    Ref<HexaObject> Partner() const { return Mover() == moveBlock ? targetBlock : moveBlock; }
    // False once a bunny or a bubble has spoilt the move.
    bool IsStillPlayable() const;

private:
    bool IsPair() const { return color == ColorType::None; }
    void OutlineShape();

    Tween tr1;  // the nudge
};

}  // namespace frelbix
