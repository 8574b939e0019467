/*
 * Counts a pool's spawned nodes by their exact name, so a longer name that begins alike is left
 * out.
 */
#include "obstacle_fixture.h"

#include <algorithm>

#include "engine/node.h"

namespace frelbix {

int ObstacleTest::CountOut(const Pool& pool, std::string_view effect) {
    return static_cast<int>(
        std::ranges::count_if(pool.Spawned(), [&](Ref<Node> node) { return node->name == effect; }));
}

}  // namespace frelbix
