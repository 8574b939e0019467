/*
 * Walks through the game's screens in each language and checks that no text had to shrink below
 * 60% of its designed size. Screens are reached the way a player would, by clicks, or by calling
 * GamePlay directly, and then every visible label is measured. Texts that would take long to
 * reach, such as tutorial bubbles and help pages, are instead written one after another into the
 * label that shows them.
 */
#include "engine/draw/text.h"
#include "engine/node.h"
#include "engine/widgets/widget_events.h"
#include "level/game_play.h"
#include "level/tool.h"
#include "platform/platform.h"
#include "platform/resources.h"
#include "services/language_pack.h"
#include "services/locale_manager.h"
#include "support/game_fixture.h"
#include "ui/ingame/tutorial_manager.h"
#include "ui/popups/tutorial_play_popup.h"

namespace frelbix {
namespace {

// Smaller than this share of its designed size, a text is too small to read at the window's usual size.
constexpr float kSmallestShare = 0.6f;

class TextFitTest : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    TextFitTest() { options.settings.Set("device.language", GetParam()); }

    static void ExpectFits(const Text& label, std::string_view where) {
        // A label designed at 40, for example, must still be shown at 24 or more.
        EXPECT_GE(label.ShownFontSize(), kSmallestShare * label.fontSize)
            << where << ", " << label.node->name << ": \"" << label.text << "\"";
    }

    static void ExpectScreenFits(std::string_view screen) {
        for (const WidgetInfo& widget : VisibleWidgets()) {
            const Ref<Text> label = widget.node->Get<Text>();
            // Many widgets carry no text, and an empty label has nothing to read, so both are
            // passed over.
            if (label && !label->text.empty()) ExpectFits(*label, screen);
        }
    }

    // Writes the text of each key into the label, as the game would.
    static void ExpectEachFits(Ref<Text> label, const std::vector<std::string>& keys) {
        // No frame passes between writing and measuring, so ShownFontSize has to answer for the
        // new text at once. The label keeps the last text written.
        for (const std::string& key : keys) {
            LocaleManager::Instance()->SetString(label, key);
            ExpectFits(*label, key);
        }
    }

    static std::vector<std::string> KeysStartingWith(std::string_view prefix) {
        // Only the keys are taken from the English pack; SetString looks up the text in the
        // language under test. This relies on all packs having the same keys.
        const auto rows = ParseLanguagePack(ThePlatform().resources->Read("locale/en.json").value());
        std::vector<std::string> keys;
        for (const LanguageRow& row : rows.value()) {
            if (row.key.starts_with(prefix)) keys.push_back(row.key);
        }
        return keys;
    }

    void Level(int number) {
        TheDriver().StartLevel(number);
        Settle();
    }
};

TEST_P(TextFitTest, TheFirstRunTheLobbyAndItsShopFit) {
    Settle();
    ExpectScreenFits("consent");
    // The order is a path through the screens, where each click needs the button that the one
    // before it brought up. The consent screen is left with agree, and coins then opens the shop,
    // which is closed and opened a second time.
    for (const char* button : {"privacy", "next", "back", "terms", "back", "agree", "coins", "close", "coins"}) {
        Click(button);
        Settle();
        ExpectScreenFits(button);
    }
}

TEST_P(TextFitTest, TheLevelsScreensAndPopupsFit) {
    const std::pair<const char*, Callback> screens[] = {
        {"three goals", [] {}},
        {"pause", [this] { Click("pause"); }},
        {"item shop", [] { GamePlay::OpenItemShop(Tool::NetGun); }},
        {"continue", [] { GamePlay::FailBtn(); }},
        {"clear", [] { GamePlay::ClearBtn(3); }},
    };
    for (const auto& [screen, open] : screens) {
        // The level starts afresh for each screen, so that popups do not pile up. The first entry
        // opens nothing and measures the level itself.
        Level(46);
        open();
        Settle();
        // Three more seconds let in texts that appear only after the screen has settled.
        Wait(3);
        ExpectScreenFits(screen);
    }
}

TEST_P(TextFitTest, EveryTutorialBubbleHelpPageAndToolFits) {
    // Level 1 brings up the tutorial, whose bubble label is then used for all its texts.
    Level(1);
    ExpectScreenFits("tutorial");
    ExpectEachFits(TutorialManager::Instance()->desText, KeysStartingWith("Tutorial_"));
    const TutorialPlayPopup& help = *TutorialPlayPopup::Instance();
    for (const auto& [topic, page] : help.pages) {
        ExpectEachFits(help.titleText, {page.titleKey});
        ExpectEachFits(help.descriptionText, {page.textKey});
    }
    // The shop's texts depend on the tool it is opened for, so each tool gets a level and a shop
    // of its own.
    for (const Tool tool : {Tool::PunchGun, Tool::Scissors, Tool::NetGun, Tool::Dart, Tool::SandShovel}) {
        Level(46);
        GamePlay::OpenItemShop(tool);
        Settle();
        ExpectScreenFits("item shop");
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, TextFitTest,
                         testing::Values("en", "de", "it", "fr", "pt", "ru", "es", "ja", "ko", "zh"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace frelbix
