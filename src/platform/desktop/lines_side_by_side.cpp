#include "platform/desktop/lines_side_by_side.h"

#include <algorithm>
#include <atomic>
#include <vector>

namespace frelbix {
namespace {

// The lines that only the book itself may write, and the others, the largest first, so that the last to be taken are
// the quickest.
struct Shares {
    std::vector<std::size_t> own, shared;
};

Shares ShareOut(FontBook& fonts, std::span<const LineRequest> requests) {
    Shares shares;
    for (std::size_t i = 0; i < requests.size(); ++i) {
        (fonts.HelpersHaveFacesFor(requests[i].text, requests[i].font) ? shares.shared : shares.own).push_back(i);
    }
    std::ranges::stable_sort(shares.shared, std::greater{},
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
        // One at a time, whenever a book is free, so that none waits on another that was woken late or took several
        // large ones: a large thickened line takes 3 to 5 ms, as long as a helper's whole share of a Latin lobby.
        for (std::size_t at = next++; at < shares.shared.size(); at = next++) write(shares.shared[at]);
    });
}

}  // namespace frelbix
