#include "drive/bot.h"

#include "board/hexa_object.h"
#include "core/game_global_data.h"
#include "core/scene_names.h"
#include "drive/driver.h"
#include "drive/screen_state.h"
#include "turn/hint_manager.h"
#include "turn/hint_search.h"
#include "turn/possible_moves.h"
#include "ui/ingame/tutorial_manager.h"
#include "ui/popup/popup_define.h"

namespace frelbix {
namespace {

// Tutorial steps and popups spend no move, but no level has this many in a row.
constexpr int kMostActionsPerMove = 50;

std::optional<Outcome> OutcomeOnScreen() {
    switch (POPUP_DEFINE.POPUP_STATE) {
        case POPUP_LEVELCLEAR: return Outcome::Clear;
        case POPUP_CONTINUE: return Outcome::OutOfMoves;
        case POPUP_LEVELFAIL: return Outcome::NoMoreMatches;
        default: return std::nullopt;
    }
}

void FollowTutorial(Driver& driver) {
    if (!TutorialManager::Instance()->isSwapAction) return driver.Click("next");

    const std::vector<DataPos> cells = TutorialManager::Instance()->movePos;
    const Tool tool = TutorialManager::Instance()->stepTool;
    const char* const slot = Tools::HasSlot(tool) ? Tools::Name(tool) : nullptr;
    const bool needsTwoCells = !slot || tool == Tool::SandShovel;
    if (cells.size() < (needsTwoCells ? 2 : 1)) return driver.Click("skip");
    if (!slot) return driver.Swap(cells[0], cells[1]);

    driver.Click(slot);
    driver.Settle();
    driver.Tap(cells[0]);
    if (!needsTwoCells) return;
    driver.Settle();
    driver.Tap(cells[1]);
}

void FollowHint(Driver& driver) {
    static const std::vector<int> kStrongestFirst = {7, 6, 5, 4, 3, 2, 1};
    const Ref<HintManager> hints = HintManager::Instance();
    const std::optional<HintList> hint =
        hints->isForceHint ? hints->nowHintList : CheckAllHint(kStrongestFirst, Random::Rules());
    if (hint) return driver.Swap(hint->moveBlock->Cell(), hint->targetBlock->Cell());

    // A few moves are never hinted, such as a wild block with a special one in a bubble.
    const std::vector<Move> moves = AvailableMoves();
    if (moves.empty()) throw std::runtime_error("the board takes input, but there is no move");
    driver.Swap(moves.front().from, moves.front().to);
}

}  // namespace

std::string_view OutcomeName(Outcome outcome) {
    constexpr std::string_view kNames[] = {"clear", "out_of_moves", "no_more_matches"};
    return kNames[static_cast<int>(outcome)];
}

Outcome Autoplay(Driver& driver) {
    int movesUsed = -1;
    for (int actions = 0; actions < kMostActionsPerMove; ++actions) {
        driver.Settle();
        if (Scene::Name() != kGameScene) throw std::runtime_error("no level is being played");
        if (const std::optional<Outcome> outcome = OutcomeOnScreen()) return *outcome;
        if (movesUsed != GameGlobalData.NUMBER_OF_MOVES_USED) actions = 0;
        movesUsed = GameGlobalData.NUMBER_OF_MOVES_USED;

        if (POPUP_DEFINE.IsDisplayed()) {
            driver.Click("close");
        } else if (GameGlobalData.isTutorial) {
            FollowTutorial(driver);
        } else {
            FollowHint(driver);
        }
    }
    throw std::runtime_error("the bot's moves have no effect; " + DescribeScreen());
}

}  // namespace frelbix
