#include "platform/desktop/font_book.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>
#include <numeric>
#include <utility>
#include <vector>

#include "platform/log.h"
#include "platform/utf8.h"

namespace frelbix {
namespace {

// In the order of `Font`, which is also the order in which the faces stand in for one another. Japanese is set in the
// Latin face's own family, one step lighter, since its Black fills in the dense characters at the smallest sizes;
// Korean and Chinese in the heaviest cut of the faces that have their characters. The bold cuts were a third lighter
// than the Latin face, and looked it beside it.
constexpr const char* kFaces[] = {
    "M PLUS 2:style=Black",         "Noto Sans:style=Black",        "M PLUS 2:style=ExtraBold",
    "Noto Sans CJK KR:style=Black", "Noto Sans CJK SC:style=Black",
};
static_assert(std::size(kFaces) == kFontCount);

// A few characters of each face's own script. A font's first text takes nearly a millisecond more than the next, as
// its shaping tables are read, so a font opened ahead is made to measure one while nothing waits for it.
constexpr const char* kSamples[] = {"Hex", "Жук", "あ", "가", "中"};
static_assert(std::size(kSamples) == kFontCount);

// How much heavier each face's strokes are drawn, as a share of the em. No heavier cut of the Korean and Chinese faces
// exists, so they are thickened by a ring around each glyph, a hundredth of the em on each side.
constexpr float kRoomToThicken[] = {0, 0, 0, 0.02f, 0.02f};
static_assert(std::size(kRoomToThicken) == kFontCount);

// The faces whose every font holds over 2 MB of FreeType's, for the tens of thousands of glyphs of their collection,
// which a helper draws with one font: drawing the Latin face's outlines with a font of their own, as the book does,
// keeps a Latin lobby's side-by-side texts a tenth quicker.
constexpr bool kOneFontInHelpers[] = {false, false, false, true, true};
static_assert(std::size(kOneFontInHelpers) == kFontCount);

// The ring takes its width from each side of every gap. The narrowest, between the bars of 를, are a thirtieth of the
// em, and the ring leaves them at least half a pixel: from an em of 100 pixels that is the whole ring, below it less.
// Below an em of 30 pixels it would be under a quarter of a pixel, so none is drawn there, although the HUD's labels,
// the privacy pages and the tutorial's texts are set at 20 to 29 pixels in a 720 x 1280 window and stay about a fifth
// lighter than the Latin face. A quarter of a pixel is already too much there: at 27 to 29 pixels it leaves the most
// filled counter of 器 four times as inked as it is from 30 up, and below 27 it closes a gap between the bars of 를 at
// most sizes; a third of a pixel closes one at every size of that range.
constexpr float kNarrowestGap = 1 / 30.0f;  // of the em
constexpr float kGapKeptOpen = 0.5f;        // pixels

// A ring narrower than a pixel is drawn whole at a few times the em, with its glyphs, and the run is reduced back: it
// comes in whole pixels, halves, thirds or quarters, the nearest to a hundredth of the em that the gaps leave room for.
constexpr int kLargestScale = 4;

// From this em up, Japanese characters are drawn in the Latin face, the Black cut of the Japanese face's family: below
// it, Black fills in the dense characters. Both cuts give every Japanese character the same advance, so a line
// measures the same in either; other characters, such as Latin letters and figures, which are wider in Black, keep to
// the lighter cut at every size.
constexpr float kJapaneseInBlackFrom = 20;  // pixels

constexpr int kMeasuringSize = 200;
constexpr float kAccentRoom = 0.02f;     // of the em, on every side, for strokes that reach past their box
constexpr float kCapitalHeight = 0.73f;  // of the em

struct FontFile {
    std::string path;
    int index = 0;  // within a collection
};

FontFile FindFontFile(const char* description) {
    using PatternPtr = std::unique_ptr<FcPattern, FreeWith<FcPatternDestroy>>;
    const PatternPtr pattern(FcNameParse(reinterpret_cast<const FcChar8*>(description)));
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result{};
    const PatternPtr match(FcFontMatch(nullptr, pattern.get(), &result));
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return {};
    int index = 0;
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    return {reinterpret_cast<const char*>(file), index};
}

// Searched once for the process. Fontconfig's configuration and the caches of every installed face that it maps take
// about 3 MB, and nothing else asks it anything: letting it go takes a fraction of a millisecond.
const std::array<FontFile, kFontCount>& InstalledFaces() {
    static const std::array<FontFile, kFontCount> files = [] {
        std::array<FontFile, kFontCount> found;
        std::ranges::transform(kFaces, found.begin(), FindFontFile);
        FcFini();
        return found;
    }();
    return files;
}

int WidthIn(TTF_Font* font, const std::string& text) {
    int width = 0;
    TTF_SizeUTF8(font, text.c_str(), &width, nullptr);
    return width;
}

// One point at N dots per inch is N / 72 pixels, which gives a size that is not a whole number of pixels.
void SetEm(TTF_Font* font, int emSteps) {
    static_assert(FontBook::kStepsPerPixel == 72);
    TTF_SetFontSizeDPI(font, 1, static_cast<unsigned>(emSteps), static_cast<unsigned>(emSteps));
}

// Transparent white, so that the glyphs' edges blend towards white rather than grey. SDL's own fill writes past the
// cache, and a pixel at a time wherever a row does not end on a block of sixteen: on the narrow surfaces of texts it
// took two fifths of writing one. One row filled and copied down is written at the speed of a copy.
void FillTransparentWhite(SDL_Surface& surface) {
    auto* const first = static_cast<std::uint8_t*>(surface.pixels);
    std::fill_n(reinterpret_cast<std::uint32_t*>(first), surface.w, 0x00ffffffu);
    for (int y = 1; y < surface.h; ++y) std::memcpy(first + y * surface.pitch, first, std::size_t(surface.w) * 4);
}

// Each pixel the mean of the block of scale x scale pixels under it, rounded: a box filter, exact at every whole scale,
// so that a text's strokes keep their weight and their place. The ink is white throughout: only its cover is averaged.
SurfacePtr Reduced(SDL_Surface& large, int scale) {
    SurfacePtr small = NewSurface({large.w / scale, large.h / scale});
    if (!small) return small;
    const int block = scale * scale;
    std::vector<int> covers(std::size_t(small->w));
    for (int y = 0; y < small->h; ++y) {
        std::ranges::fill(covers, 0);
        for (int row = y * scale; row < (y + 1) * scale; ++row) {
            const auto* pixel = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(large.pixels) +
                                                                       row * large.pitch);
            for (int& cover : covers) {
                for (int i = 0; i < scale; ++i) cover += int(*pixel++ >> 24);
            }
        }
        auto* out = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(small->pixels) + y * small->pitch);
        for (const int cover : covers) *out++ = std::uint32_t((cover + block / 2) / block) << 24 | 0xffffffu;
    }
    return small;
}

