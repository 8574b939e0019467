// What every block template is made of. An obstacle's template starts from this and adds its own views and component.
#pragma once

#include "board/hexa_object.h"

namespace frelbix {

// Gives `root` the attributes, mover, pick shape and HexaObject, with all its views wired. The resting, landing and
// ready views show `picture`; IdleObj carries its Sprite itself.
Ref<HexaObject> BuildBlockTemplate(Ref<Node> root, Picture picture = {});

// A new child that shows the effect once it is switched on.
Ref<Node> AddHiddenView(std::string_view effect, Ref<Node> block);

// "Normal_Block" and "Special_Block".
void RegisterBlockTemplates();

}  // namespace frelbix
