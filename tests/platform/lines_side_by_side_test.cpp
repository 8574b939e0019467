#include "platform/desktop/lines_side_by_side.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace frelbix {
namespace {

constexpr int kPixel = FontBook::kStepsPerPixel;

bool SamePixels(const FontBook::Line& a, const FontBook::Line& b) {
    if (!a.surface || !b.surface) return !a.surface && !b.surface;
    if (a.surface->w != b.surface->w || a.surface->h != b.surface->h || a.origin != b.origin) return false;
    for (int y = 0; y < a.surface->h; ++y) {
        const auto* rowA = static_cast<const std::uint8_t*>(a.surface->pixels) + y * a.surface->pitch;
        const auto* rowB = static_cast<const std::uint8_t*>(b.surface->pixels) + y * b.surface->pitch;
        if (std::memcmp(rowA, rowB, std::size_t(a.surface->w) * 4) != 0) return false;
    }
    return true;
}

// The helpers take every line that they can write with the faces that they opened ahead, and only those: the others
// stay with the book, which would otherwise wait while a helper opened a face. Each comes out as a book alone writes
// it.
TEST(LinesSideBySideTest, HelpersWriteTheLinesOfTheFacesThatTheyOpenedAhead) {
    struct Case {
        LineRequest request;
        bool sharedWithLatinAlone, sharedWithFacesAhead;
    };
    const Case kCases[] = {
        {{"Play", Font::Latin, 30 * kPixel, 3}, true, true},
        {{"六角 Hex", Font::Latin, 20 * kPixel}, true, true},             // the Latin face has the kanji
        {{"목표를 달성하세요", Font::Korean, 40 * kPixel}, false, true},  // thickened
        {{"레벨 26", Font::Korean, 18 * kPixel, 2}, false, true},
        {{"达成关卡目标", Font::Chinese, 36 * kPixel, 3}, false, true},
        {{"目標を達成 Lv 26", Font::Japanese, 24 * kPixel},
         false,
         true},                                                  // kanji in the Latin face, figures in its own
        {{"Жук 목표", Font::Latin, 16 * kPixel}, false, false},  // looks at the Cyrillic face, not opened ahead
        {{"Уровень", Font::Cyrillic, 16 * kPixel}, false, false},
    };
    std::vector<LineRequest> requests;
    for (const Case& one : kCases) requests.push_back(one.request);
    FontBook alone;
    for (const bool opensAhead : {false, true}) {
        SCOPED_TRACE(opensAhead ? "faces opened ahead" : "the Latin face alone");
        FontBook fonts(3);
        if (opensAhead) {
            for (const Font font : {Font::Korean, Font::Chinese, Font::Japanese}) fonts.OpenAhead(font);
        }
        // The helpers first, so that they take whatever they may.
        int band = -1;
        const RunBands run = [&](int bands, const std::function<void(int)>& job) {
            for (band = bands - 1; band >= 0; --band) job(band);
        };
        std::vector<int> writers(requests.size(), -1);
        std::vector<FontBook::Line> lines(requests.size());
        WriteSideBySide(fonts, requests, run, [&](std::size_t i, FontBook::Line line) {
            writers[i] = band;
            lines[i] = std::move(line);
        });
        for (std::size_t i = 0; i < requests.size(); ++i) {
            SCOPED_TRACE(requests[i].text);
            EXPECT_EQ(writers[i] > 0, opensAhead ? kCases[i].sharedWithFacesAhead : kCases[i].sharedWithLatinAlone);
            const LineRequest& request = requests[i];
            ASSERT_TRUE(lines[i].surface);
            EXPECT_TRUE(
                SamePixels(lines[i], alone.Render(request.text, request.font, request.emSteps, request.outlinePixels)));
        }
    }
}

}  // namespace
}  // namespace frelbix
