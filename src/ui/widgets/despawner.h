#pragma once

#include <string>

#include "engine/component.h"

namespace frelbix {

// Gives its object back to a pool some time after each spawn.
class Despawner : public Component {
public:
    // No object stays out longer than this; one that was meant to is reported.
    static constexpr float SAFETY_QUIT_TIME = 10;

    Despawner(std::string poolName, float lifeTime) : poolName(std::move(poolName)), lifeTime(lifeTime) {}

    std::string poolName;
    float lifeTime;  // 0 keeps the object out

    void Despawn();

protected:
    void OnEnable() override;

private:
    Routine Live();
};

}  // namespace frelbix
