/*
 * Arranges a tune from its recipe into a flat list of timed notes. The constructor of `Arranger`
 * parses the themes and parts, and `AddSection` is then called once for each entry of the form, in
 * playing order. Each section lays its parts over one theme and moves `sectionStart` on, so the
 * order of calls sets the timing. Positions are counted in steps until `AddEvent` turns them into
 * seconds.
 */
#include <cmath>
#include <map>
#include <optional>
#include <random>
#include <sstream>

#include "sound/notation.h"
#include "sound/recipe_error.h"
#include "sound/score.h"

namespace frelbix::sound {
namespace {

struct Theme {
    std::map<double, Chord> chords;  // by the step on which each begins
    Phrase melody;

    // `upper_bound` finds the first chord after `step`, so the one before it is sounding. With
    // chords at 0 and 8, step 7.5 gets the first and step 8 the second. There must be a chord at
    // 0, which `ParseTheme` checks, or `std::prev` would have nothing to step back to.
    const Chord& ChordAt(double step) const { return std::prev(chords.upper_bound(step))->second; }
};

struct Part {
    Note voice;                     // the instrument, gain and pan of its notes
    std::optional<Phrase> pattern;  // repeated under the theme; a part without one plays the melody
    int lowest = 0;
    double transpose = 0;
};

Theme ParseTheme(const Json& recipe, double stepsPerBar) {
    AllowOnly(recipe, {"chords", "melody"});
    Theme theme;
    theme.melody = Within("melody", [&] { return ParsePhrase(Text(recipe, "melody"), stepsPerBar); });
    // Chords are timed in bars, so the usual one chord to a bar needs no length.
    const Phrase chords = Within("chords", [&] { return ParsePhrase(Text(recipe, "chords"), 1); });
    // With 8 steps to a bar, "C | Am | F:0.5 G:0.5" gives chords at 0, 8, 16 and 20. A rest leaves
    // no entry, so the chord before it carries on.
    for (const Event& event : chords.events) theme.chords[event.start * stepsPerBar] = ParseChord(event.symbols.at(0));
    if (!theme.chords.contains(0)) throw RecipeError("the chords begin with a rest");
    // Both sides count bars and are rounded, so that tiny errors in summed lengths do not matter.
    if (std::lround(chords.length) != std::lround(theme.melody.length / stepsPerBar)) {
        throw RecipeError("{} bars of chords under {} of melody", chords.length, theme.melody.length / stepsPerBar);
    }
    return theme;
}

Part ParsePart(const Json& recipe, double stepsPerBar, const Orchestra& orchestra) {
    AllowOnly(recipe, {"play", "pattern", "lowest", "transpose", "gain", "pan"});
    Part part;
    part.voice = {.instrument = &orchestra.Find(Text(recipe, "play")),
                  .gain = Number(recipe, "gain", 1, 0, 10),
                  .pan = Number(recipe, "pan", 0, -1, 1)};
    if (recipe.contains("pattern")) part.pattern = ParsePhrase(Text(recipe, "pattern"), stepsPerBar);
    // G3 is 55, so by default chord degrees without a ' fall from 55 to 66, before `transpose` is
    // added.
    part.lowest = ParsePitch(recipe.value("lowest", "G3"));
    part.transpose = Number(recipe, "transpose", 0, -36, 36);
    return part;
}

class Arranger {
public:
    // At a tempo of 100 a beat lasts 0.6 seconds and a step 0.3. Swing is a fraction of a step.
    Arranger(const Json& recipe, const Orchestra& orchestra)
        : stepSeconds(30 / Number(recipe, "tempo", 100, 30, 300)), swing(Number(recipe, "swing", 0, 0, 0.5)) {
        const double stepsPerBar = Number(recipe, "stepsPerBar", 8, 1, 32);
        for (const auto& entry : recipe.at("themes").items()) {
            Within("theme " + entry.key(), [&] { themes[entry.key()] = ParseTheme(entry.value(), stepsPerBar); });
        }
        for (const auto& entry : recipe.at("parts").items()) {
            Within("part " + entry.key(),
                   [&] { parts[entry.key()] = ParsePart(entry.value(), stepsPerBar, orchestra); });
        }
    }

