#pragma once

#include "core/hexa_object_define.h"

namespace frelbix {

// What has happened in the level in play, for the quests to read. Whoever sees the event adds one.
struct QuestCounters {
    // Blocks removed, by colour.
    int quest_red_block_remove = 0;
    int quest_orange_block_remove = 0;
    int quest_yellow_block_remove = 0;
    int quest_green_block_remove = 0;
    int quest_blue_block_remove = 0;
    int quest_purple_block_remove = 0;
    int quest_pink_block_remove = 0;

    // Special blocks made.
    int quest_rocket_create = 0;
    int quest_boomerang_create = 0;
    int quest_tnt_create = 0;
    int quest_turtle_create = 0;
    int quest_ufo_create = 0;

    // Pairs of special blocks swapped.
    int quest_rocket_rocket_create = 0;
    int quest_rocket_boomerang_create = 0;
    int quest_rocket_tnt_create = 0;
    int quest_rocket_turtle_create = 0;
    int quest_rocket_ufo_create = 0;
    int quest_boomerang_boomerang_create = 0;
    int quest_boomerang_tnt_create = 0;
    int quest_boomerang_turtle_create = 0;
    int quest_boomerang_ufo_create = 0;
    int quest_tnt_tnt_create = 0;
    int quest_tnt_turtle_create = 0;
    int quest_tnt_ufo_create = 0;
    int quest_turtle_turtle_create = 0;
    int quest_turtle_ufo_create = 0;
    int quest_ufo_ufo_create = 0;

    // Special blocks removed.
    int quest_rocket_remove = 0;
    int quest_boomerang_remove = 0;
    int quest_tnt_remove = 0;
    int quest_turtle_remove = 0;
    int quest_ufo_remove = 0;

    // Obstacles and tiles removed.
    int quest_topspin_remove = 0;
    int quest_jack_remove = 0;
    int quest_pocketball_remove = 0;
    int quest_ballpool_remove = 0;
    int quest_paperflight_remove = 0;
    int quest_colorpaperflight_remove = 0;
    int quest_tick_remove = 0;
    int quest_legoblock_remove = 0;
    int quest_pack_remove = 0;
    int quest_bear_remove = 0;
    int quest_random_remove = 0;
    int quest_shiled_remove = 0;
    int quest_bubble_remove = 0;
    int quest_bunny_remove = 0;
    int quest_jandi_remove = 0;

    // Tools and boosters used.
    int quest_3move_use = 0;
    int quest_ufo_use = 0;
    int quest_turtle_use = 0;
    int quest_punchgun_use = 0;
    int quest_sandshovel_use = 0;
    int quest_crossdart_use = 0;
    int quest_netgun_use = 0;
    int quest_scissors_use = 0;

    // Results.
    int quest_over_mypoint = 0;
    int quest_over_friends_point = 0;
    int quest_gold_trophy = 0;
    int quest_cristal_trophy = 0;

    void ResetQuestCounters() { *this = {}; }

    // Each raises the counter of that colour or kind, if there is one.
    void CountColorRemoved(ColorType color);
    void CountSpecialCreated(BlockType type);
    void CountSpecialRemoved(BlockType type);
};

}  // namespace frelbix
