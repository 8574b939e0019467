// A score is a recipe with every note worked out: all that is needed to record a sound and to list it for the game.
#pragma once

#include <vector>

#include "sound/fields.h"
#include "sound/instrument.h"
#include "sound/mastering.h"
#include "sound/synth.h"

namespace frelbix::sound {

// Its notes point into the orchestra that it was made with.
struct Score {
    std::vector<Note> notes;
    Mastering mastering;
    bool music = false;
    int voices = 1;
};

// An effect is a few layers of notes, timed in seconds.
Score ScoreEffect(const Json& recipe, const Orchestra& orchestra);

// A tune is themes (chords and a melody), parts that play them, and a form that says who plays what when.
Score ScoreTune(const Json& recipe, const Orchestra& orchestra);

inline Clip Record(const Score& score) {
    return Master(Perform(score.notes), score.mastering);
}

}  // namespace frelbix::sound
