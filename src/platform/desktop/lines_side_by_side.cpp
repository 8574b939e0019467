#include "platform/desktop/lines_side_by_side.h"

#include <algorithm>
#include <atomic>
#include <vector>

namespace frelbix {
namespace {

// Each book takes the next few lines whenever it is free, so that none waits on another that was woken late or took
// the larger lines; a few at a time, of about the same size, share their glyphs.
constexpr std::size_t kLinesAtATime = 4;

// The lines that only the book itself may write, and the others, of about the same size together.
struct Shares {
    std::vector<std::size_t> own, latin;
};

Shares ShareOut(FontBook& fonts, std::span<const LineRequest> requests) {
    Shares shares;
    for (std::size_t i = 0; i < requests.size(); ++i) {
        (fonts.IsLatinOnly(requests[i].text, requests[i].font) ? shares.latin : shares.own).push_back(i);
    }
    std::ranges::stable_sort(shares.latin, {},
                             [&](std::size_t i) { return std::pair(requests[i].emSteps, requests[i].outlinePixels); });
    return shares;
}

}  // namespace

void WriteSideBySide(FontBook& fonts, std::span<const LineRequest> requests, const RunBands& run,
                     const TakeLine& take) {
    const Shares shares = ShareOut(fonts, requests);
    std::atomic<std::size_t> next{0};
    run(fonts.HelperCount() + 1, [&](int band) {
        FontBook& book = band == 0 ? fonts : fonts.Helper(band - 1);
        const auto write = [&](std::size_t i) {
            const LineRequest& request = requests[i];
            take(i, book.Render(request.text, request.font, request.emSteps, request.outlinePixels));
        };
        if (band == 0) std::ranges::for_each(shares.own, write);
        for (std::size_t from = next.fetch_add(kLinesAtATime); from < shares.latin.size();
             from = next.fetch_add(kLinesAtATime)) {
            const std::size_t to = std::min(from + kLinesAtATime, shares.latin.size());
            std::for_each(shares.latin.begin() + std::ptrdiff_t(from), shares.latin.begin() + std::ptrdiff_t(to),
                          write);
        }
    });
}

}  // namespace frelbix
