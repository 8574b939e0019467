// Lets one block fall, leg by leg. The block is filed at the end of a leg as soon as it sets off, so that everyone
// else already sees it there; the picture follows in the fixed step, and the cell is reported when the block lands.
#pragma once

#include "board/data_pos.h"
#include "engine/component.h"
#include "platform/geometry.h"

namespace frelbix {

class HexaObjectAttribute;

class HexaObjectMoveController final : public Component {
public:
    enum class State { None, WaitForMove, Moving, MovingEnd };

    State currentStateType = State::None;
    bool move = false;  // a fall is under way
    float velocity = 0;
    Vec2 TargetPos{0};
    bool isDiagonol = false;
    bool isFirst = false;  // a refill block that has yet to start, at its drop point's speed
    bool isWarp = false;   // coming out of a warp

    bool IsInMotion() const { return currentStateType != State::None; }
    // Set the state through this, since a fall wakes the fixed step.
    void SetStateType(State state);
    // Forgets any fall, for a block that starts a new life.
    void Reset();

    // Sets off straight down, or else along a free diagonal; does nothing when there is no way.
    void FindRoute();
    // Brings a new block, already filed at `cell`, down into it.
    void SetTargetSlot(DataPos cell);
    // Takes the block to the warp exit `cell`.
    void AddMovePosition(DataPos cell, bool throughWarp);

    // Whether all the cells below are taken, fences or not.
    bool IsFinishMoving() const;
    // Whether a block that is falling down the cell's own column is going to fill it.
    static bool CheckLeftMove(DataPos cell);

protected:
    void OnCreate() override;
    void OnFixedStep() override { RunDrop(); }

private:
    void RunDrop();
    void StartLeg(DataPos to, bool diagonal);
    void ChangeGlobalData(DataPos to);
    void BeginFall();
    void Advance();
    void Arrive();
    void Land();

    Ref<HexaObjectAttribute> hexaObjectAttribute;
};

}  // namespace frelbix
