// The installed faces, one heavy one for each script, all found through fontconfig at once and each opened on first
// use. A glyph that the preferred face lacks comes from the first other face that has it. Faces lighter than the Latin
// one are drawn heavier where the size allows, without changing any advance: a text measures the same at every size.
// The Latin face, which nearly every text looks at first, is opened at once on a thread of its own, while the window
// opens. A book may keep helpers, books of their own for other threads to write lines in side by side: a face's sizes
// and glyphs are one thread's at a time, and FreeType lets threads share its library so long as faces are opened and
// closed one at a time.
#pragma once

#include <SDL_ttf.h>

#include <array>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/desktop/mapped_file.h"
#include "platform/desktop/sdl.h"
#include "platform/display.h"

namespace frelbix {

class FontBook {
public:
    // Text is drawn at any fraction of a pixel, so that a line drawn in several runs is as wide as when it is drawn
    // whole, and as wide as it was measured.
    static constexpr int kStepsPerPixel = 72;

    struct Line {
        SurfacePtr surface;  // white on transparent; null for a line with nothing to show
        Vec2 origin{0};      // in the surface's pixels: the text's left end, half-way up the capitals
    };

    // With so many helpers, each opening the Latin face on a thread of its own as this book does.
    explicit FontBook(int helpers);
    FontBook() : FontBook(0) {}
    FontBook(const FontBook&) = delete;

    int HelperCount() const { return static_cast<int>(helpers.size()); }
    FontBook& Helper(int index) { return *helpers[static_cast<std::size_t>(index)]; }
    // Once no screen needs them any more: each holds a few megabytes of faces, which are closed on a thread of their
    // own.
    void LetHelpersGo();
    // Whether the Latin face draws the whole text, preferred in it: a helper then needs no other face, and opens none,
    // each of which would cost it as much memory as this book.
    bool IsLatinOnly(std::string_view text, Font font);

    float Width(std::string_view text, Font font, float size);
    // The em in steps of a pixel. With an outline width, only the outline.
    Line Render(std::string_view text, Font font, int emSteps, int outlinePixels);
    // Whether any face can show the character.
    bool Has(char32_t character);

private:
    struct CloseFont {
        void operator()(TTF_Font* font) const;
    };
    using FontPtr = std::unique_ptr<TTF_Font, CloseFont>;

    // Outlives every font.
    struct Library {
        Library();
        Library(const Library&) = delete;
        ~Library();
    };

    // Every change of a font's size or outline empties its glyph cache, so each kind of drawing has a font of its own
    // that keeps its last size: the numbers of a list of levels then share their glyphs.
    struct SizedFont {
        FontPtr font;
        int em = 0, outline = 0;

        // Changes the size and the outline only where they differ from the last.
        TTF_Font* At(int emSteps, int outlinePixels = 0);
    };
    struct Face {
        bool searched = false;
        MappedFile file;    // what all of them read, so it is closed after them
        FontPtr measuring;  // stays at one size
        SizedFont drawing;  // without an outline
        SizedFont outlining;
        // For a face drawn heavier than it is cut, once a text asks: only the ring around its glyphs, as an outline.
        SizedFont thickening;

        bool IsOpen() const { return measuring && drawing.font && outlining.font; }
    };
    struct Run {
        Face* face;
        std::string text;
    };

    struct AsHelper {};
    explicit FontBook(AsHelper);

    Face& Open(Font font);
    // Unless that was tried already. Gives what went wrong, for the caller to log: the log is the main thread's.
    std::string OpenNow(Font font);
    FontPtr OpenFont(std::size_t index);
    TTF_Font* Thickening(Face& face, int emSteps, int ringPixels);
    // How a face's strokes are grown on each side at an em: by a ring of whole pixels around each glyph, drawn at a
    // whole multiple of the em and reduced back with the glyphs, so that the ring is a fraction of a pixel wide.
    struct Growth {
        int scale = 1;
        int ring = 0;  // in pixels at that scale
    };
    Growth GrowthAt(const Face& face, float em) const;
    int RunWidth(Face& face, const std::string& text, int emSteps, Growth growth);
    // At the pen's place on the baseline; an enlarged run inks no more than the area around it.
    void StampRun(Face& face, const std::string& text, int emSteps, int outlinePixels, Growth growth, SDL_Point pen,
                  SDL_Rect area, SDL_Surface& target);
    bool Provides(Font font, char32_t character);
    Face* FaceFor(char32_t character, Font preferred);
    // With the em that it is drawn at, where a face gives way to a heavier one from a size.
    Face* HeavierAt(Face* face, char32_t character, float em);
    std::vector<Run> SplitByFace(std::string_view text, Font preferred, float em = 0);

    std::optional<Library> library;  // none in a helper, which its book outlives
    std::array<Face, kFontCount> faces;
    // Until it is done, no other face is opened and no font is used: FreeType's fonts share one library.
    std::future<std::string> openingLatin;
    std::vector<std::unique_ptr<FontBook>> helpers;
    std::future<void> lettingGo;
};

}  // namespace frelbix
