/*
 * Plays a level through the driver by looking at the settled screen and doing one thing at a time.
 * Autoplay repeats this: it ends on an outcome popup, closes any other popup, follows a running
 * tutorial, and otherwise makes a move. Both kinds of player share that loop and differ only in
 * how MakeMove chooses. Nothing is remembered between actions except the random stream and the
 * count of moves used.
 */
#include "drive/bot.h"

#include <algorithm>

#include "board/hexa_object.h"
#include "core/game_global_data.h"
#include "core/popup_define.h"
#include "core/scene_names.h"
#include "drive/driver.h"
#include "drive/move_choice.h"
#include "drive/screen_state.h"
#include "turn/hint_manager.h"
#include "ui/ingame/tutorial_manager.h"

namespace frelbix {
namespace {

// Tutorial steps and popups spend no move, but no level has this many in a row.
constexpr int kMostActionsPerMove = 50;

// Any other popup, or none, gives no outcome, and Autoplay goes on.
std::optional<Outcome> OutcomeOnScreen() {
    switch (POPUP_DEFINE.POPUP_STATE) {
        case POPUP_LEVELCLEAR: return Outcome::Clear;
        case POPUP_CONTINUE: return Outcome::OutOfMoves;
        case POPUP_LEVELFAIL: return Outcome::NoMoreMatches;
        default: return std::nullopt;
    }
}

void MakeMove(Driver& driver, Player player, Random& choices) {
    const Ref<HintManager> hints = HintManager::Instance();
    // A forced hint takes precedence over the bot's own choice. The casual player passes it by.
    if (player == Player::Bot && hints->isForceHint && hints->nowHintList) {
        return driver.Swap(hints->nowHintList->moveBlock->Cell(), hints->nowHintList->targetBlock->Cell());
    }

    std::vector<Move> moves = AvailableMoves();
    if (moves.empty()) throw std::runtime_error("the board takes input, but there is no move");
    const Move move = player == Player::Bot ? ChooseMove(std::move(moves), choices) : choices.Pick(moves);
    driver.Swap(move.from, move.to);
}

// The order must follow the enum Player, because its values index this table and PlayerNamed turns
// a position back into a value: "casual" is at 1 and gives Player::Casual.
constexpr std::string_view kPlayerNames[] = {"bot", "casual"};

}  // namespace

std::string_view OutcomeName(Outcome outcome) {
    // Must keep the order of the enum Outcome.
    constexpr std::string_view kNames[] = {"clear", "out_of_moves", "no_more_matches"};
    return kNames[static_cast<int>(outcome)];
}

std::string_view PlayerName(Player player) {
    return kPlayerNames[static_cast<int>(player)];
}

std::optional<Player> PlayerNamed(std::string_view name) {
    const auto found = std::ranges::find(kPlayerNames, name);
    if (found == std::end(kPlayerNames)) return std::nullopt;
    return static_cast<Player>(found - std::begin(kPlayerNames));
}

void FollowTutorial(Driver& driver) {
    if (!TutorialManager::Instance()->isSwapAction) return driver.Click("next");

    // Copies, because the clicks below can move the tutorial on to another step.
    const std::vector<DataPos> cells = TutorialManager::Instance()->movePos;
    const Tool tool = TutorialManager::Instance()->stepTool;
    const char* const slot = Tools::HasSlot(tool) ? Tools::Name(tool) : nullptr;
    // A plain swap and the sand shovel need a second cell; the other tools with a slot need one.
    const bool needsTwoCells = !slot || tool == Tool::SandShovel;
    // A step with too few cells cannot be carried out, so the tutorial is skipped instead of
    // reading past the end of the list.
    if (cells.size() < (needsTwoCells ? 2 : 1)) return driver.Click("skip");
    if (!slot) return driver.Swap(cells[0], cells[1]);

    driver.Click(slot);
    // The tool has to be active before the board is tapped.
    driver.Settle();
    driver.Tap(cells[0]);
    if (!needsTwoCells) return;
    driver.Settle();
    driver.Tap(cells[1]);
}

Outcome Autoplay(Driver& driver, Player player, const std::function<void()>& beforeEachAction) {
    // A stream of its own, so that choosing a move never changes what falls next.
    Random choices(1);
    int movesUsed = -1;
    for (int actions = 0; actions < kMostActionsPerMove; ++actions) {
        if (beforeEachAction) beforeEachAction();
        driver.Settle();
        if (Scene::Name() != kGameScene) throw std::runtime_error("no level is being played");
        // Comes before the check for open popups, since the outcomes are popups too and would
        // otherwise be closed.
        if (const std::optional<Outcome> outcome = OutcomeOnScreen()) return *outcome;
        // Each spent move restarts the count, so it is 50 actions without a new move that end in
        // the exception below. Starting movesUsed at -1 makes the first round count as a change.
        if (movesUsed != GameGlobalData.NUMBER_OF_MOVES_USED) actions = 0;
        movesUsed = GameGlobalData.NUMBER_OF_MOVES_USED;

        if (POPUP_DEFINE.IsDisplayed()) {
            driver.Click("close");
        } else if (GameGlobalData.isTutorial) {
            FollowTutorial(driver);
        } else {
            MakeMove(driver, player, choices);
        }
    }
    throw std::runtime_error("the bot's moves have no effect; " + DescribeScreen());
}

}  // namespace frelbix
