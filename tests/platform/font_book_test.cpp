#include "platform/desktop/font_book.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "platform/desktop/stroke_width.h"

namespace frelbix {
namespace {

class FontBookTest : public testing::Test {
protected:
    FontBook::Line Draw(const char* text, Font font, int emPixels) {
        return fonts.Render(text, font, emPixels * FontBook::kStepsPerPixel, 0);
    }

    float StrokeOf(const char* text, Font font, int emPixels) {
        const FontBook::Line line = Draw(text, font, emPixels);
        return line.surface ? MedianStroke(*line.surface) / float(emPixels) : 0;
    }

    // The extent of the ink that covers at least half a pixel, from the line's origin.
    struct InkBounds {
        float left = 0, right = 0, top = 0, bottom = 0;
    };
    static InkBounds InkOf(const FontBook::Line& line) {
        SDL_Surface& surface = *line.surface;
        int left = surface.w, right = 0, top = surface.h, bottom = 0;
        for (int y = 0; y < surface.h; ++y) {
            const auto* row =
                reinterpret_cast<const std::uint32_t*>(static_cast<std::uint8_t*>(surface.pixels) + y * surface.pitch);
            for (int x = 0; x < surface.w; ++x) {
                if ((row[x] >> 24) < 128) continue;
                left = std::min(left, x), right = std::max(right, x + 1);
                top = std::min(top, y), bottom = std::max(bottom, y + 1);
            }
        }
        const Vec2 origin = line.origin;
        return {float(left) - origin.x, float(right) - origin.x, float(top) - origin.y, float(bottom) - origin.y};
    }

    FontBook fonts;
};

// Where nothing fills in, the faces of the other scripts stand beside the Latin one within a sixth of its weight, and
// none outweighs it: drawn large, and at the sizes of titles and buttons, where the Korean and Chinese faces are
// thickened by less than a pixel.
TEST_F(FontBookTest, EveryScriptIsNearlyAsHeavyAsTheLatin) {
    constexpr std::pair<Font, const char*> kTexts[] = {
        {Font::Cyrillic, "Уровень Цели Очки"},
        {Font::Japanese, "目標を達成しましょう"},
        {Font::Korean, "목표를 달성하세요"},
        {Font::Chinese, "达成关卡目标"},
    };
    for (const int em : {40, 80, 200}) {
        const float latin = StrokeOf("Level Goals Score", Font::Latin, em);
        for (const auto& [font, text] : kTexts) {
            const float stroke = StrokeOf(text, font, em);
            EXPECT_GE(stroke, 0.85f * latin) << text << " at " << em;
            EXPECT_LE(stroke, latin) << text << " at " << em;
        }
    }
}

// Below an em of 30 pixels, where the HUD's labels and the popups' and pages' running texts are, Korean is drawn as it
// is cut: even a quarter of a pixel of ring there closes gaps between the bars of 를 and 달, which then measure as one
// stroke far heavier than the Latin face's.
TEST_F(FontBookTest, SmallKoreanKeepsTheBarsOfItsLettersApart) {
    for (int em = 20; em < 30; ++em) {
        EXPECT_LE(StrokeOf("목표를 달성하세요", Font::Korean, em), StrokeOf("Level Goals Score", Font::Latin, em))
            << "at " << em;
    }
}

// A line is drawn as wide as it was measured, at the sizes where a face is swapped for a heavier cut or thickened and
// at those where it is not, with figures and Latin letters among the characters.
TEST_F(FontBookTest, LinesAreDrawnAsWideAsTheyMeasure) {
    struct Case {
        Font font;
        const char* text;
        int emPixels;
    };
    constexpr Case kCases[] = {
        {Font::Japanese, "Frelbix Level 12: 目標をクリア", 16},
        {Font::Japanese, "Frelbix Level 12: 目標をクリア", 80},
        {Font::Korean, "Frelbix 레벨 12 목표", 40},
        {Font::Korean, "Frelbix 레벨 12 목표", 150},
        {Font::Chinese, "Frelbix 第12关 达成目标", 64},
        {Font::Chinese, "Frelbix 第12关 达成目标", 150},
    };
    for (const auto& [font, text, em] : kCases) {
        const FontBook::Line line = Draw(text, font, em);
        ASSERT_TRUE(line.surface) << text;
        // The surface holds the line with the same margin on either side, which the origin stands in from the left
        // edge, and a pixel to spare on each.
        const float drawn = float(line.surface->w) - 2 * line.origin.x - 2;
        EXPECT_NEAR(drawn, fonts.Width(text, font, float(em)), 2) << text << " at " << em;
    }
}

// The run that is thickened by a fraction of a pixel is drawn larger and reduced: its ink stands where that of the same
// line drawn four times as large does, to a pixel, left and right of the text's start and above and below its middle.
TEST_F(FontBookTest, ALineThickenedByAFractionOfAPixelStaysInPlace) {
    constexpr int kEm = 40, kLarger = 4;
    for (const auto& [font, text] :
         {std::pair{Font::Korean, "레벨 12 를 확"}, std::pair{Font::Chinese, "第12关 器 数"}}) {
        const InkBounds small = InkOf(Draw(text, font, kEm)), large = InkOf(Draw(text, font, kEm * kLarger));
        EXPECT_NEAR(small.left, large.left / kLarger, 1) << text;
        EXPECT_NEAR(small.right, large.right / kLarger, 1) << text;
        EXPECT_NEAR(small.top, large.top / kLarger, 1) << text;
        EXPECT_NEAR(small.bottom, large.bottom / kLarger, 1) << text;
    }
}

}  // namespace
}  // namespace frelbix
