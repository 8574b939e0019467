/*
 * Turns an effect's recipe into a score. Each layer plays one phrase on one instrument, and the
 * layers share a note list, so they sound together unless "at" delays one. Error messages carry
 * the layer's number, counted from 1.
 */
#include "sound/notation.h"
#include "sound/recipe_error.h"
#include "sound/score.h"

namespace frelbix::sound {
namespace {

void AddLayer(const Json& layer, const Orchestra& orchestra, std::vector<Note>& notes) {
    AllowOnly(layer, {"play", "notes", "step", "at", "glide", "gain", "fade", "pan"});
    const double step = Number(layer, "step", 0.08, 0.001, 5);
    const double at = Number(layer, "at", 0, 0, 10);
    const double fade = Number(layer, "fade", 1, 0, 2);
    Note note{.instrument = &orchestra.Find(Text(layer, "play")),
              .glide = Number(layer, "glide", 0, -60, 60),
              .gain = Number(layer, "gain", 1, 0, 10),
              .pan = Number(layer, "pan", 0, -1, 1)};
    for (const Event& event : ParsePhrase(Text(layer, "notes")).events) {
        // With a step of 0.08, "C5 E5:2 r G5" starts its notes at 0, 0.08 and 0.32 seconds after
        // `at`.
        note.start = at + event.start * step;
        note.held = event.length * step;
        for (const std::string& symbol : event.symbols) {
            note.pitch = ParsePitch(symbol);
            notes.push_back(note);
        }
        // This follows the whole event, so notes joined by + are equally loud. A fade of 0.5 gives
        // gains of 1, 0.5 and 0.25; a rest does not count as a turn.
        note.gain *= fade;
    }
}

}  // namespace

Score ScoreEffect(const Json& recipe, const Orchestra& orchestra) {
    AllowOnly(recipe, {"layers", "loudness", "reverb", "loop", "voices"});
    Score score;
    // A fraction is cut off, so 2.9 means 2.
    score.voices = static_cast<int>(Number(recipe, "voices", 2, 1, 8));
    score.mastering = {.loudness = Number(recipe, "loudness", -20, -60, -10),
                       .reverb = Number(recipe, "reverb", 0, 0, 1),
                       .loopSeconds = Number(recipe, "loop", 0, 0, 10)};
    int number = 1;
    for (const Json& layer : recipe.at("layers")) {
        Within(fmt::format("layer {}", number++), [&] { AddLayer(layer, orchestra, score.notes); });
    }
    return score;
}

}  // namespace frelbix::sound
