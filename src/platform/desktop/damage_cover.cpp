#include "platform/desktop/damage_cover.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

#include "platform/desktop/blit.h"

namespace frelbix {
namespace {

// Each rectangle costs a walk over the frame's layers and a request to X, so the cut cover must leave out an eighth of
// the pixels, and a burst's sparks, in hundreds of tiny rectangles, are joined as before.
constexpr std::size_t kMostToCut = 48;
constexpr std::size_t kMostPieces = 48;
constexpr std::int64_t kMostEighthsOfJoined = 7;

std::int64_t AreaOf(const SDL_Rect& rect) {
    return std::int64_t{rect.w} * rect.h;
}

std::int64_t Area(const std::vector<SDL_Rect>& rects) {
    std::int64_t area = 0;
    for (const SDL_Rect& rect : rects) area += AreaOf(rect);
    return area;
}

struct Span {
    int from, to;
    bool operator==(const Span&) const = default;
};

// The columns that the rectangles cover in the rows [top, bottom), which each either spans or misses.
std::vector<Span> SpansOf(const std::vector<SDL_Rect>& rects, int top, int bottom) {
    std::vector<Span> spans;
    for (const SDL_Rect& rect : rects) {
        if (rect.y <= top && rect.y + rect.h >= bottom) spans.push_back({rect.x, rect.x + rect.w});
    }
    std::ranges::sort(spans, {}, &Span::from);
    std::vector<Span> joined;
    for (const Span& span : spans) {
        if (!joined.empty() && span.from <= joined.back().to) {
            joined.back().to = std::max(joined.back().to, span.to);
        } else {
            joined.push_back(span);
        }
    }
    return joined;
}

// Bands of rows between the edges of the rectangles, each band its covered columns; neighbouring bands that cover the
// same columns are one.
std::vector<SDL_Rect> CutAlongRows(const std::vector<SDL_Rect>& rects) {
    std::vector<int> edges;
    for (const SDL_Rect& rect : rects) edges.insert(edges.end(), {rect.y, rect.y + rect.h});
    std::ranges::sort(edges);
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

    std::vector<SDL_Rect> pieces;
    std::vector<Span> open;
    int openTop = 0;
    const auto close = [&](int bottom) {
        for (const Span& span : open) pieces.push_back({span.from, openTop, span.to - span.from, bottom - openTop});
    };
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        std::vector<Span> spans = SpansOf(rects, edges[i], edges[i + 1]);
        if (spans == open) continue;
        close(edges[i]);
        open = std::move(spans);
        openTop = edges[i];
    }
    if (!edges.empty()) close(edges.back());
    return pieces;
}

}  // namespace

std::vector<SDL_Rect> CoverOf(std::vector<SDL_Rect> changed) {
    std::erase_if(changed, [](const SDL_Rect& rect) { return SDL_RectEmpty(&rect); });
    // A blit that changed in place gives the same bounds twice, and the hint's sides share their block's.
    const auto key = [](const SDL_Rect& rect) { return std::tuple(rect.y, rect.x, rect.h, rect.w); };
    std::ranges::sort(changed, {}, key);
    changed.erase(std::unique(changed.begin(), changed.end(),
                              [](const SDL_Rect& a, const SDL_Rect& b) { return SDL_RectEquals(&a, &b); }),
                  changed.end());

    std::vector<SDL_Rect> joined;
    for (const SDL_Rect& rect : changed) AddDamage(joined, rect);
    if (changed.size() < 2 || changed.size() > kMostToCut) return joined;
    std::vector<SDL_Rect> cut = CutAlongRows(changed);
    const bool isWorthIt = cut.size() <= kMostPieces && Area(cut) * 8 <= Area(joined) * kMostEighthsOfJoined;
    return isWorthIt ? cut : joined;
}

}  // namespace frelbix
