// The pieces that BuildTurn puts together.
#pragma once

#include "engine/ref.h"

namespace frelbix {

class Node;

class ItemUsePopup;
class UIManager;

void BuildToolBar(Ref<Node> canvas, Ref<UIManager> toolBar);
// It lies over the tool bar and the top bar, and shades the board.
void BuildItemUseBanner(Ref<Node> canvas, Ref<ItemUsePopup> banner);
void BuildItemShopPopup(Ref<Node> root);

}  // namespace frelbix
