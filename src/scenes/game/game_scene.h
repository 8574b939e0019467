// The game scene, put together subject by subject. Each function adds its managers, views and pool templates.
#pragma once

#include "engine/ref.h"

namespace frelbix {

class Node;

struct GameStage {
    Ref<Node> managers;  // carries the scene's managers
    Ref<Node> canvas;    // at depth 0; each widget layer takes its depth from depths.h
};

void BuildGameScene();

void BuildBoard(const GameStage& stage);
void BuildObstacles(const GameStage& stage);
void BuildMatching(const GameStage& stage);
void BuildDestruction(const GameStage& stage);
void BuildLevelFlow(const GameStage& stage);
void BuildTurn(const GameStage& stage);
void BuildGamePopups(const GameStage& stage);

}  // namespace frelbix
