// The further boards of a level with sub-levels. They are built at the level's start and stand in a row to the right
// of the main board. Only the board in play is in the registry, so no rule needs to know about the others.
#pragma once

#include <map>
#include <vector>

#include "board/block_list.h"
#include "board/global_data_manager.h"
#include "core/singleton.h"
#include "level/level_plan.h"

namespace frelbix {

class SubBoards : public Singleton<SubBoards> {
public:
    // From one board to the next, in world units.
    static constexpr float kSpacing = 10;

    // Before the main board is built. Stops at the first row that is missing or unreadable, and returns how many
    // boards there are.
    int Build(int count);
    // After the main board is built, whose zoom the row has to undo.
    void LineUp() const;
    // Makes a board the one in play.
    const LevelPlan& Enter(int index);

private:
    // Everything that spawning a board leaves in the managers.
    struct Contents {
        Ref<Node> blockParent, tileParent;
        BlockMap blocks;
        TileMap tiles;
        std::map<int, DataPos> warpStarts;
        BlockList jacks, bunnies, fish;
        int pocketBalls = 0;

        void SwapWithBoardInPlay();
    };

    struct Board {
        LevelPlan plan;
        Contents contents;
        Vec2 zoom;
    };

    void Add(LevelPlan plan);

    std::vector<Board> boards;
};

}  // namespace frelbix
