#pragma once

#include <string_view>

#include "core/singleton.h"

namespace frelbix {

class PopupManager : public Singleton<PopupManager> {
public:
    // Spawns the popup pool's template of that name under the scene's popup parent.
    Ref<Node> MakePopup(std::string_view popup);
};

}  // namespace frelbix
