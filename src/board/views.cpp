/*
 * Guards SetActive, which needs a real node, against a null view.
 */
#include "board/views.h"

#include "engine/node_state.h"

namespace frelbix {

void ShowView(Ref<Node> view, bool isShown) {
    if (view) SetActive(*view, isShown);
}

}  // namespace frelbix
