// frelbix-stroke [--em PIXELS | FONT_FILE[:INDEX] TEXT...]: how heavy type is, as the width of its strokes over its em.
// Without arguments it measures each script as the game draws it, on a few of the game's words, with an em of 200
// pixels; with --em, as the game draws it at that size, where the faces that are thickened or swapped for a heavier
// cut with the size show it. With files, it measures the faces in those files, for example
//     frelbix-stroke "$(fc-match -f '%{file}:%{index}' 'Noto Sans CJK SC:style=Black')" 达成关卡目标
#include <SDL_ttf.h>
#include <fmt/core.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "platform/desktop/font_book.h"
#include "platform/desktop/sdl.h"
#include "platform/desktop/stroke_width.h"

namespace frelbix {
namespace {

constexpr int kEmPixels = 200;

constexpr std::pair<const char*, const char*> kSamples[] = {
    {"Latin", "Level Goals Score"},  {"Cyrillic", "Уровень Цели Очки"}, {"Japanese", "目標を達成しましょう"},
    {"Korean", "목표를 달성하세요"}, {"Chinese", "达成关卡目标"},
};
static_assert(std::size(kSamples) == kFontCount);

void PrintStroke(std::string_view name, SDL_Surface* drawn, std::string_view text, int emPixels) {
    const float stroke = drawn ? MedianStroke(*drawn) / float(emPixels) : 0;
    fmt::print("{}: {:.3f} of the em  ({})\n", name, stroke, text);
}

void MeasureTheGamesDrawing(int emPixels) {
    FontBook fonts;
    for (int font = 0; font < kFontCount; ++font) {
        const auto& [script, text] = kSamples[font];
        const FontBook::Line line = fonts.Render(text, Font(font), emPixels * FontBook::kStepsPerPixel, 0);
        PrintStroke(script, line.surface.get(), text, emPixels);
    }
}

void MeasureFile(const std::string& file, const std::string& text) {
    const std::size_t colon = file.rfind(':');
    const bool hasIndex = colon != std::string::npos && file.find_first_not_of("0123456789", colon + 1) == file.npos;
    const std::string path = hasIndex ? file.substr(0, colon) : file;
    TTF_Font* const font = TTF_OpenFontIndex(path.c_str(), kEmPixels, hasIndex ? std::stol(file.substr(colon + 1)) : 0);
    if (!font) throw std::runtime_error(fmt::format("cannot open {}: {}", file, TTF_GetError()));
    const SurfacePtr drawn(TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255}));
    PrintStroke(path.substr(path.rfind('/') + 1), drawn.get(), text, kEmPixels);
    TTF_CloseFont(font);
}

}  // namespace
}  // namespace frelbix

int main(int argc, char** argv) {
    try {
        if (argc == 1 || (argc == 3 && std::string_view(argv[1]) == "--em")) {
            frelbix::MeasureTheGamesDrawing(argc == 1 ? frelbix::kEmPixels : std::stoi(argv[2]));
            return 0;
        }
        if (argc % 2 == 0) throw std::runtime_error("give a text after each font file");
        TTF_Init();
        for (int i = 1; i + 1 < argc; i += 2) frelbix::MeasureFile(argv[i], argv[i + 1]);
        TTF_Quit();
    } catch (const std::exception& error) {
        fmt::print(stderr, "frelbix-stroke: {}\n", error.what());
        return 1;
    }
}
