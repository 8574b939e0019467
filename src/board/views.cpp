#include "board/views.h"

#include "engine/node.h"

namespace frelbix {

void ShowView(Ref<Node> view, bool isShown) {
    if (view) view->SetActive(isShown);
}

}  // namespace frelbix
