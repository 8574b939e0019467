#include "platform/desktop/font_book.h"

#include <gtest/gtest.h>

#include <cmath>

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

    FontBook fonts;
};

// Drawn large, where nothing fills in, the faces of the other scripts stand beside the Latin one within a sixth of its
// weight, and none outweighs it.
TEST_F(FontBookTest, EveryScriptIsNearlyAsHeavyAsTheLatin) {
    constexpr int kEm = 200;
    const float latin = StrokeOf("Level Goals Score", Font::Latin, kEm);
    constexpr std::pair<Font, const char*> kTexts[] = {
        {Font::Cyrillic, "Уровень Цели Очки"},
        {Font::Japanese, "目標を達成しましょう"},
        {Font::Korean, "목표를 달성하세요"},
        {Font::Chinese, "达成关卡目标"},
    };
    for (const auto& [font, text] : kTexts) {
        const float stroke = StrokeOf(text, font, kEm);
        EXPECT_GE(stroke, 0.85f * latin) << text;
        EXPECT_LE(stroke, latin) << text;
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
        {Font::Korean, "Frelbix 레벨 12 목표", 150},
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

}  // namespace
}  // namespace frelbix
