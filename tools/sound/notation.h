// The note notation that effects and tunes share: "C5 E5:2 r | C4+E4+G4:4". Time is counted in steps, and a pitch
// is a number of semitones, with middle C (C4) at 60.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace frelbix::sound {

// One word that is not a rest. Its symbols stay as text, because a chord degree has no pitch until it meets a chord.
struct Event {
    double start = 0;
    double length = 1;
    std::vector<std::string> symbols;
};

struct Phrase {
    std::vector<Event> events;
    double length = 0;
};

struct Chord {
    int root = 0;  // semitones above C
    int third = 4;
    int fifth = 7;
    int seventh = 12;  // a plain triad doubles its root

    // The pitch of "1", "3", "5" or "7" in the octave from `lowest` up; each trailing ' adds an octave. Folding
    // every chord into one octave picks the inversions that move least.
    int Tone(std::string_view degree, int lowest) const;
};

// With `stepsPerBar` given, every bar must be exactly that long: one slip would shift the rest of the tune.
Phrase ParsePhrase(const std::string& text, double stepsPerBar = 0);
int ParsePitch(std::string_view name);
Chord ParseChord(std::string_view name);

}  // namespace frelbix::sound
