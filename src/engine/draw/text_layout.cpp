/*
 * Lays a text out at full size and shrinks it step by step until it fits the box. LayOutText makes
 * one Typesetter, which reads the glyphs once and sets them anew at each scale: the text is cut
 * into paragraphs, those into lines, and each line into runs of one colour. Fits then compares the
 * layout's size with the box.
 */
#include "engine/draw/text_layout.h"

#include <algorithm>

#include "engine/draw/line_breaks.h"

namespace frelbix {
namespace {

constexpr float kShrinkStep = 0.94f;
constexpr float kSmallestShare = 0.2f;
// A paragraph may take a line more to keep a word whole, where the box has room for it at the full size.
constexpr std::size_t kSpareLines = 1;

bool OpensWithBullet(Glyphs paragraph) {
    // More than two glyphs, so that something follows the bullet and its space.
    return paragraph.size() > 2 && paragraph[0].character == U'\u2022' && paragraph[1].character == U' ';
}

std::string Joined(Glyphs stretch) {
    std::string text;
    for (const Glyph& glyph : stretch) text += glyph.bytes;
    return text;
}

// Always measured at the full size, so that shrinking opens no further font sizes.
float Width(const TextRequest& request, Display& display, Glyphs stretch, float scale) {
    return display.TextWidth(Joined(stretch), request.font, request.fontSize) * scale;
}

class Typesetter {
public:
    Typesetter(const TextRequest& request, Display& display)
        : request(request), display(display), glyphs(ReadGlyphs(request.text)) {}

    TextLayout Set(float scale, std::size_t spareLines) const {
        TextLayout layout{{}, request.fontSize * scale};
        layout.spareLines = spareLines;
        layout.lineHeight = layout.fontSize * kLineHeightPerEm * request.lineSpacing;
        for (Glyphs rest = glyphs; !rest.empty();) {
            const auto lineBreak = std::ranges::find(rest, U'\n', &Glyph::character);
            SetParagraph(Glyphs(rest.begin(), lineBreak), scale, layout);
            // Steps over the newline too. In the last paragraph the find stops at the end, and the
            // minimum keeps the step from running one past it. A newline that ends the text
            // therefore adds no empty line.
            rest = rest.subspan(std::min(std::size_t(lineBreak - rest.begin()) + 1, rest.size()));
        }
        return layout;
    }

private:
    // A bulleted paragraph's later lines start where the text after its bullet does.
    void SetParagraph(Glyphs paragraph, float scale, TextLayout& layout) const {
        // Without wrapping or a width there is nothing to break against, so the paragraph becomes
        // one line, whatever its length.
        if (!request.wrap || request.box.x <= 0) {
            layout.lines.push_back(SetLine(WithoutTrailingSpaces(paragraph), 0, scale));
            return;
        }
        const LineRoom room = RoomFor(request, display, paragraph, scale, layout.spareLines);
        // The bullet's width, got back from the two rooms; 0 for a paragraph without one.
        const float hang = room.first - room.rest;
        const std::vector<Glyphs> lines = BrokenLines(paragraph, room, request.evenLines);
        for (std::size_t line = 0; line < lines.size(); ++line) {
            layout.lines.push_back(SetLine(WithoutTrailingSpaces(lines[line]), line == 0 ? 0 : hang, scale));
        }
    }

    float Width(Glyphs stretch, float scale) const { return frelbix::Width(request, display, stretch, scale); }

    TextLayout::Line SetLine(Glyphs rest, float indent, float scale) const {
        // The width starts at the indent, so it counts towards both the runs' positions and the
        // fit. With an indent of 10 and runs 30 and 20 wide, the runs stand at 10 and 40 and the
        // line is 60 wide.
        TextLayout::Line line{{}, indent};
        while (!rest.empty()) {
            const auto hasOtherColor = [&](const Glyph& glyph) { return glyph.color != rest.front().color; };
            const Glyphs run(rest.begin(), std::ranges::find_if(rest, hasOtherColor));
            line.runs.push_back({Joined(run), run.front().color, line.width});
            line.width += Width(run, scale);
            rest = rest.subspan(run.size());
        }
        return line;
    }

    const TextRequest& request;
    Display& display;
    std::vector<Glyph> glyphs;
};

bool Fits(const TextLayout& layout, Vec2 box) {
    const Vec2 size = layout.Size();
    return (box.x <= 0 || size.x <= box.x) && (box.y <= 0 || size.y <= box.y);
}

}  // namespace

// The first line counts as one em, so that a number fits a box as high as its font size.
Vec2 TextLayout::Size() const {
    // Taking the maximum of no lines would be undefined.
    if (lines.empty()) return Vec2(0);
    return {std::ranges::max(lines, {}, &Line::width).width, fontSize + lineHeight * float(lines.size() - 1)};
}

LineRoom RoomFor(const TextRequest& request, Display& display, Glyphs paragraph, float scale, std::size_t spareLines) {
    const float hang = OpensWithBullet(paragraph) ? Width(request, display, paragraph.first(2), scale) : 0;
    return {[&request, &display, scale](Glyphs stretch) { return Width(request, display, stretch, scale); },
            request.box.x, request.box.x - hang, request.fontSize * scale, spareLines};
}

TextLayout LayOutText(const TextRequest& request, Display& display) {
    const Typesetter typesetter(request, display);
    // First try, with the spare line allowed. If that overflows, the loop starts again at full
    // size without it, so a word may be parted before the text is made smaller.
    if (TextLayout whole = typesetter.Set(1, kSpareLines); Fits(whole, request.box)) return whole;
    for (float scale = 1;; scale *= kShrinkStep) {
        TextLayout layout = typesetter.Set(scale, 0);
        // The second condition ends the loop for a text that never fits. After 26 steps the scale
        // is still just above 0.2, so the smallest layout returned, at about 0.19, may overflow
        // the box.
        if (Fits(layout, request.box) || scale < kSmallestShare) return layout;
    }
}

}  // namespace frelbix