    // A section is a theme's name followed by the names of the parts that play it.
    void AddSection(const std::string& section) {
        std::istringstream words(section);
        std::string name;
        words >> name;
        if (!themes.contains(name)) throw RecipeError("unknown theme '{}'", name);
        const Theme& theme = themes.at(name);
        while (words >> name) {
            if (!parts.contains(name)) throw RecipeError("unknown part '{}'", name);
            AddPart(parts.at(name), theme);
        }
        // Moved on only after the last part, so that all parts of a section start together. A
        // section that names no parts is a silence as long as its theme.
        sectionStart += theme.melody.length;
    }

    const std::vector<Note>& Notes() const { return notes; }
    double Seconds() const { return sectionStart * stepSeconds; }

private:
    void AddPart(const Part& part, const Theme& theme) {
        const Phrase& phrase = part.pattern ? *part.pattern : theme.melody;
        // A pattern of 8 steps under a theme of 12 starts at 0 and at 8, and its second pass loses
        // the events from step 12 on. An event that begins before the cut keeps its full length.
        // The loop ends because `ParsePhrase` never returns a phrase of zero length.
        for (double repeatStart = 0; repeatStart < theme.melody.length; repeatStart += phrase.length) {
            for (const Event& event : phrase.events) {
                const double step = repeatStart + event.start;
                if (step < theme.melody.length) AddEvent(part, event, step, theme.ChordAt(step));
            }
        }
    }

    void AddEvent(const Part& part, const Event& event, double step, const Chord& chord) {
        // Off-beats are the odd whole steps, counted from the start of the theme. A note at step
        // 1.5 is neither delayed nor softened.
        const bool offBeat = std::fmod(step, 2) == 1;
        Note note = part.voice;
        // At 0.3 seconds a step and a swing of 0.2, step 3 of the first section sounds at 0.96
        // seconds instead of 0.9.
        note.start = (sectionStart + step + (offBeat ? swing : 0)) * stepSeconds;
        note.held = 0.9 * event.length * stepSeconds;
        // Lighter off-beats and a slightly uneven touch keep the playing from sounding mechanical.
        note.gain *= (offBeat ? 0.8 : 1) * (0.88 + 0.012 * static_cast<double>(touch() % 11));
        for (const std::string& symbol : event.symbols) {
            // Note names begin with a letter, so a leading digit marks a degree of the chord.
            // `transpose` applies to both kinds.
            const bool isDegree = symbol[0] >= '0' && symbol[0] <= '9';
            note.pitch = part.transpose + (isDegree ? chord.Tone(symbol, part.lowest) : ParsePitch(symbol));
            notes.push_back(note);
            note.start += 0.008;  // chords are strummed
        }
    }

    double stepSeconds;  // a step is half a beat
    double swing;
    std::map<std::string, Theme> themes;
    std::map<std::string, Part> parts;
    // Default seeding gives the same numbers on every run, so a recipe always yields the same
    // notes. One number is drawn per event, so adding an event changes the touch of those arranged
    // after it.
    std::mt19937 touch;
    double sectionStart = 0;
    std::vector<Note> notes;
};

}  // namespace

Score ScoreTune(const Json& recipe, const Orchestra& orchestra) {
    AllowOnly(recipe, {"tempo", "stepsPerBar", "swing", "loop", "loudness", "reverb", "themes", "parts", "form"});
    Arranger arranger(recipe, orchestra);
    int number = 1;
    for (const Json& section : recipe.at("form")) {
        Within(fmt::format("section {}", number++), [&] { arranger.AddSection(section.get<std::string>()); });
    }
    // The loop lasts exactly as long as the sections, without the ringing of the last notes, which
    // mastering wraps round to the beginning. `voices` keeps its default of 1.
    return {.notes = arranger.Notes(),
            .mastering = {.loudness = Number(recipe, "loudness", -23, -60, -10),
                          .reverb = Number(recipe, "reverb", 0.15, 0, 1),
                          .loopSeconds = recipe.value("loop", false) ? arranger.Seconds() : 0},
            .music = true};
}

}  // namespace frelbix::sound
