#include "engine/draw/text_layout.h"

#include <algorithm>
#include <span>

#include "platform/utf8.h"

namespace frelbix {
namespace {

constexpr float kShrinkStep = 0.94f;
constexpr float kSmallestShare = 0.2f;
constexpr std::string_view kColorTag = "<color=";
constexpr std::string_view kColorEndTag = "</color>";
// Marks that never open a line, and marks that never close one.
constexpr std::u32string_view kNeverFirst =
    U"、。，．！？：；）」』】〉》〕］｝〙〟・ー…‥〜～ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ々ゝゞヽヾ％!?,.:"
    U";)"
    U"]}%";
constexpr std::u32string_view kNeverLast = U"（「『【〈《〔［｛〘〝(［";
// Numbers in words, and the counters that follow a number, in Chinese and Japanese.
constexpr std::u32string_view kNumerals = U"〇一二三四五六七八九十百千万两";
constexpr std::u32string_view kCounters = U"个次步层条块颗枚倍秒回個層つ手本匹件";
// A last line of one character and its marks looks like a mistake, so the line above gives it company.
constexpr int kFewestOnLastLine = 2;
struct Glyph {
    std::string_view bytes;
    char32_t character;
    std::optional<Color> color;
};
using Glyphs = std::span<const Glyph>;

// A tag that is not well formed shows as it stands.
std::vector<Glyph> ReadGlyphs(std::string_view text) {
    std::vector<Glyph> glyphs;
    std::vector<std::optional<Color>> colors{std::nullopt};
    while (!text.empty()) {
        const std::size_t tagEnd = text.starts_with(kColorTag) ? text.find('>') : std::string_view::npos;
        const bool isTag = tagEnd != std::string_view::npos;
        if (const auto color = isTag ? Color::Parse(text.substr(0, tagEnd).substr(kColorTag.size())) : std::nullopt) {
            colors.push_back(color);
            text.remove_prefix(tagEnd + 1);
        } else if (text.starts_with(kColorEndTag) && colors.size() > 1) {
            colors.pop_back();
            text.remove_prefix(kColorEndTag.size());
        } else {
            glyphs.push_back({text.substr(0, Utf8::Next(text, 0)), Utf8::CharacterAt(text, 0), colors.back()});
            text.remove_prefix(glyphs.back().bytes.size());
        }
    }
    return glyphs;
}

// Chinese and Japanese. Korean is written with spaces and breaks there.
bool IsUnspaced(char32_t c) {
    return (c >= 0x2e80 && c <= 0x9fff) || (c >= 0xf900 && c <= 0xfaff) || (c >= 0xff00 && c <= 0xffef);
}

// Words taken from other languages are written in it, and read badly when split.
bool IsKatakana(char32_t c) {
    return c >= 0x30a0 && c <= 0x30ff;
}

bool IsDigit(char32_t c) {
    return (c >= U'0' && c <= U'9') || (c >= U'０' && c <= U'９');
}

bool IsMark(char32_t c) {
    return c == U' ' || kNeverFirst.find(c) != std::u32string_view::npos;
}

// Between characters of an unspaced script, except next to a mark that holds on, after a number that its counter
// follows, and inside a word in katakana or a coloured phrase, which read as one word.
bool MayBreakBetween(const Glyph& before, const Glyph& after) {
    const char32_t a = before.character, b = after.character;
    if (b == U' ' || kNeverFirst.find(b) != std::u32string_view::npos) return false;
    if (kNeverLast.find(a) != std::u32string_view::npos) return false;
    if (a == U' ') return true;
    if (!IsUnspaced(a) && !IsUnspaced(b)) return false;
    if (IsDigit(a) || (IsKatakana(a) && IsKatakana(b))) return false;
    const bool isNumeral = kNumerals.find(a) != std::u32string_view::npos;
    if (isNumeral && (kNumerals.find(b) != std::u32string_view::npos || kCounters.find(b) != std::u32string_view::npos))
        return false;
    return !(before.color && before.color == after.color);
}

// A last line of an unspaced script that holds a single character, marks aside.
bool IsLonely(Glyphs line) {
    if (line.empty() || !IsUnspaced(line.front().character)) return false;
    return std::ranges::count_if(line, [](const Glyph& glyph) { return !IsMark(glyph.character); }) < kFewestOnLastLine;
}

Glyphs WithoutTrailingSpaces(Glyphs glyphs) {
    while (!glyphs.empty() && glyphs.back().character == U' ') glyphs = glyphs.first(glyphs.size() - 1);
    return glyphs;
}

class Typesetter {
public:
    Typesetter(const TextRequest& request, Display& display)
        : request(request), display(display), glyphs(ReadGlyphs(request.text)) {}

