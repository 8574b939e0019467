// The counting bomb. It matches like a block of its colour; each count step burns its fuse down, and the last one
// blasts its cell and the six around it. The game itself never takes a step.
#pragma once

#include "core/hexa_object_define.h"
#include "engine/event_signal.h"
#include "obstacles/obstacle_block.h"

namespace frelbix {

class Animator;

class Bomb_Block : public ObstacleBlock {
public:
    enum class State { None, Step_1, Step_2, Step_3, Step_4, Destroy };

    State currentState = State::None;
    bool addTrigger = true;  // armed: each swap allows one count step
    Ref<Animator> bombAnimation;

    // The count step.
    void AddState();
    // Spares wild blocks; fences protect nothing.
    static void DestroyAroundBlock(Ref<HexaObject> bomb);

protected:
    void OnEnable() override;
    void OnDisable() override { timeLineRx.Cancel(); }
    void OnLateFrame() override;

private:
    Subscription timeLineRx;
    State shownState = State::None;
    ColorType shownColor = ColorType::None;
};

}  // namespace frelbix
