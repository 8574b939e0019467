#pragma once

#include "core/singleton.h"

namespace frelbix {

// The pace of a turn, in seconds. Falling has its own values in GameGlobalData.
class PublishSetting : public Singleton<PublishSetting> {
public:
    float deleteSpeed = 0.1f;  // the pause at the end of a destroy pass
    float swapSpeed = 0.17f;   // a swap, or its revert
    float dropSpeed = 12;      // a plain move of one block
};

}  // namespace frelbix
