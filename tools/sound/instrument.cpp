/*
 * Turns the JSON of the instruments into a lookup by name. The constructor parses all of them at
 * once, so a mistake in an instrument that no sound plays is still an error. Notes hold pointers
 * to what `Find` returns, so the orchestra must outlive them.
 */
#include "sound/instrument.h"

#include "sound/recipe_error.h"

namespace frelbix::sound {
namespace {

Wobble ParseWobble(const Json& recipe, const std::string& key) {
    // The check has to come first, because `[]` on a const JSON object needs the key to exist.
    // Without the key, rate and depth stay zero.
    if (!recipe.contains(key)) return {};
    return {recipe[key].at(0).get<double>(), recipe[key].at(1).get<double>()};
}

Instrument ParseInstrument(const Json& recipe) {
    AllowOnly(recipe, {"partials", "noise", "resonance", "attack", "decay", "sustain", "release", "bend", "bendTime",
                       "vibrato", "tremolo"});
    Instrument instrument;
    // A row is ratio, gain and an optional damping: [2, 0.5] is a partial at twice the note's
    // frequency and half the gain, undamped.
    for (const Json& row : recipe.value("partials", Json::array())) {
        const double damping = row.size() > 2 ? row[2].get<double>() : 0;
        instrument.partials.push_back({row.at(0).get<double>(), row.at(1).get<double>(), damping});
    }
    instrument.noise = Number(recipe, "noise", 0, 0, 10);
    instrument.resonance = Number(recipe, "resonance", 1, 0.5, 50);
    // Neither edge of a note may be instant: that is what a click is.
    instrument.attack = Number(recipe, "attack", 0.003, 0.001, 5);
    instrument.release = Number(recipe, "release", 0.05, 0.005, 5);
    instrument.decay = Number(recipe, "decay", 0.2, 0.001, 10);
    instrument.sustain = Number(recipe, "sustain", 0, 0, 1);
    instrument.bend = Number(recipe, "bend", 0, -48, 48);
    instrument.bendTime = Number(recipe, "bendTime", 0.02, 0.001, 5);
    instrument.vibrato = ParseWobble(recipe, "vibrato");
    instrument.tremolo = ParseWobble(recipe, "tremolo");
    return instrument;
}

}  // namespace

Orchestra::Orchestra(const Json& recipes) {
    for (const auto& entry : recipes.items()) {
        // The name leads the message, so a bad decay in "bell" reads "bell: decay: ...".
        instruments[entry.key()] = Within(entry.key(), [&] { return ParseInstrument(entry.value()); });
    }
}

const Instrument& Orchestra::Find(const std::string& name) const {
    const auto found = instruments.find(name);
    if (found == instruments.end()) throw RecipeError("unknown instrument '{}'", name);
    return found->second;
}

}  // namespace frelbix::sound
