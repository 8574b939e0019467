#pragma once

#include <SDL_ttf.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/desktop/sdl.h"
#include "platform/display.h"

namespace frelbix {

// The two installed faces, found through fontconfig and opened on first use.
class FontBook {
public:
    struct Line {
        SurfacePtr surface;  // white on transparent; null for a line with nothing to show
        Vec2 origin{0};      // in the surface's pixels: the text's left end, half-way up the capitals
    };

    FontBook();
    ~FontBook();

    float Width(std::string_view text, Font font, float size);
    // With an outline width, only the outline.
    Line Render(std::string_view text, Font font, int pixelSize, int outlinePixels);
    // Whether either face can show the character.
    bool Has(char32_t character);

private:
    using FontPtr = std::unique_ptr<TTF_Font, FreeWith<TTF_CloseFont>>;

    struct Face {
        bool searched = false;
        FontPtr measuring;  // stays at one size
        FontPtr drawing;
    };
    struct Run {
        Face* face;
        std::string text;
    };

    Face& Open(Font font);
    bool Provides(Font font, char32_t character);
    std::vector<Run> SplitByFace(std::string_view text, Font preferred);

    std::array<Face, 2> faces;
};

}  // namespace frelbix
