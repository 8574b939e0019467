#include "scenes/game/game_scene.h"
#include "scenes/templates/obstacle_templates.h"

namespace frelbix {

// Obstacles have no manager of their own: the level controller moves them.
void BuildObstacles(const GameStage& /*stage*/) {
    RegisterObstacleTemplates();
}

}  // namespace frelbix
