// What the obstacles and the warp holes are made of. Their moving looks are in assets/effects/obstacle_looks.json.
#pragma once

namespace frelbix {

void RegisterObstacleTemplates();

}  // namespace frelbix
