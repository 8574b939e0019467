// The possible-move check, asked at the end of every turn and by the shuffle.
#pragma once

#include "core/singleton.h"

namespace frelbix {

class SwapAbleManager : public Singleton<SwapAbleManager> {
public:
    // Whether some swap would do something. Changes nothing.
    static bool CheckRemoveAble();
};

}  // namespace frelbix
