// A block's template may lack any view but the resting one; these leave a missing view out.
#pragma once

#include "engine/draw/sprite.h"

namespace frelbix {

class Node;

void ShowView(Ref<Node> view, bool isShown);

inline void SetViewPicture(Ref<Sprite> view, Picture picture) {
    if (view) view->picture = picture;
}

}  // namespace frelbix
