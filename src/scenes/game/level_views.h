// The pieces that BuildLevelFlow puts together. Each wires its views to managers that are already in the scene.
#pragma once

#include "engine/ref.h"
#include "platform/geometry.h"

namespace frelbix {

class Node;

// Goals, score and star bar, and the coin counter that shows over the shops.
void BuildTopBar(Ref<Node> canvas);
// The level-clear banner, the finale's banner and the cannon.
void BuildEndingViews(Ref<Node> canvas);
// Only with the development switch on; and the way back to the editor, only in a test play.
void BuildDeveloperPanel(Ref<Node> canvas);

// An effect among widgets, which are measured in canvas units.
Ref<Node> AddCanvasEffect(Ref<Node> parent, std::string_view effect, Vec2 at = Vec2(0));

}  // namespace frelbix
