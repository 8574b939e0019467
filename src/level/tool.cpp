/*
 * Turns a Tool into its place in kTools and, through a table of member pointers, into the fields
 * and the setter that belong to it. Stocks live in the LocalDataManager, armed flags in the
 * GlobalDataManager, and quest counts and tutorial flags in GameGlobalData, so no state is kept
 * here. Looking up a tool without a slot in either table throws std::out_of_range.
 */
#include "level/tool.h"

#include <algorithm>

#include "board/global_data_manager.h"
#include "core/game_global_data.h"
#include "services/local_data_manager.h"

namespace frelbix::Tools {
namespace {

using Store = LocalDataManager;
using Board = GlobalDataManager;

struct Bookkeeping {
    const char* name;
    int Store::*stock;
    void (Store::*addStock)(int);
    bool Board::*armed;
    int QuestCounters::*uses;
    bool GameGlobals::*taught;
};

// The rows must follow kTools, since a row is found by slot number alone; two rows in the wrong
// order would still compile and spend the wrong tool.
constexpr PerTool<Bookkeeping> kBookkeeping{{
    {"punchgun", &Store::punchGunCount, &Store::SetMyPunchGun, &Board::isPunchGunButton,
     &QuestCounters::quest_punchgun_use, &GameGlobals::isPunchGunTutorial},
    {"sandshovel", &Store::sandShovelCount, &Store::SetMySandShovel, &Board::isSapButton,
     &QuestCounters::quest_sandshovel_use, &GameGlobals::isSandShovelGunTutorial},
    {"dart", &Store::dartCount, &Store::SetMyDart, &Board::isDartButton, &QuestCounters::quest_crossdart_use,
     &GameGlobals::isCrossDartTutorial},
    {"netgun", &Store::netGunCount, &Store::SetMyNetgun, &Board::isNetButton, &QuestCounters::quest_netgun_use,
     &GameGlobals::isNetGunTutorial},
    {"scissor", &Store::scissorCount, &Store::SetMyScissor, &Board::isScssorsButton, &QuestCounters::quest_scissors_use,
     &GameGlobals::isScissorsTutorial},
}};

struct Texts {
    const char* nameKey;
    const char* useKey;
};

constexpr PerTool<Texts> kTexts{{
    {"Tool_PunchGun_Name", "Tool_PunchGun_Use"},
    {"Tool_SandShovel_Name", "Tool_SandShovel_Use"},
    {"Tool_Dart_Name", "Tool_Dart_Use"},
    {"Tool_NetGun_Name", "Tool_NetGun_Use"},
    {"Tool_Scissors_Name", "Tool_Scissors_Use"},
}};

const Bookkeeping& Of(Tool tool) {
    return kBookkeeping.at(SlotOf(tool));
}

}  // namespace

// SlotOf gives kTools.size() for a tool it does not find: Scissors, id 15, is slot 4, while Ufo,
// id 6, gets 5 and so has none.
bool HasSlot(Tool tool) {
    return SlotOf(tool) < kTools.size();
}

Tool Armed() {
    const auto armed = std::ranges::find_if(kTools, IsArmed);
    return armed == kTools.end() ? Tool::None : *armed;
}

std::size_t SlotOf(Tool tool) {
    return static_cast<std::size_t>(std::ranges::find(kTools, tool) - kTools.begin());
}

const char* Name(Tool tool) {
    return Of(tool).name;
}

Picture Icon(Tool tool) {
    return std::string("icon/") + Name(tool);
}

const char* NameKey(Tool tool) {
    return kTexts.at(SlotOf(tool)).nameKey;
}

const char* UseKey(Tool tool) {
    return kTexts.at(SlotOf(tool)).useKey;
}

int Stock(Tool tool) {
    return *Store::Instance().*Of(tool).stock;
}

PerTool<int> Stocks() {
    const Store& store = *Store::Instance();
    PerTool<int> stocks{};
    for (std::size_t slot = 0; slot < kTools.size(); ++slot) stocks[slot] = store.*kBookkeeping[slot].stock;
    return stocks;
}

void AddStock(Tool tool, int pieces) {
    (*Store::Instance().*Of(tool).addStock)(pieces);
}

void Spend(Tool tool) {
    // The parentheses are needed because ++ binds tighter than .* and would otherwise apply to
    // GameGlobalData itself.
    ++(GameGlobalData.*Of(tool).uses);
    AddStock(tool, -1);
}

bool IsArmed(Tool tool) {
    return *Board::Instance().*Of(tool).armed;
}

// Leaves the other tools' flags alone, so the armed one must be disarmed before another is armed;
// with two set, Armed would report the earlier in kTools.
void SetArmed(Tool tool, bool armed) {
    *Board::Instance().*Of(tool).armed = armed;
}

bool IsTaught(Tool tool) {
    return GameGlobalData.*Of(tool).taught;
}

void SetTaught(Tool tool) {
    // All the flags are written, so a tool without a slot, such as None, clears every one.
    for (const Tool each : kTools) GameGlobalData.*Of(each).taught = each == tool;
}

}  // namespace frelbix::Tools
