/*
 * Maps a colour or block type to its quest counter through tables of pointers to members, indexed
 * by enum value. The range check before each lookup must cover the same values as its table, in
 * the same order.
 */
#include "core/quest_counters.h"

namespace frelbix {
namespace {

using Counter = int QuestCounters::*;
using Q = QuestCounters;

// From Red to Pink.
constexpr Counter kColorsRemoved[] = {
    &Q::quest_red_block_remove,   &Q::quest_orange_block_remove, &Q::quest_yellow_block_remove,
    &Q::quest_green_block_remove, &Q::quest_blue_block_remove,   &Q::quest_purple_block_remove,
    &Q::quest_pink_block_remove,
};

struct SpecialCounters {
    Counter created;
    Counter removed;
};

// Shared by the three stripe directions, so quests see one kind of rocket.
constexpr SpecialCounters kRockets{&Q::quest_rocket_create, &Q::quest_rocket_remove};

// From Fly to Rainbow.
constexpr SpecialCounters kSpecials[] = {
    {&Q::quest_boomerang_create, &Q::quest_boomerang_remove},
    {&Q::quest_turtle_create, &Q::quest_turtle_remove},
    kRockets,
    kRockets,
    kRockets,
    {&Q::quest_tnt_create, &Q::quest_tnt_remove},
    {&Q::quest_ufo_create, &Q::quest_ufo_remove},
};

}  // namespace

void QuestCounters::CountColorRemoved(ColorType color) {
    // Red is 1 and uses entry 0. The check stops None and Random, which would give -2 and -1.
    if (IsRealColor(color)) ++(this->*kColorsRemoved[static_cast<int>(color) - 1]);
}

void QuestCounters::CountSpecialCreated(BlockType type) {
    // Fly is 0, so the value needs no offset: Triangle = 5 finds the TNT row.
    if (IsSpecial(type)) ++(this->*kSpecials[static_cast<int>(type)].created);
}

void QuestCounters::CountSpecialRemoved(BlockType type) {
    if (IsSpecial(type)) ++(this->*kSpecials[static_cast<int>(type)].removed);
}

}  // namespace frelbix
