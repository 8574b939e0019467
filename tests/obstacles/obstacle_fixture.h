#pragma once

#include <fmt/core.h>

#include "core/game_global_data.h"
#include "core/pools.h"
#include "destruction/destroy_manager.h"
#include "goals/goal_manager.h"
#include "level/game_manager.h"
#include "level/score_manager.h"
#include "support/game_fixture.h"

namespace frelbix {

// Boards whose second column is a hammer: one swap there clears its top three cells, and the refill sets the same
// swap up again, in red and blue by turns.
class ObstacleTest : public GameTest {
protected:
    // Beside the hammer, and fenced off so that nothing slides across.
    static constexpr DataPos kAnvil{1, 1};

    // `rest` is the settings, and further pictures. Half-row 0 is that of the hammer's top cell.
    void StartWithHammer(std::string_view rest) {
        StartLevel(fmt::format(R"(
            queue 2: R B:2 B R:2 R B:2 B R:2 R B:2 B R:2
            {}
            board
            . R+drop
            .
            . R
            .
            . B
            .
            . R)",
                               rest));
    }

    // The second goal is never met, so that the level goes on.
    void StartOnAnvil(std::string_view piece, std::string_view goal = "") {
        StartWithHammer(fmt::format("goals {} V:1\nboard\n.\n. {}+steel45", goal, piece));
    }

    void SwingHammer() { Swap({1, 6}, {1, 4}); }
    void Strike() {
        SwingHammer();
        Settle();
    }

    // As a blast would, but with nothing around it.
    static void Hit(DataPos cell) { DestroyManager::Instance()->DestroyBlock(BlockAt(cell)); }

    template <class T>
    static Ref<T> At(DataPos cell) {
        return BlockAt(cell)->Get<T>();
    }

    static GameManager& Game() { return *GameManager::Instance(); }
    static int Score() { return ScoreManager::Instance()->currentScore; }
    static int GoalLeft() { return GoalManager::Instance()->colCount[0]; }
    static int GoalShown() { return GoalManager::Instance()->ShownSlots()[0].Shown(); }

    // Those of that name that are out of the pool.
    static int CountOut(const Pool& pool, std::string_view effect);
};

}  // namespace frelbix
