// The installed faces, one heavy one for each script, found through fontconfig and opened on first use. A glyph that
// the preferred face lacks comes from the first other face that has it.
#pragma once

#include <SDL_ttf.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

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

    FontBook();
    ~FontBook();

    float Width(std::string_view text, Font font, float size);
    // The em in steps of a pixel. With an outline width, only the outline.
    Line Render(std::string_view text, Font font, int emSteps, int outlinePixels);
    // Whether any face can show the character.
    bool Has(char32_t character);

private:
    using FontPtr = std::unique_ptr<TTF_Font, FreeWith<TTF_CloseFont>>;

    // Every change of a font's size or outline empties its glyph cache, so each kind of drawing has a font of its own
    // that keeps its last size: the numbers of a list of levels then share their glyphs.
    struct Face {
        bool searched = false;
        FontPtr measuring;  // stays at one size
        FontPtr drawing;    // without an outline
        FontPtr outlining;
        int drawingEm = 0, outliningEm = 0, outline = 0;

        bool IsOpen() const { return measuring && drawing && outlining; }
    };
    struct Run {
        Face* face;
        std::string text;
    };

    Face& Open(Font font);
    static TTF_Font* Drawing(Face& face, int emSteps);
    static TTF_Font* Outlining(Face& face, int emSteps, int outlinePixels);
    bool Provides(Font font, char32_t character);
    Face* FaceFor(char32_t character, Font preferred);
    std::vector<Run> SplitByFace(std::string_view text, Font preferred);

    std::array<Face, kFontCount> faces;
};

}  // namespace frelbix
