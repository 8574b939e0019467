// Encodes clips as 16-bit stereo WAV files.
#pragma once

#include <cstddef>
#include <string>

#include "sound/clip.h"

namespace frelbix::sound {

constexpr std::size_t kWavHeaderBytes = 44;

std::string EncodeWav(const Clip& clip);

}  // namespace frelbix::sound
