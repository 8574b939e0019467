// The possible-move check, asked at the end of every turn and by the shuffle.
#pragma once

namespace frelbix {

class SwapAbleManager {
public:
    // Whether some swap would do something. Changes nothing.
    static bool CheckRemoveAble();
};

}  // namespace frelbix
