// All sound goes through here, so that the player's music and effect switches hold.
#pragma once

#include <string_view>

#include "core/sound_common.h"

namespace frelbix {

class AudioManager {
public:
    // With `ignoreAlreadyPlaying`, a sound that is playing is not started again.
    static void PlayBGM(std::string_view audioID, bool ignoreAlreadyPlaying = false);
    static void PlayEffect(std::string_view audioID, bool ignoreAlreadyPlaying = false);

    // These work whatever the switches say: a loop may have begun before they were turned off.
    static void StopEffect(std::string_view audioID);
    static void StopAll();
};

}  // namespace frelbix
