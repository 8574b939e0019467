// Where a paragraph may break, and two ways of choosing among those places. Spaced scripts fill each line in turn.
// Chinese and Japanese, where a greedy fill leaves a word's last syllable or two alone on the last line, keep the
// number of lines that filling gives and even out their lengths, preferring a break after a sentence or a clause and
// at the seam between a word and the next.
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
};

// Colour tags give the glyphs after them their colour; one that is not well formed shows as it stands.
std::vector<Glyph> ReadGlyphs(std::string_view text);
Glyphs WithoutTrailingSpaces(Glyphs glyphs);
// The characters that are read, without spaces and punctuation.
std::size_t LettersIn(Glyphs line);
// Chinese or Japanese, which is written without spaces.
bool IsUnspaced(Glyphs paragraph);

// Whether the break before the glyph at `at` falls between two characters of one script, Han or kana, which is mostly
// inside a word. A particle ends a phrase, but is kana before kana all the same.
bool IsInsideARun(Glyphs paragraph, std::size_t at);

std::vector<Glyphs> FilledLines(Glyphs paragraph, const LineRoom& room);
// In as many lines as `filled`, which it keeps where no even set fits.
std::vector<Glyphs> EvenLines(Glyphs paragraph, const LineRoom& room, std::vector<Glyphs> filled);
// Lines filled in turn, and evened out where the script or `evenLines` asks.
std::vector<Glyphs> BrokenLines(Glyphs paragraph, const LineRoom& room, bool evenLines);
// In `lineCount` lines that each fit, none of them broken inside a run and the last of three letters or more; none
// where no such set exists.
std::optional<std::vector<Glyphs>> LinesBrokenAtSeams(Glyphs paragraph, const LineRoom& room, std::size_t lineCount);

}  // namespace frelbix
