// A counter of the bombs that are still to be collected. No level uses it.
#pragma once

#include "core/singleton.h"

namespace frelbix {

class Text;

class ModeManager : public Singleton<ModeManager> {
public:
    Ref<Text> CollectCountText;
    int currentCollectItemCount = 0;

    void Init();
    void AddCollect(int itemCount);
};

}  // namespace frelbix