void Stamp(TTF_Font* font, const std::string& text, int outline, SDL_Point corner, SDL_Surface& target) {
    const SurfacePtr drawn(TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255}));
    SDL_Rect place{corner.x - outline, corner.y - outline, 0, 0};
    if (drawn) SDL_BlitSurface(drawn.get(), nullptr, &target, &place);
}

// The characters that stand in an em square in Japanese type: punctuation, kana, kanji and their full-width forms.
bool IsFullWidthJapanese(char32_t character) {
    constexpr std::pair<char32_t, char32_t> kBlocks[] = {
        {0x3000, 0x30ff}, {0x3400, 0x4dbf}, {0x4e00, 0x9fff}, {0xf900, 0xfaff}, {0xff01, 0xff60},
    };
    return std::ranges::any_of(kBlocks,
                               [&](auto block) { return character >= block.first && character <= block.second; });
}

// Every book's faces of one file read one mapping, so that its pages are held once however many threads write with
// it: the Korean and Chinese faces come from one collection of about 20 MB. It is let go with the last face that
// reads it.
std::shared_ptr<const MappedFile> SharedMapping(const std::string& path) {
    static std::mutex lock;
    static std::map<std::string, std::weak_ptr<const MappedFile>> mapped;
    const std::scoped_lock held(lock);
    std::weak_ptr<const MappedFile>& kept = mapped[path];
    if (std::shared_ptr<const MappedFile> file = kept.lock()) return file;
    auto file = std::make_shared<const MappedFile>(path);
    if (*file) kept = file;
    return file;
}

