#pragma once

#include "engine/component.h"
#include "engine/game_time.h"
#include "engine/node.h"

namespace frelbix {

// Turns its node for as long as it is switched on.
class SimpleSpin : public Component {
public:
    explicit SimpleSpin(float speed = 5) : speed(speed) {}

    float speed;  // degrees a second, counter-clockwise

protected:
    void OnFrame() override { node->rotation = std::fmod(node->rotation + speed * Time::Delta(), 360.0f); }
};

}  // namespace frelbix
