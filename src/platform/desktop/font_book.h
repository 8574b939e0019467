// The installed faces, one heavy one for each script, all found through fontconfig at once and each opened on first
// use. A glyph that the preferred face lacks comes from the first other face that has it. Faces lighter than the Latin
// one are drawn heavier where the size allows, without changing any advance: a text measures the same at every size.
// The Latin face, which nearly every text looks at first, is opened at once on a thread of its own, while the window
// opens, and so is the face of the player's language once the game names it. A book may keep helpers, books of their
// own for other threads to write lines in side by side: a face's sizes and glyphs are one thread's at a time, and
// FreeType lets threads share its library so long as faces are opened and closed one at a time. Every book reads a
// face's file from one mapping, so that a helper costs only FreeType's own structures for each face it opens.
#pragma once

#include <SDL_ttf.h>

#include <array>
#include <bitset>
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
    // Opens the face, and in each helper too, each on a thread of its own, for the texts of screens to come: a Korean
    // or Chinese face takes about 10 ms to open, which a screen's first frame would otherwise wait. A helper opens
    // only what it draws with, since it measures nothing.
    void OpenAhead(Font font);
    // Whether a helper writes the whole text, preferred in that face, with the faces that every helper has opened, and
    // so opens none while it writes: each character's face is chosen by looking at the faces in turn.
    bool HelpersHaveFacesFor(std::string_view text, Font font);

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
    // that keeps its last size: the numbers of a list of levels then share their glyphs. A helper, which writes a few
    // lines of one screen, draws all three kinds of the Korean and Chinese faces with one font each: each of their
    // fonts holds over 2 MB of FreeType's and takes some 3 ms to open, one at a time.
    struct SizedFont {
        FontPtr font;
        int em = 0, outline = 0;

        // Changes the size and the outline only where they differ from the last.
        TTF_Font* At(int emSteps, int outlinePixels = 0);
    };
    struct Face {
        bool searched = false;
        // What all of them read, so it is let go after them; the same bytes for every book.
        std::shared_ptr<const MappedFile> file;
        FontPtr measuring;    // stays at one size; none in a helper
        SizedFont drawing;    // without an outline
        SizedFont outlining;  // none in a helper for a face that it draws with one font
        // For a face drawn heavier than it is cut, once a text asks: only the ring around its glyphs, as an outline.
        // None in a helper.
        SizedFont thickening;
    };
    using FaceSet = std::bitset<kFontCount>;
    struct Run {
        Face* face;
        std::string text;
    };

    struct AsHelper {};
    explicit FontBook(AsHelper);

    bool IsOpen(const Face& face) const {
        return face.drawing.font && (isHelper || (face.measuring && face.outlining.font));
    }
    SizedFont& Outlining(Face& face) { return face.outlining.font ? face.outlining : face.drawing; }
    Face& Open(Font font);
    // Unless that was tried already. Gives what went wrong, for the caller to log: the log is the main thread's.
    std::string OpenNow(Font font);
    // With the ring that a thickened face's large texts are drawn with, and each font made ready to draw.
    std::string OpenAheadNow(Font font);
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
    // Each face looked at, whether or not it has the character, is added to `looked`.
    bool Provides(Font font, char32_t character, FaceSet* looked = nullptr);
    Face* FaceFor(char32_t character, Font preferred, FaceSet* looked = nullptr);
    // With the em that it is drawn at, where a face gives way to a heavier one from a size.
    Face* HeavierAt(Face* face, char32_t character, float em);
    std::vector<Run> SplitByFace(std::string_view text, Font preferred, float em = 0);

    std::optional<Library> library;  // none in a helper, which its book outlives
    bool isHelper = false;
    std::array<Face, kFontCount> faces;
    // The faces being opened on threads of their own: until they are done, this book opens no other face and uses no
    // font.
    std::vector<std::shared_future<std::string>> openings;
    // Those that every helper opens, or has opened.
    FaceSet helpersFaces;
    std::vector<std::unique_ptr<FontBook>> helpers;
    std::future<void> lettingGo;
};

}  // namespace frelbix