// FreeType's library is shared by every book's faces, and lets only one thread at a time open or close one.
std::mutex& FaceLock() {
    static std::mutex lock;
    return lock;
}

void LogFault(const std::string& fault) {
    if (!fault.empty()) Log::Error("[Font] {}", fault);
}

}  // namespace

// Finding the face through fontconfig and opening it take several milliseconds, which the first screen would wait.
FontBook::FontBook(int helperCount) : library(std::in_place) {
    openings.push_back(std::async(std::launch::async, [this] { return OpenAheadNow(Font::Latin); }).share());
    for (int i = 0; i < helperCount; ++i) helpers.emplace_back(new FontBook(AsHelper{}));
    helpersFaces.set(static_cast<std::size_t>(Font::Latin));
}

FontBook::FontBook(AsHelper) : isHelper(true) {
    openings.push_back(std::async(std::launch::async, [this] { return OpenAheadNow(Font::Latin); }).share());
}

// The helpers open theirs once this book's is open, which the screen's measuring waits for, since the library opens
// one face at a time.
void FontBook::OpenAhead(Font font) {
    const auto index = static_cast<std::size_t>(font);
    if (helpersFaces.test(index)) return;
    const std::shared_future<std::string> own =
        std::async(std::launch::async, [this, font] { return OpenAheadNow(font); }).share();
    openings.push_back(own);
    for (const std::unique_ptr<FontBook>& helper : helpers) {
        helper->openings.push_back(std::async(std::launch::async, [book = helper.get(), font, own] {
                                       own.wait();
                                       return book->OpenAheadNow(font);
                                   }).share());
    }
    helpersFaces.set(index);
}

void FontBook::LetHelpersGo() {
    if (helpers.empty()) return;
    lettingGo = std::async(std::launch::async, [gone = std::move(helpers)]() mutable { gone.clear(); });
    helpers.clear();
}

// Counted, so that the last book to close shuts the library down; the count is shared with the threads that open faces.
FontBook::Library::Library() {
    const std::scoped_lock lock(FaceLock());
    TTF_Init();
}

FontBook::Library::~Library() {
    const std::scoped_lock lock(FaceLock());
    TTF_Quit();
}

void FontBook::CloseFont::operator()(TTF_Font* font) const {
    const std::scoped_lock lock(FaceLock());
    TTF_CloseFont(font);
}

FontBook::Face& FontBook::Open(Font font) {
    for (const std::shared_future<std::string>& opening : std::exchange(openings, {})) LogFault(opening.get());
    LogFault(OpenNow(font));
    return faces[static_cast<std::size_t>(font)];
}

std::string FontBook::OpenNow(Font font) {
    const auto index = static_cast<std::size_t>(font);
    Face& face = faces[index];
    if (std::exchange(face.searched, true)) return "";

    const FontFile& file = InstalledFaces()[index];
    face.file = SharedMapping(file.path);
    if (!*face.file) return fmt::format("Cannot read \"{}\" from {}: {}", kFaces[index], file.path, face.file->Error());
    face.drawing.font = OpenFont(index);
    if (!isHelper) face.measuring = OpenFont(index);
    if (!isHelper || !kOneFontInHelpers[index]) face.outlining.font = OpenFont(index);
    return face.drawing.font ? "" : fmt::format("Cannot open \"{}\": {}", kFaces[index], TTF_GetError());
}

std::string FontBook::OpenAheadNow(Font font) {
    std::string fault = OpenNow(font);
    const auto index = static_cast<std::size_t>(font);
    Face& face = faces[index];
    if (!IsOpen(face)) return fault;
    if (!isHelper && kRoomToThicken[index] > 0 && !face.thickening.font) face.thickening.font = OpenFont(index);
    // At the size that each was opened at, which its next use sets anew where it differs.
    for (TTF_Font* font :
         {face.measuring.get(), face.drawing.font.get(), face.outlining.font.get(), face.thickening.font.get()}) {
        if (font) WidthIn(font, kSamples[index]);
    }
    return fault;
}

