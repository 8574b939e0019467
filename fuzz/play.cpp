/*
 * Drives a loaded level through at most five actions. SeedChanceWith has to come before the level
 * starts and PlayAFewMoves after it, because the second takes its choices from the generator that
 * the first has set.
 */
#include "fuzz/play.h"

#include "board/create_manager.h"
#include "board/tile_object.h"
#include "core/game_global_data.h"
#include "core/popup_define.h"
#include "core/scene_names.h"
#include "drive/bot.h"
#include "engine/random.h"
#include "fuzz/rig.h"
#include "level/tool.h"
#include "turn/possible_moves.h"

namespace frelbix::Fuzz {
namespace {

constexpr int kActions = 5;
constexpr int kActionsPerTool = 4;

void UseAnyTool(Rig& rig, Random& choice) {
    const Tool tool = choice.Pick(kTools);
    const auto tiles = BoardTilesByRow();
    if (tiles.empty()) return;
    const DataPos cell = choice.Pick(tiles)->Cell();
    Tools::AddStock(tool, 1);
    rig.TheDriver().Click(Tools::Name(tool));
    if (rig.Settle()) rig.TheDriver().Tap(cell);
    if (tool == Tool::SandShovel && rig.Settle()) rig.TheDriver().Tap(cell.Step(choice.Pick(kSideDirections)));
}

void MakeAnyMove(Driver& driver, Random& choice) {
    const std::vector<Move> moves = AvailableMoves();
    if (moves.empty()) return;
    const Move move = choice.Pick(moves);
    driver.Swap(move.from, move.to);
}

}  // namespace

void SeedChanceWith(std::string_view input) {
    Random::Rules() = Random(std::hash<std::string_view>()(input));
}

void PlayAFewMoves(Rig& rig) {
    Driver& driver = rig.TheDriver();
    // A copy, so that choosing actions here does not advance the generator that the game's own
    // rules draw from.
    Random choice = Random::Rules();
    // Settle comes first, since its frames may change the scene or open a popup; a board that goes
    // on scoring ends the play.
    for (int action = 0; rig.Settle() && Scene::Name() == kGameScene && action < kActions; ++action) {
        if (POPUP_DEFINE.IsDisplayed()) {
            driver.Press(Key::Escape);
        } else if (GameGlobalData.isTutorial) {
            FollowTutorial(driver);
        } else if (choice.Range(0, kActionsPerTool) == 0) {
            UseAnyTool(rig, choice);
        } else {
            MakeAnyMove(driver, choice);
        }
    }
}

}  // namespace frelbix::Fuzz
