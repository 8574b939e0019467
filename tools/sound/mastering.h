// From a dry performance to a finished clip: room, clean edges or a seamless loop, and a set loudness.
#pragma once

#include "sound/clip.h"

namespace frelbix::sound {

// No clip peaks above this, which leaves the game's mixer room to add several together.
constexpr float kPeakCeiling = 0.5f;

struct Mastering {
    double loudness = 0;  // as `Loudness` measures it; the peak ceiling wins over it
    double reverb = 0;
    double loopSeconds = 0;  // zero for a clip that plays once
};

Clip Master(Clip clip, const Mastering& mastering);

}  // namespace frelbix::sound
