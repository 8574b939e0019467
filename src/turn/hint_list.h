// One hint and its display: an outline round the cells that the match will take, and a nudge of the block to move.
#pragma once

#include "board/block_list.h"
#include "board/hexa_object_define.h"
#include "board/object_utils.h"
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

    // A forced hint also shades the board and lifts its blocks and tiles above the shade.
    void ShowHintMotion(bool isForce);
    void StopHintMotion();

private:
    void OutlineShape();
    void Nudge(Ref<HexaObject> block, Vec2 offset);

    Tween tr1;
};

}  // namespace frelbix
