// The five tools that a player can spend during a level, and where each keeps its stock and its flags.
#pragma once

#include <array>

#include "platform/picture.h"

namespace frelbix {

// The numbers are the item ids of the server's records and of the tutorial rows.
enum class Tool {
    None = -1,
    PunchGun = 2,
    SandShovel = 3,
    Dart = 4,
    NetGun = 5,
    Scissors = 15,

    // Boosters: they share the ids, but have no slot, no stock and no offer.
    Ufo = 6,
    Turtle = 7,
    ThreeMoves = 8,
};

// In the order of the tool bar's slot numbers, which is not their order on screen.
inline constexpr std::array kTools{Tool::PunchGun, Tool::SandShovel, Tool::Dart, Tool::NetGun, Tool::Scissors};

// One value for each of `kTools`, in that order.
template <class T>
using PerTool = std::array<T, kTools.size()>;

namespace Tools {

bool HasSlot(Tool tool);
// At most one is armed at a time; None if there is none.
Tool Armed();

// The rest is for the tools that have a slot.
std::size_t SlotOf(Tool tool);
// The stock's preference key, which also names the slot and its icon: "punchgun".
const char* Name(Tool tool);
Picture Icon(Tool tool);
// Locale keys: what it is called, and how it is used.
const char* NameKey(Tool tool);
const char* UseKey(Tool tool);

int Stock(Tool tool);
// Every tool's stock, in the order of kTools: the tool bar shows them all in every frame.
PerTool<int> Stocks();
void AddStock(Tool tool, int pieces);
// Takes one from the stock and counts the use towards the quests.
void Spend(Tool tool);

bool IsArmed(Tool tool);
void SetArmed(Tool tool, bool armed);

// Whether the latest tool tutorial was about this tool.
bool IsTaught(Tool tool);
// Makes it the only one.
void SetTaught(Tool tool);

}  // namespace Tools
}  // namespace frelbix
