// A block's template may lack any view but the resting one; these leave a missing view out.
#pragma once

#include "engine/draw/sprite.h"
#include "engine/node.h"

namespace frelbix {

inline void ShowView(Ref<Node> view, bool isShown) {
    if (view) view->SetActive(isShown);
}

inline void SetViewPicture(Ref<Sprite> view, Picture picture) {
    if (view) view->picture = picture;
}

}  // namespace frelbix