    TextLayout Set(float scale) const {
        TextLayout layout{{}, request.fontSize * scale};
        layout.lineHeight = layout.fontSize * kLineHeightPerEm * request.lineSpacing;
        const bool wraps = request.wrap && request.box.x > 0;
        for (Glyphs rest = glyphs; !rest.empty();) {
            const auto lineBreak = std::ranges::find(rest, U'\n', &Glyph::character);
            const Glyphs paragraph(rest.begin(), lineBreak);
            for (const Glyphs line : wraps ? Broken(paragraph, scale) : std::vector{paragraph}) {
                layout.lines.push_back(SetLine(WithoutTrailingSpaces(line), scale));
            }
            rest = rest.subspan(std::min(paragraph.size() + 1, rest.size()));
        }
        return layout;
    }

private:
    // Always measured at the full size, so that shrinking opens no further font sizes.
    float Width(Glyphs stretch, float scale) const {
        return display.TextWidth(Joined(stretch), request.font, request.fontSize) * scale;
    }

    static std::string Joined(Glyphs stretch) {
        std::string text;
        for (const Glyph& glyph : stretch) text += glyph.bytes;
        return text;
    }

    std::vector<Glyphs> Broken(Glyphs paragraph, float scale) const {
        std::vector<Glyphs> lines;
        for (Glyphs rest = paragraph; !rest.empty() || lines.empty();) {
            lines.push_back(rest.first(LongestFit(rest, scale, rest.size())));
            rest = rest.subspan(lines.back().size());
        }
        if (lines.size() > 1 && IsLonely(lines.back())) GiveCompany(lines, scale);
        return lines;
    }

    // The line before the last one ends a break earlier, if the rest still fits on one line.
    void GiveCompany(std::vector<Glyphs>& lines, float scale) const {
        Glyphs& before = lines[lines.size() - 2];
        const std::size_t shorter = LongestFit(before, scale, before.size() - 1);
        if (shorter == 0 || shorter >= before.size()) return;
        const Glyphs last(before.begin() + std::ptrdiff_t(shorter), lines.back().end());
        if (Width(WithoutTrailingSpaces(last), scale) > request.box.x) return;
        before = before.first(shorter);
        lines.back() = last;
    }

    // At least one word, even if that is too wide; at most `most` glyphs where it can break that early.
    std::size_t LongestFit(Glyphs paragraph, float scale, std::size_t most) const {
        std::size_t fit = 0;
        for (std::size_t end = 1; end <= paragraph.size(); ++end) {
            const bool isLast = end == paragraph.size();
            if (!isLast && !MayBreakBetween(paragraph[end - 1], paragraph[end])) continue;
            if (fit > 0 && (end > most || Width(WithoutTrailingSpaces(paragraph.first(end)), scale) > request.box.x))
                break;
            fit = end;
        }
        return fit;
    }

    TextLayout::Line SetLine(Glyphs rest, float scale) const {
        TextLayout::Line line;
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
    if (lines.empty()) return Vec2(0);
    return {std::ranges::max(lines, {}, &Line::width).width, fontSize + lineHeight * float(lines.size() - 1)};
}

TextLayout LayOutText(const TextRequest& request, Display& display) {
    const Typesetter typesetter(request, display);
    for (float scale = 1;; scale *= kShrinkStep) {
        TextLayout layout = typesetter.Set(scale);
        if (Fits(layout, request.box) || scale < kSmallestShare) return layout;
    }
}

}  // namespace frelbix
