#pragma once

#include "scenes/game/game_scene.h"

namespace frelbix {

// TutorialManager with its shades and its speech window. The arrows and the finger are effects.
void BuildTutorialOverlay(const GameStage& stage);

}  // namespace frelbix
