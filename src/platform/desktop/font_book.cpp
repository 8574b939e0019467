#include "platform/desktop/font_book.h"

#include <fontconfig/fontconfig.h>

#include <utility>

#include "platform/log.h"
#include "platform/utf8.h"

namespace frelbix {
namespace {

constexpr const char* kFacePatterns[] = {"M PLUS 2:style=Black", "WenQuanYi Micro Hei"};
constexpr int kMeasuringSize = 200;
constexpr int kPixelsPerWeight = 52;
constexpr float kCapitalHeight = 0.73f;  // of the em

std::string FindFontFile(const char* description) {
    using PatternPtr = std::unique_ptr<FcPattern, FreeWith<FcPatternDestroy>>;
    const PatternPtr pattern(FcNameParse(reinterpret_cast<const FcChar8*>(description)));
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result{};
    const PatternPtr match(FcFontMatch(nullptr, pattern.get(), &result));
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return "";
    return reinterpret_cast<const char*>(file);
}

int WidthIn(TTF_Font* font, const std::string& text) {
    int width = 0;
    TTF_SizeUTF8(font, text.c_str(), &width, nullptr);
    return width;
}

void Stamp(TTF_Font* font, const std::string& text, int outline, SDL_Point corner, SDL_Surface& target) {
    TTF_SetFontOutline(font, outline);
    const SurfacePtr drawn(TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255}));
    TTF_SetFontOutline(font, 0);
    SDL_Rect place{corner.x - outline, corner.y - outline, 0, 0};
    if (drawn) SDL_BlitSurface(drawn.get(), nullptr, &target, &place);
}

}  // namespace

FontBook::FontBook() {
    TTF_Init();
}

FontBook::~FontBook() {
    faces = {};
    TTF_Quit();
}

FontBook::Face& FontBook::Open(Font font) {
    const auto index = static_cast<std::size_t>(font);
    Face& face = faces[index];
    if (std::exchange(face.searched, true)) return face;

    const std::string file = FindFontFile(kFacePatterns[index]);
    for (FontPtr* opened : {&face.measuring, &face.drawing}) {
        opened->reset(TTF_OpenFont(file.c_str(), kMeasuringSize));
        // Hinting would make a text's width depend on the window's size.
        if (*opened) TTF_SetFontHinting(opened->get(), TTF_HINTING_NONE);
    }
    if (!face.drawing) Log::Error("[Font] Cannot open \"{}\": {}", kFacePatterns[index], TTF_GetError());
    return face;
}

bool FontBook::Provides(Font font, char32_t character) {
    const Face& face = Open(font);
    return face.measuring && face.drawing && TTF_GlyphIsProvided32(face.measuring.get(), character);
}

bool FontBook::Has(char32_t character) {
    return Provides(Font::Latin, character) || Provides(Font::Wide, character);
}

std::vector<FontBook::Run> FontBook::SplitByFace(std::string_view text, Font preferred) {
    const Font other = preferred == Font::Latin ? Font::Wide : Font::Latin;
    std::vector<Run> runs;
    for (std::size_t at = 0; at < text.size(); at = Utf8::Next(text, at)) {
        const char32_t character = Utf8::CharacterAt(text, at);
        Face& face = Open(!Provides(preferred, character) && Provides(other, character) ? other : preferred);
        if (!face.measuring || !face.drawing) continue;
        if (runs.empty() || runs.back().face != &face) runs.push_back({&face, ""});
        runs.back().text += text.substr(at, Utf8::Next(text, at) - at);
    }
    return runs;
}

float FontBook::Width(std::string_view text, Font font, float size) {
    int width = 0;
    for (const Run& run : SplitByFace(text, font)) width += WidthIn(run.face->measuring.get(), run.text);
    return float(width) * size / kMeasuringSize;
}

FontBook::Line FontBook::Render(std::string_view text, Font font, int pixelSize, int outlinePixels) {
    const std::vector<Run> runs = SplitByFace(text, font);
    int width = 0;
    for (const Run& run : runs) {
        TTF_SetFontSize(run.face->drawing.get(), pixelSize);
        width += WidthIn(run.face->drawing.get(), run.text);
    }
    if (width == 0) return {};

    // Room for accents above and descenders below, whichever face they come from.
    const int weight = (pixelSize + kPixelsPerWeight / 2) / kPixelsPerWeight;
    const int margin = outlinePixels + weight;
    const int baseline = margin + pixelSize * 11 / 10;
    Line line{NewSurface({width + 2 * margin + 2, baseline + pixelSize * 3 / 10 + margin + 1}),
              {margin, float(baseline) - kCapitalHeight * float(pixelSize) / 2}};
    if (!line.surface) return {};
    SDL_FillRect(line.surface.get(), nullptr, 0x00ffffff);

    int x = margin;
    for (const Run& run : runs) {
        TTF_Font* const face = run.face->drawing.get();
        const SDL_Point corner{x, baseline - TTF_FontAscent(face)};
        x += WidthIn(face, run.text);
        // The wide face only comes in a light weight, so a thin outline is added to its strokes.
        const int thickening = run.face == &faces[static_cast<std::size_t>(Font::Wide)] ? weight : 0;
        Stamp(face, run.text, outlinePixels + thickening, corner, *line.surface);
        if (outlinePixels == 0 && thickening > 0) Stamp(face, run.text, 0, corner, *line.surface);
    }
    return line;
}

}  // namespace frelbix
