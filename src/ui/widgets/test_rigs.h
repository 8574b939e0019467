// Components for a developer's own trial scenes; no scene of the game uses them.
#pragma once

#include <vector>

#include "engine/pool.h"

namespace frelbix {

// Logs a line in every frame in which the held pointer lies on something that can be picked.
class Test : public Component {
protected:
    void OnFrame() override;
};

// Scatters the templates "test100" to "test600" of a pool over the screen, to see what they cost.
class mainTest : public Component {
public:
    explicit mainTest(Ref<Pool> pool) : pool(pool) {}

    // Buttons 1 to 6.
    void button(int number);
    void allRemove();

private:
    Ref<Pool> pool;
    std::vector<Ref<Node>> spawned;
};

}  // namespace frelbix
