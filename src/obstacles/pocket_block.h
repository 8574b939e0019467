// The pocket balls of a board come up one number at a time. Until its number comes up a ball is colourless and
// stands fast; from then on it plays like a block of its colour, and clearing it brings up the next number.
#pragma once

#include "core/hexa_object_define.h"
#include "obstacles/obstacle_block.h"

namespace frelbix {

class Text;

class Pocket_Block : public ObstacleBlock {
public:
    int pocketballIndex = 0;               // the number that it shows
    bool isActive = false;                 // its number has come up
    bool isDelete = false;                 // it has been counted
    ColorType nowColor = ColorType::None;  // the colour that it takes when it comes up

    Ref<Node> IdleEffect;  // shown on an active ball that was freed from slime
    Ref<Text> indexText;

    // Sets a spawned ball up as one that waits, whatever the pooled object was before.
    void SetUp();
    // Draws the ball and sets its flags for its state.
    void SetActive();
    // The level's colour roll.
    void SetColor(ColorType color);
    // Scores and counts a cleared ball, before its block goes back to the pool.
    void DeleteEffectPocketBall();

private:
    void ShowWaitingNumber();
    void Lock();
    void Unlock(ColorType color);
    void PlayActivation();
};

}  // namespace frelbix
