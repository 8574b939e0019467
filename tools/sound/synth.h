// Turns notes into samples. A tone is a sum of sine partials, which cannot alias, plus a band of noise.
#pragma once

#include <vector>

#include "sound/clip.h"
#include "sound/instrument.h"

namespace frelbix::sound {

struct Note {
    const Instrument* instrument = nullptr;
    double start = 0;  // in seconds
    double held = 0;   // seconds until the release begins
    double pitch = 60;
    double glide = 0;  // semitones travelled while the note is held
    double gain = 1;
    double pan = 0;
};

Clip Perform(const std::vector<Note>& notes);

}  // namespace frelbix::sound
