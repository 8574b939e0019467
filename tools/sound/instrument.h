// What an instrument is made of. Times are in seconds and pitch changes in semitones.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "sound/fields.h"

namespace frelbix::sound {

struct Partial {
    double ratio = 1;  // to the note's frequency
    double gain = 1;
    double damping = 0;  // per second, on top of the envelope: struck things lose their overtones first
};

struct Wobble {
    double rate = 0;  // in hertz
    double depth = 0;
};

struct Instrument {
    std::vector<Partial> partials;
    double noise = 0;  // the gain of a band of noise centred on the note
    double resonance = 1;
    double attack = 0;
    double decay = 0;  // the time constant of the fall towards `sustain`
    double sustain = 0;
    double release = 0;
    double bend = 0;  // how far off its pitch a note starts
    double bendTime = 0;
    Wobble vibrato;
    Wobble tremolo;
};

class Orchestra {
public:
    explicit Orchestra(const Json& recipes);

    const Instrument& Find(const std::string& name) const;

private:
    std::map<std::string, Instrument> instruments;
};

}  // namespace frelbix::sound
