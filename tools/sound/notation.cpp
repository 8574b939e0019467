/*
 * Parses the text notation into phrases, pitches and chords. `ParsePhrase` splits text into bars,
 * bars into words and words into symbols, and works out only the timing. The symbols are left to
 * the caller, who passes them to `ParsePitch`, `ParseChord` or `Chord::Tone`. Both pitch and chord
 * names begin with a letter and an accidental, which `TakeLetter` removes so that the rest can be
 * matched whole.
 */
#include "sound/notation.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>

#include "sound/recipe_error.h"

namespace frelbix::sound {
namespace {

constexpr int kOctave = 12;

struct Quality {
    std::string_view suffix;
    int third, fifth, seventh;
};

constexpr Quality kQualities[] = {
    {"", 4, 7, 12}, {"m", 3, 7, 12}, {"7", 4, 7, 10}, {"m7", 3, 7, 10}, {"maj7", 4, 7, 11}, {"sus", 5, 7, 12},
};

// Takes a letter and its accidental off the front of `text`, and gives the semitones above C.
std::optional<int> TakeLetter(std::string_view& text) {
    // Indexed from A, but counted from the C below, where octave numbers change: A is 9 and C is
    // 0.
    constexpr int kSemitonesFromA[] = {9, 11, 0, 2, 4, 5, 7};
    if (text.empty() || text[0] < 'A' || text[0] > 'G') return std::nullopt;
    const int natural = kSemitonesFromA[text[0] - 'A'];
    text.remove_prefix(1);
    const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
    if (accidental != 0) text.remove_prefix(1);
    // This may leave the range 0 to 11: "Cb" gives -1 and "B#" gives 12. In a pitch that lands in
    // the neighbouring octave, so "Cb4" is 59, and `Tone` folds it away in a chord.
    return natural + accidental;
}

double ParseLength(std::string_view word) {
    const std::size_t colon = word.find(':');
    if (colon == std::string_view::npos) return 1;
    const char* const end = word.data() + word.size();
    double length = 0;
    const bool readWhole = std::from_chars(word.data() + colon + 1, end, length).ptr == end;
    // An empty number, as in "C4:", reads nothing and ends where it began, so it is the zero
    // length that rejects it. Since no length is zero or less, time moves forward with every word.
    if (!readWhole || !std::isfinite(length) || length <= 0) throw RecipeError("bad length in '{}'", word);
    return length;
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) {
        // Blank pieces are dropped, so repeated spaces and a bar line at either end of the text do
        // no harm. They are not counted as bars either.
        if (piece.find_first_not_of(' ') != std::string::npos) pieces.push_back(piece);
    }
    return pieces;
}

}  // namespace

Phrase ParsePhrase(const std::string& text, double stepsPerBar) {
    Phrase phrase;
    int barNumber = 1;
    for (const std::string& bar : Split(text, '|')) {
        const double barStart = phrase.length;
        for (const std::string& word : Split(bar, ' ')) {
            const std::string symbols = word.substr(0, word.find(':'));
            const double length = ParseLength(word);
            if (symbols.empty()) throw RecipeError("no note in '{}'", word);
            // A rest adds no event, but its length still counts below.
            if (symbols != "r") phrase.events.push_back({phrase.length, length, Split(symbols, '+')});
            phrase.length += length;
        }
        const double steps = phrase.length - barStart;
        // The tolerance is for fractional lengths, whose sum may miss a whole number by a rounding
        // error.
        if (stepsPerBar > 0 && std::abs(steps - stepsPerBar) > 1e-6) {
            throw RecipeError("bar {} has {} steps instead of {}", barNumber, steps, stepsPerBar);
        }
        ++barNumber;
    }
    if (phrase.events.empty()) throw RecipeError("no notes");
    return phrase;
}

int ParsePitch(std::string_view name) {
    std::string_view octave = name;
    const std::optional<int> letter = TakeLetter(octave);
    if (!letter || octave.size() != 1 || octave[0] < '0' || octave[0] > '9') throw RecipeError("bad note '{}'", name);
    // C4 gives 0 + 12 * (4 + 1) = 60.
    return *letter + kOctave * (octave[0] - '0' + 1);
}

Chord ParseChord(std::string_view name) {
    std::string_view suffix = name;
    const std::optional<int> root = TakeLetter(suffix);
    for (const Quality& quality : kQualities) {
        if (root && suffix == quality.suffix) return {*root, quality.third, quality.fifth, quality.seventh};
    }
    throw RecipeError("bad chord '{}'", name);
}

int Chord::Tone(std::string_view degree, int lowest) const {
    if (degree.ends_with('\'')) return Tone(degree.substr(0, degree.size() - 1), lowest) + kOctave;
    // The second `+ kOctave` is needed because % keeps the sign of a negative number. For the root
    // of C from 55 up, (0 - 55) % 12 is -7, which becomes 5 and gives 60. The result lies from
    // `lowest` to `lowest` + 11.
    const auto fold = [&](int interval) { return lowest + ((root + interval - lowest) % kOctave + kOctave) % kOctave; };
    if (degree == "1") return fold(0);
    if (degree == "3") return fold(third);
    if (degree == "5") return fold(fifth);
    if (degree == "7") return fold(seventh);
    throw RecipeError("bad chord degree '{}'", degree);
}

}  // namespace frelbix::sound
