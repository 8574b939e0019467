/*
 * Turns a surface's alpha into a mask of inked pixels, then measures the runs of ink across and
 * down that mask and takes the median of the shorter ones.
 */
#include "platform/desktop/stroke_width.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace frelbix {
namespace {

constexpr std::uint8_t kInk = 128;  // alpha from which a pixel counts as inked

class Ink {
public:
    explicit Ink(SDL_Surface& surface) : width(surface.w), height(surface.h), inked(std::size_t(width * height)) {
        SDL_LockSurface(&surface);
        for (int y = 0; y < height; ++y) {
            // The pitch counts bytes and may exceed the width's, so the row is found before the
            // cast; pixels must be 32 bits with alpha on top.
            const auto* row =
                reinterpret_cast<const std::uint32_t*>(static_cast<std::uint8_t*>(surface.pixels) + y * surface.pitch);
            for (int x = 0; x < width; ++x) inked[At(x, y)] = std::uint8_t(row[x] >> 24) >= kInk;
        }
        SDL_UnlockSurface(&surface);
    }

    float MedianStroke() const {
        const std::vector<int> across = Runs(1, 0), down = Runs(0, 1);
        std::vector<int> strokes;
        for (std::size_t i = 0; i < inked.size(); ++i) {
            // In a lone stem 3 wide and 20 high, every pixel gives 3.
            if (inked[i]) strokes.push_back(std::min(across[i], down[i]));
        }
        if (strokes.empty()) return 0;
        // Of an even count this is the upper middle: 2, 2, 3, 5 gives 3.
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
                // Only a run's first pixel passes, so each run is measured once; nothing beyond
                // the edges is inked, which ends a run there.
                if (!IsInked(x, y) || IsInked(x - dx, y - dy)) continue;
                int length = 0;
                while (IsInked(x + length * dx, y + length * dy)) ++length;
                for (int i = 0; i < length; ++i) runs[At(x + i * dx, y + i * dy)] = length;
            }
        }
        return runs;
    }

    // Declared before `inked`, whose size is computed from them.
    int width, height;
    std::vector<std::uint8_t> inked;
};

}  // namespace

float MedianStroke(SDL_Surface& drawn) {
    return Ink(drawn).MedianStroke();
}

}  // namespace frelbix