FontBook::FontPtr FontBook::OpenFont(std::size_t index) {
    const Face& face = faces[index];
    SDL_RWops* const bytes = SDL_RWFromConstMem(face.file->Data(), static_cast<int>(face.file->Size()));
    const std::scoped_lock lock(FaceLock());
    FontPtr font(TTF_OpenFontIndexRW(bytes, /*freesrc=*/1, kMeasuringSize, InstalledFaces()[index].index));
    // Hinting would make a text's width depend on the window's size.
    if (font) TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

// Any of a face's fonts answers alike, whatever its size; a helper has no measuring one.
bool FontBook::Provides(Font font, char32_t character, FaceSet* looked) {
    if (looked) looked->set(static_cast<std::size_t>(font));
    const Face& face = Open(font);
    return IsOpen(face) && TTF_GlyphIsProvided32(face.drawing.font.get(), character);
}

FontBook::Face* FontBook::FaceFor(char32_t character, Font preferred, FaceSet* looked) {
    if (Provides(preferred, character, looked)) return &faces[static_cast<std::size_t>(preferred)];
    for (int other = 0; other < kFontCount; ++other) {
        if (Provides(Font(other), character, looked)) return &faces[static_cast<std::size_t>(other)];
    }
    const Face& fallback = Open(preferred);
    return IsOpen(fallback) ? &faces[static_cast<std::size_t>(preferred)] : nullptr;
}

// A face drawn heavier at a size looks at the Latin one, which every helper has.
bool FontBook::HelpersHaveFacesFor(std::string_view text, Font font) {
    FaceSet looked;
    for (std::size_t at = 0; at < text.size(); at = Utf8::Next(text, at)) {
        FaceFor(Utf8::CharacterAt(text, at), font, &looked);
        if ((looked & ~helpersFaces).any()) return false;
    }
    return true;
}

bool FontBook::Has(char32_t character) {
    for (int font = 0; font < kFontCount; ++font) {
        if (Provides(Font(font), character)) return true;
    }
    return false;
}

FontBook::Face* FontBook::HeavierAt(Face* face, char32_t character, float em) {
    Face& japanese = faces[static_cast<std::size_t>(Font::Japanese)];
    if (face != &japanese || em < kJapaneseInBlackFrom || !IsFullWidthJapanese(character)) return face;
    return Provides(Font::Latin, character) ? &faces[static_cast<std::size_t>(Font::Latin)] : face;
}

std::vector<FontBook::Run> FontBook::SplitByFace(std::string_view text, Font preferred, float em) {
    std::vector<Run> runs;
    for (std::size_t at = 0; at < text.size(); at = Utf8::Next(text, at)) {
        const char32_t character = Utf8::CharacterAt(text, at);
        Face* const face = HeavierAt(FaceFor(character, preferred), character, em);
        if (!face) continue;
        if (runs.empty() || runs.back().face != face) runs.push_back({face, ""});
        runs.back().text += text.substr(at, Utf8::Next(text, at) - at);
    }
    return runs;
}

TTF_Font* FontBook::SizedFont::At(int emSteps, int outlinePixels) {
    if (std::exchange(em, emSteps) != emSteps) SetEm(font.get(), emSteps);
    if (std::exchange(outline, outlinePixels) != outlinePixels) TTF_SetFontOutline(font.get(), outlinePixels);
    return font.get();
}

// Opened with the first text that is large enough, as a font of a CJK face takes 2 to 3 MB, and most windows draw none.
TTF_Font* FontBook::Thickening(Face& face, int emSteps, int ringPixels) {
    if (isHelper) return face.drawing.At(emSteps, ringPixels);
    if (!face.thickening.font) face.thickening.font = OpenFont(static_cast<std::size_t>(&face - faces.data()));
    return face.thickening.font ? face.thickening.At(emSteps, ringPixels) : nullptr;
}

FontBook::Growth FontBook::GrowthAt(const Face& face, float em) const {
    const float wanted = kRoomToThicken[static_cast<std::size_t>(&face - faces.data())] * em / 2;
    const float room = (kNarrowestGap * em - kGapKeptOpen) / 2;
    if (std::min(wanted, room) >= 1) return {1, static_cast<int>(std::min(wanted, room))};
    const auto miss = [&](Growth growth) { return std::abs(float(growth.ring) / float(growth.scale) - wanted); };
    Growth nearest;  // no ring
    for (int scale = 1; scale <= kLargestScale; ++scale) {
        const float most = std::floor(room * float(scale));
        const Growth growth{scale, static_cast<int>(std::min(std::round(wanted * float(scale)), most))};
        if (growth.ring > 0 && miss(growth) < miss(nearest)) nearest = growth;
    }
    return nearest;
}

// An enlarged run is as wide as it is drawn, to the nearest pixel: a little nearer its measured width than the run
// drawn at its own em, whose glyphs stand on whole pixels.
int FontBook::RunWidth(Face& face, const std::string& text, int emSteps, Growth growth) {
    const int width = WidthIn(face.drawing.At(emSteps * growth.scale), text);
    return (width + growth.scale / 2) / growth.scale;
}

// The ring grows every stroke outwards, over the glyph's own side bearings, and leaves the advances alone: the line is
// as wide as it was measured. Ring and glyphs are drawn at one scale, so that they stay registered.
void FontBook::StampRun(Face& face, const std::string& text, int emSteps, int outlinePixels, Growth growth,
                        SDL_Point pen, SDL_Rect area, SDL_Surface& target) {
    const int scale = growth.scale, ring = growth.ring;
    SurfacePtr enlarged = scale > 1 ? NewSurface({area.w * scale, area.h * scale}) : nullptr;
    if (scale > 1 && !enlarged) return;
    SDL_Surface& canvas = enlarged ? *enlarged : target;
    if (enlarged) FillTransparentWhite(canvas);

    const int em = emSteps * scale;
    const SDL_Point origin = enlarged ? SDL_Point{area.x, area.y} : SDL_Point{0, 0};
    const SDL_Point corner{(pen.x - origin.x) * scale,
                           (pen.y - origin.y) * scale - TTF_FontAscent(face.drawing.At(em))};
    if (outlinePixels > 0) {
        const int outline = outlinePixels * scale + ring;
        Stamp(Outlining(face).At(em, outline), text, outline, corner, canvas);
    } else {
        TTF_Font* const thickening = ring > 0 ? Thickening(face, em, ring) : nullptr;
        if (thickening) Stamp(thickening, text, ring, corner, canvas);
        Stamp(face.drawing.At(em), text, 0, corner, canvas);
    }
    if (!enlarged) return;
    const SurfacePtr reduced = Reduced(canvas, scale);
    if (reduced) SDL_BlitSurface(reduced.get(), nullptr, &target, &area);
}

float FontBook::Width(std::string_view text, Font font, float size) {
    int width = 0;
    for (const Run& run : SplitByFace(text, font)) width += WidthIn(run.face->measuring.get(), run.text);
    return float(width) * size / kMeasuringSize;
}

FontBook::Line FontBook::Render(std::string_view text, Font font, int emSteps, int outlinePixels) {
    const float em = float(emSteps) / kStepsPerPixel;
    const std::vector<Run> runs = SplitByFace(text, font, em);
    std::vector<Growth> growths;
    std::vector<int> widths;
    for (const Run& run : runs) {
        growths.push_back(GrowthAt(*run.face, em));
        widths.push_back(RunWidth(*run.face, run.text, emSteps, growths.back()));
    }
    const int width = std::accumulate(widths.begin(), widths.end(), 0);
    if (width == 0) return {};

    int ring = 0;
    for (const Growth growth : growths) ring = std::max(ring, (growth.ring + growth.scale - 1) / growth.scale);
    // Room for accents above and descenders below, whichever face they come from.
    const int margin = outlinePixels + ring + static_cast<int>(std::ceil(kAccentRoom * em)) + 1;
    const int baseline = margin + static_cast<int>(std::ceil(em * 1.1f));
    Line line{NewSurface({width + 2 * margin + 2, baseline + static_cast<int>(std::ceil(em * 0.3f)) + margin + 1}),
              {float(margin), float(baseline) - kCapitalHeight * em / 2}};
    if (!line.surface) return {};
    FillTransparentWhite(*line.surface);

    int x = margin;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const SDL_Rect area{x - margin, 0, widths[i] + 2 * margin, line.surface->h};
        StampRun(*runs[i].face, runs[i].text, emSteps, outlinePixels, growths[i], {x, baseline}, area, *line.surface);
        x += widths[i];
    }
    return line;
}

}  // namespace frelbix
