/*
 * Creates the managers' node and the canvas, then builds each subject onto them in order: level
 * flow needs the board's CreateManager, and the popups need level flow's layer.
 */
#include "scenes/game/game_scene.h"

#include "engine/node.h"
#include "engine/scene.h"

namespace frelbix {

void BuildGameScene() {
    const GameStage stage{Node::Create("Managers"), CreateCanvas("Canvas")};
    BuildBoard(stage);
    BuildObstacles(stage);
    BuildMatching(stage);
    BuildDestruction(stage);
    BuildLevelFlow(stage);
    BuildTurn(stage);
    BuildGamePopups(stage);
}

}  // namespace frelbix
