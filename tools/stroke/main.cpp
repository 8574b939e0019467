// frelbix-stroke [FONT_FILE[:INDEX] TEXT]...: how heavy a face is, as the width of its strokes over its em. Without
// arguments it measures the face that the game draws each script in, on a few of the game's words; with them, the
// faces in those files, for example
//     frelbix-stroke "$(fc-match -f '%{file}:%{index}' 'Noto Sans CJK SC:style=Black')" 达成关卡目标
// A stroke's width at an inked pixel is the shorter of the horizontal and the vertical run of ink through it, and the
// face's is the median over all inked pixels of the text, drawn with an em of 200 pixels.
#include <SDL_ttf.h>
#include <fmt/core.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/desktop/font_book.h"
#include "platform/desktop/sdl.h"

namespace frelbix {
namespace {

constexpr int kEmPixels = 200;
constexpr std::uint8_t kInk = 128;  // alpha from which a pixel counts as inked

constexpr std::pair<const char*, const char*> kSamples[] = {
    {"Latin", "Level Goals Score"},  {"Cyrillic", "Уровень Цели Очки"}, {"Japanese", "目標を達成しましょう"},
    {"Korean", "목표를 달성하세요"}, {"Chinese", "达成关卡目标"},
};
static_assert(std::size(kSamples) == kFontCount);

class Ink {
public:
    explicit Ink(SDL_Surface& surface) : width(surface.w), height(surface.h), inked(std::size_t(width * height)) {
        SDL_LockSurface(&surface);
        for (int y = 0; y < height; ++y) {
            const auto* row =
                reinterpret_cast<const std::uint32_t*>(static_cast<std::uint8_t*>(surface.pixels) + y * surface.pitch);
            for (int x = 0; x < width; ++x) inked[At(x, y)] = std::uint8_t(row[x] >> 24) >= kInk;
        }
        SDL_UnlockSurface(&surface);
    }

    // The median stroke, in pixels; 0 where nothing is inked.
    float MedianStroke() const {
        const std::vector<int> across = Runs(1, 0), down = Runs(0, 1);
        std::vector<int> strokes;
        for (std::size_t i = 0; i < inked.size(); ++i) {
            if (inked[i]) strokes.push_back(std::min(across[i], down[i]));
        }
        if (strokes.empty()) return 0;
        std::ranges::nth_element(strokes, strokes.begin() + std::ptrdiff_t(strokes.size() / 2));
        return float(strokes[strokes.size() / 2]);
    }

private:
    std::size_t At(int x, int y) const { return std::size_t(y * width + x); }
    bool IsInked(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height && inked[At(x, y)]; }

    // For each inked pixel, the length of the run of ink along (dx, dy) that holds it.
    std::vector<int> Runs(int dx, int dy) const {
        std::vector<int> runs(inked.size(), 0);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (!IsInked(x, y) || IsInked(x - dx, y - dy)) continue;
                int length = 0;
                while (IsInked(x + length * dx, y + length * dy)) ++length;
                for (int i = 0; i < length; ++i) runs[At(x + i * dx, y + i * dy)] = length;
            }
        }
        return runs;
    }

    int width, height;
    std::vector<std::uint8_t> inked;
};

void PrintStroke(std::string_view name, SDL_Surface* drawn, std::string_view text) {
    const float stroke = drawn ? Ink(*drawn).MedianStroke() / kEmPixels : 0;
    fmt::print("{}: {:.3f} of the em  ({})\n", name, stroke, text);
}

void MeasureTheGamesFaces() {
    FontBook fonts;
    for (int font = 0; font < kFontCount; ++font) {
        const auto& [script, text] = kSamples[font];
        const FontBook::Line line = fonts.Render(text, Font(font), kEmPixels * FontBook::kStepsPerPixel, 0);
        PrintStroke(script, line.surface.get(), text);
    }
}

void MeasureFile(const std::string& file, const std::string& text) {
    const std::size_t colon = file.rfind(':');
    const bool hasIndex = colon != std::string::npos && file.find_first_not_of("0123456789", colon + 1) == file.npos;
    const std::string path = hasIndex ? file.substr(0, colon) : file;
    TTF_Font* const font = TTF_OpenFontIndex(path.c_str(), kEmPixels, hasIndex ? std::stol(file.substr(colon + 1)) : 0);
    if (!font) throw std::runtime_error(fmt::format("cannot open {}: {}", file, TTF_GetError()));
    const SurfacePtr drawn(TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255}));
    PrintStroke(path.substr(path.rfind('/') + 1), drawn.get(), text);
    TTF_CloseFont(font);
}

}  // namespace
}  // namespace frelbix

int main(int argc, char** argv) {
    try {
        if (argc == 1) {
            frelbix::MeasureTheGamesFaces();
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
