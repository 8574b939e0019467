// Breaks a text into lines that fit a box. Lines break at spaces, and between the characters of the scripts that are
// written without them, where their custom allows: no closing mark opens a line, no opening mark ends one, a number
// stays with its counter, a word in katakana and a coloured phrase stay whole. Lines of those scripts are evened out,
// never end on a last line of a character or two, and take a line more rather than part a word where the box has room
// for it at the full size; other lines are filled in turn. A paragraph that opens with a bullet hangs its later lines
// under the bullet's text. A word is never split; the text shrinks instead.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/draw/line_breaks.h"
#include "platform/display.h"

namespace frelbix {

inline constexpr float kLineHeightPerEm = 1.22f;

struct TextRequest {
    std::string text;
    Font font = Font::Latin;
    float fontSize = 0;
    float lineSpacing = 1;
    bool wrap = true;
    Vec2 box{0};  // 0 on an axis sets no limit
    // Lines of spaced scripts as even as those of the unspaced ones, for a notice that is read at a glance.
    bool evenLines = false;

    bool operator==(const TextRequest&) const = default;
};

struct TextLayout {
    // A stretch of one colour.
    struct Run {
        std::string text;
        std::optional<Color> color;
        float x = 0;
    };
    struct Line {
        std::vector<Run> runs;
        float width = 0;
    };

    std::vector<Line> lines;
    float fontSize = 0;
    float lineHeight = 0;
    std::size_t spareLines = 0;  // that each paragraph had to keep its words whole

    Vec2 Size() const;
};

TextLayout LayOutText(const TextRequest& request, Display& display);
// The room that a paragraph of the request has, set at `scale` of its font size. It measures through both references,
// which must outlive it.
LineRoom RoomFor(const TextRequest& request, Display& display, Glyphs paragraph, float scale, std::size_t spareLines);

}  // namespace frelbix
