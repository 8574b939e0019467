/*
 * Follows a new player from the consent popup through the first level, the shops and a restart,
 * and looks closely at the consent popup's own pages. The tests work through visible buttons and
 * texts, as a player would, and then compare the saved data and the current scene. Their steps
 * build on each other: the lobby does not answer before the consent, and what the restart finds
 * depends on the purchases and settings made before it.
 */
#include "engine/draw/text.h"
#include "engine/node.h"
#include "engine/runtime.h"
#include "ui/popups/privacy_popup.h"
#include "ui/ui_fixture.h"

namespace frelbix {
namespace {

using FirstRunTest = UiTest;

TEST_F(FirstRunTest, ANewPlayerConsentsLearnsWinsShopsAndFindsItAllAgain) {
    // Both tutorial rows belong to level 1: the first shows a text, the second asks for the swap.
    // Cells are written x_y and joined by ^, so 2_7^2_8 is the swap of {2, 7} with {2, 8}.
    Ship(3, {{.gid = 1, .order = 1, .text_key = "Read me", .text_location = "1", .coordination = "goal"},
             {.gid = 1,
              .order = 2,
              .text_key = "Swap",
              .coordination = "2_6^2_7^2_8^2_10",
              .move_position = "2_7^2_8",
              .start_block_point = "2_7",
              .arrow_index = 5,
              .is_action = 1}});
    Settle();
    // Escape must not get round the consent either.
    Escape();
    ClickAndSettle("level_1");
    EXPECT_EQ(Popup(), 0);
    EXPECT_EQ(Scene::Name(), kLobbyScene) << "nothing works before the consent";
    ClickAndSettle("agree");

    ClickAndSettle("level_2");
    EXPECT_EQ(Scene::Name(), kLobbyScene) << "level 2 is locked";
    ClickAndSettle("level_1");
    EXPECT_TRUE(Shows("Read me"));
    EXPECT_EQ(Autoplay(), Outcome::Clear);
    ClickAndSettle("next");
    EXPECT_EQ(GameGlobalData.NowPlayLevel, 2);
    EXPECT_FALSE(GameGlobalData.isTutorial);

    // With no dart left, the slot leads to the item shop, and that to the coin shop and back.
    Player().SetMyDart(-Player().dartCount);
    // Taken before any shopping, as the base for the balance after the restart. It has to be under
    // 200, or buy2 would succeed at once and not lead to the coin shop.
    const int coins = Player().myCoin;
    ClickAndSettle("dart");
    ClickAndSettle("buy2");
    ASSERT_EQ(Popup(), POPUP_COINSHOP);
    ClickAndSettle("buy3");
    // Confirms the purchase that buy3 only asked for.
    ClickAndSettle("buy");
    ClickAndSettle("close");
    // The same offer again, now affordable: closing the coin shop led back to the item shop.
    ClickAndSettle("buy2");

    ClickAndSettle("pause");
    ClickAndSettle("music");
    ClickAndSettle("effects");
    ClickAndSettle("quit");
    ASSERT_EQ(Scene::Name(), kLobbyScene);
    Escape();
    Click("quit");
    EXPECT_TRUE(TheDriver().TheRuntime().IsQuitRequested());

    Restart();
    Settle();
    EXPECT_FALSE(IsVisible("agree"));
    EXPECT_EQ(Player().myLevel, 2);
    // 230 coins came from the coin shop and 200 went on the darts.
    EXPECT_EQ(Player().myCoin, coins + 230 - 200);
    EXPECT_FALSE(GameGlobalData.isBGM || GameGlobalData.isEffect);
    EXPECT_TRUE(IsVisible("level_1/Face/Trophy"));
    EXPECT_EQ(Popup(), POPUP_DAILYTUTORIAL) << "the second counted launch";
    // A lower bound, because the daily popup gives one piece of a tool that may or may not be the
    // dart.
    EXPECT_GE(Player().dartCount, 5);
}

TEST_F(FirstRunTest, TheConsentPopupShowsItsTextsAndOpensThePolicyOnlyWithAnAddress) {
    Settle();
    EXPECT_TRUE(Shows("30"));
    ClickAndSettle("age");
    EXPECT_TRUE(Shows("50"));

    ClickAndSettle("terms");
    EXPECT_TRUE(IsVisible("Terms") && !IsVisible("agree"));
    ClickAndSettle("back");
    // With no web address set, the policy opens as two built-in pages.
    ClickAndSettle("privacy");
    EXPECT_TRUE(IsVisible("Stored") && Shows("1 / 2") && !IsVisible("previous"));
    ClickAndSettle("next");
    EXPECT_TRUE(IsVisible("Sent") && !IsVisible("Stored"));
    EXPECT_TRUE(Shows("2 / 2") && !IsVisible("next")) << "the pages do not wrap round";
    ClickAndSettle("close");
    EXPECT_FALSE(WasLogged("Opening"));

    // The address is looked up at the press, so setting it while the popup is open is enough.
    ThePlatform().settings.Set("web.url", "https://example.org");
    ClickAndSettle("privacy");
    EXPECT_TRUE(WasLogged("Opening https://example.org/gambolin/pp.html"));
    ClickAndSettle("agree");
    EXPECT_EQ(Stored("pp"), 1);
    EXPECT_EQ(Player().GetAllSession(), 1) << "the launch is counted at the next lobby start";
}

// Each page of the policy is as long as its text, and once laid it stands still, as the lobby under it does.
TEST_F(FirstRunTest, ThePolicysPagesFitTheirTextsAndThenStandStill) {
    Runtime& runtime = TheDriver().TheRuntime();
    // Without this, things that rest would not count as still, and StillFor could not be relied on
    // below.
    runtime.LetRestsUntilChangeHold();
    Settle();
    // The order matters: "next" is there only once "privacy" has opened the first page.
    const std::pair<const char*, const char*> pages[] = {{"Stored", "privacy"}, {"Sent", "next"}};
    for (const auto& [page, opener] : pages) {
        SCOPED_TRACE(page);
        ClickAndSettle(opener);
        Wait(2);
        EXPECT_TRUE(runtime.StillFor());
        const Ref<Node> content = PrivacyPopup::Instance()->node->FindDeep(page)->FindDeep("Content");
        const Ref<Text> text = content->Find("Text")->Get<Text>();
        // One font size of room is left beyond the text's own height.
        EXPECT_EQ(content->size.y, text->Extent().y + text->fontSize);
    }
}

}  // namespace
}  // namespace frelbix
