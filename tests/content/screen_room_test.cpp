// What each language's texts need of the screens' layout: room enough to be read, and nothing laid over what the
// player weighs an offer against.
#include "engine/draw/text.h"
#include "engine/node.h"
#include "engine/widgets/widget_events.h"
#include "level/game_play.h"
#include "level/tool.h"
#include "support/game_fixture.h"

namespace frelbix {
namespace {

// The smallest text of the HUD, the score's caption, which stands 12 pixels high at the window's usual size.
constexpr float kSmallestReadable = 21;

// Each test runs once per language. Named and TextAt look only at widgets that are visible at that
// moment, so a test must let the screen settle before it asks.
class ScreenRoomTest : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    ScreenRoomTest() { options.settings.Set("device.language", GetParam()); }

    static std::vector<WidgetInfo> Named(std::string_view name) {
        std::vector<WidgetInfo> found;
        for (const WidgetInfo& widget : VisibleWidgets()) {
            // The name must match in full, and all matches are kept, so that tests can check how
            // many there are.
            if (widget.node->name == name) found.push_back(widget);
        }
        return found;
    }

    static Ref<Text> TextAt(std::string_view pathEnd) {
        for (const WidgetInfo& widget : VisibleWidgets()) {
            // The first match wins. Starting the path's end with a slash keeps it from matching
            // the tail of a longer name.
            if (widget.node->Path().ends_with(pathEnd)) return widget.node->Get<Text>();
        }
        ADD_FAILURE() << "nothing shows at " << pathEnd;
        return {};
    }
};

TEST_P(ScreenRoomTest, TheConsentButtonSaysItOnOneLine) {
    Settle();
    const Ref<Text> label = TextAt("/agree/Face/Label");
    // TextAt reports a missing label but returns an empty reference, so the test has to stop here.
    ASSERT_TRUE(label);
    // Text broken over two lines would be about twice as high as this limit; the extra 1% leaves
    // room for rounding. The height is measured against the size shown, so text that was shrunk to
    // fit one line passes.
    EXPECT_LE(label->Extent().y, kLineHeightPerEm * label->ShownFontSize() * 1.01f) << label->text;
}

TEST_P(ScreenRoomTest, TheWordUnderADiscountIsAsLargeAsTheHudsSmallest) {
    TheDriver().StartLevel(46);
    Settle();
    GamePlay::OpenItemShop(Tool::NetGun);
    Settle();
    const std::vector<WidgetInfo> words = Named("Off");
    // Without the count the loop would pass even if no discount were shown.
    ASSERT_EQ(words.size(), 2u);
    for (const WidgetInfo& word : words) {
        EXPECT_GE(word.node->Get<Text>()->ShownFontSize(), kSmallestReadable) << word.text;
    }
}

TEST_P(ScreenRoomTest, TheCoinCounterOfAnOfferCoversNeitherTheGoalsNorTheScore) {
    const std::pair<const char*, Callback> offers[] = {
        {"item shop", [] { GamePlay::OpenItemShop(Tool::NetGun); }},
        {"continue", [] { GamePlay::FailBtn(); }},
    };
    for (const auto& [offer, open] : offers) {
        // Each offer opens over a newly started level, so nothing of the previous one is left on
        // the screen.
        TheDriver().StartLevel(46);
        Settle();
        open();
        Settle();
        const std::vector<WidgetInfo> counter = Named("coins");
        ASSERT_EQ(counter.size(), 1u) << offer;
        for (const WidgetInfo& covered : VisibleWidgets()) {
            const std::string path = covered.node->Path();
            // The slash after Goals picks what lies inside that panel but not the panel itself;
            // Score has none and so takes in its own node too.
            if (!path.starts_with("Canvas/TopUI/Panel/Goals/") && !path.starts_with("Canvas/TopUI/Panel/Score")) {
                continue;
            }
            EXPECT_TRUE(counter.front().rect.Intersection(covered.rect).IsEmpty()) << offer << ": " << path;
        }
    }
}

// The same ten codes are listed in the language and text fit tests; a new language has to be added
// to each list.
INSTANTIATE_TEST_SUITE_P(Shipped, ScreenRoomTest,
                         testing::Values("en", "de", "it", "fr", "pt", "ru", "es", "ja", "ko", "zh"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace frelbix
