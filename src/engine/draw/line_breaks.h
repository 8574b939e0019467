// Where a paragraph may break, and two ways of choosing among those places. Spaced scripts fill each line in turn.
// Chinese and Japanese, where a greedy fill leaves a word's last syllable or two alone on the last line, keep the
// number of lines that filling gives and even out their lengths, preferring a break after a sentence or a clause and
// at the seam between a word and the next; where every set of that many lines parts a word, one more line may keep it
// whole.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/display.h"

namespace frelbix {

struct Glyph {
    std::string_view bytes;
    char32_t character;
    std::optional<Color> color;
};
using Glyphs = std::span<const Glyph>;

// How wide a stretch of glyphs is set, and the room on a paragraph's first line and on the lines after it.
struct LineRoom {
    std::function<float(Glyphs)> width;
    float first = 0;
    float rest = 0;
    float em = 1;  // what an uneven line is weighed in
    // Lines that Chinese or Japanese may take beyond those that filling gives, to keep its words whole.
    std::size_t spareLines = 0;
};

// Colour tags give the glyphs after them their colour; one that is not well formed shows as it stands.
std::vector<Glyph> ReadGlyphs(std::string_view text);
Glyphs WithoutTrailingSpaces(Glyphs glyphs);
// The characters that are read, without spaces and punctuation.
std::size_t LettersIn(Glyphs line);
// Chinese or Japanese, which is written without spaces.
bool IsUnspaced(Glyphs paragraph);

// Whether the break before the glyph at `at` falls between two characters of one script, Han or kana.
bool IsInsideARun(Glyphs paragraph, std::size_t at);
// Whether the break before the glyph at `at` parts a word, as a reader stumbles on: a word from its ending or its
// particle, a compound, or a listed Chinese word. One after a particle that ends a phrase parts none, though it falls
// inside a run of kana; nor does a Chinese one that the lists tell nothing of.
bool PartsAWord(Glyphs paragraph, std::size_t at);
// Whether any of the breaks between the lines parts a word.
bool PartsAWord(Glyphs paragraph, const std::vector<Glyphs>& lines);

std::vector<Glyphs> FilledLines(Glyphs paragraph, const LineRoom& room);
// In as many lines as `filled`, which it keeps where no even set fits.
std::vector<Glyphs> EvenLines(Glyphs paragraph, const LineRoom& room, std::vector<Glyphs> filled);
// Lines filled in turn, and evened out where the script or `evenLines` asks; the fewest more of the spare lines that
// keep every word whole, where the even ones part one.
std::vector<Glyphs> BrokenLines(Glyphs paragraph, const LineRoom& room, bool evenLines);

}  // namespace frelbix
