#include "platform/desktop/foreseen_rasters.h"

#include <gtest/gtest.h>

#include "drive/temporary_folder.h"
#include "platform/desktop/drawings.h"
#include "platform/resources.h"

namespace frelbix {
namespace {

constexpr PixelSize kWindow{400, 700}, kCanvas{400, 711};

using Shown = KeptRasters::Shown;

const Shown kBackdrop{"background/lobby", {720, 1280}, {400, 711}};
const Shown kPanel{"ui/panel", {680, 960}, {378, 533}};
const Shown kLogo{"ui/logo", {520, 200}, {289, 111}};

class ForeseenRastersTest : public testing::Test {
protected:
    // A launch that shows these and then closes its window, so soon or so late after its first frame.
    std::vector<Shown> LaunchShowing(const std::vector<Shown>& shown, std::chrono::milliseconds open) {
        Drawings drawings(resources, kept);
        ForeseenRasters foreseen(drawings);
        const auto start = ForeseenRasters::Clock::now();
        foreseen.Begin(
            kWindow, kCanvas, [](const Shown&) { return std::nullopt; }, start);
        for (const Shown& one : shown) {
            foreseen.Note(Picture(one.picture), one.area, {Picture(one.picture).Index(), {}, one.pixels});
        }
        foreseen.Tick(start + open);
        foreseen.End();
        return kept->ShownBefore(kWindow, kCanvas);
    }

    TemporaryFolder folder;
    std::shared_ptr<Resources> resources = std::make_shared<Resources>(Resources::DefaultRoot());
    std::shared_ptr<KeptRasters> kept = std::make_shared<KeptRasters>(folder.Path() / "rasters");
};

// A launch ended before its first screens are over keeps what they showed all the same; where the last launch had
// shown more, what this one did not come to stays after it. Once the first screens are over, what they showed stands
// alone: the first launch's popup is not read ahead for ever after.
TEST_F(ForeseenRastersTest, KeepsWhatTheFirstScreensShowedHoweverSoonTheWindowCloses) {
    using namespace std::chrono_literals;
    EXPECT_EQ(LaunchShowing({kBackdrop}, 300ms), (std::vector{kBackdrop}));
    EXPECT_EQ(LaunchShowing({kBackdrop, kLogo, kPanel}, 3s), (std::vector{kBackdrop, kLogo, kPanel}));
    EXPECT_EQ(LaunchShowing({kBackdrop, kPanel}, 300ms), (std::vector{kBackdrop, kPanel, kLogo}));
    EXPECT_EQ(LaunchShowing({kBackdrop, kPanel}, 3s), (std::vector{kBackdrop, kPanel}));
}

// The cache's budget holds a few screens of a window at a canvas unit a pixel; a window with nine times the pixels
// reads ahead a screen that takes over that budget, as a maximised one at 3840 x 2139 does.
TEST_F(ForeseenRastersTest, ReadsAheadAsMuchMoreAsTheWindowHasPixels) {
    constexpr PixelSize kLarge{2160, 3840}, kPanelPixels{1500, 1500};
    const std::vector<Shown> screen{{"ui/panel", {600, 600}, kPanelPixels}, {"ui/panel", {601, 601}, kPanelPixels}};
    ASSERT_GT(2 * ForeseenRasters::BytesOf(kPanelPixels), TextureCache::kBudgetBytes);
    Drawings drawings(resources, kept);
    for (const Shown& one : screen) ASSERT_TRUE(drawings.Rasterise(Picture(one.picture), one.area, one.pixels));
    for (const PixelSize window : {kWindow, kLarge}) {
        SCOPED_TRACE(window.width);
        kept->KeepShown(window, {720, 1280}, screen);
        ForeseenRasters foreseen(drawings);
        const auto keyOf = [](const Shown& one) -> std::optional<RasterKey> {
            return RasterKey{Picture(one.picture).Index(), {int(one.area.x), int(one.area.y)}, one.pixels};
        };
        foreseen.Begin(window, {720, 1280}, keyOf);
        EXPECT_EQ(foreseen.Take(*keyOf(screen[1])).valid(), window == kLarge);
    }
}

}  // namespace
}  // namespace frelbix
