// One flying piece of a reward: it appears near its start, drifts a little, then flies to its counter.
#pragma once

#include "engine/component.h"
#include "engine/tween.h"
#include "platform/picture.h"

namespace frelbix {

class Sprite;

class Goods : public Component {
public:
    enum class Type {
        NONE = -1,
        HEART,
        COIN,
        MEDAL,
        MOVE_3,
        UFO,
        TURTLE,
        PUNCH_GUN,
        SAND_SHOVEL,
        CROSS_DART,
        NET_GUN,
        SCISSORS,
    };

    // World positions and seconds.
    struct Flight {
        Vec2 from;
        Vec2 to;
        float timeAround;
        float timeToTarget;
    };

    float aroundRadius = 30;  // in the piece's own units

    void ShowEarnEffect(Picture picture, const Flight& flight, Callback onArrive);
    // The same with the template's own picture.
    void Fly(float radius, const Flight& flight, Callback onArrive);
    // Arrives at once.
    void Cancel();
    void Despawn();

protected:
    void OnCreate() override;

private:
    void Arrive();

    Ref<Sprite> renderer;
    Tween journey;
    Callback arrival;
};

}  // namespace frelbix
