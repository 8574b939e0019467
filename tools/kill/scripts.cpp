/*
 * Composes the scripts from small request lists, joined with + into deeds. Most helpers end in a
 * settle, so that the next request meets a driver at rest. The deeds of a script run in order on
 * the same data, so each relies on what the earlier ones left behind.
 */
#include "kill/scripts.h"

#include "levels/level_drawing.h"
#include "services/records/record_json.h"

namespace frelbix {
namespace {

using Requests = std::vector<std::string>;

// Swapping (2, 1) with (2, 2) wins it with the best trophy.
constexpr char kLevel[] = R"(
moves 2
goals R:3
stars 1 2 3
drops O V P G B
board
G   Y   R   G   Y
  B   G   R   B
Y   B   Y   B   G
  G   Y   G   Y
B   G   R   G   B
)";

Requests operator+(Requests first, const Requests& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Requests Settle() {
    return {R"({"do":"settle"})"};
}

Requests Click(std::string_view name) {
    return Requests{PrintJson({{"do", "click"}, {"name", name}})} + Settle();
}

Requests Tap(int x, int y) {
    return Requests{PrintJson({{"do", "tap"}, {"cell", {x, y}}})} + Settle();
}

// Ends without a settle of its own; the Click that follows in Editing brings one.
Requests Enter(std::string_view field, int number) {
    return Click(field) +
           Requests{PrintJson({{"do", "type"}, {"text", std::to_string(number)}}), R"({"do":"key","key":"Return"})"};
}

Requests StartLevel() {
    return Requests{PrintJson({{"do", "level"}, {"row", ParseLevelDrawing(kLevel)}})} + Settle();
}

// In short waits, so that a kill can be aimed at the few frames in which the clear is saved.
Requests Win() {
    // The 150 waits add up to 15 seconds. Each is a request of its own, so KillTrial can time it
    // and pick it separately.
    return Requests{R"({"do":"swap","from":[2,1],"to":[2,2]})"} + Requests(150, R"({"do":"wait","seconds":0.1})") +
           Settle();
}

KillScript Playing() {
    const Deed useTool{"using a tool", StartLevel() + Click("punchgun") + Tap(0, 0)};
    return {"",
            {{"consenting", Settle() + Click("agree")},
             useTool,
             useTool,
             useTool,
             {"buying tools", Click("punchgun") + Click("buy1")},
             {"clearing a level", StartLevel() + Win()},
             {"buying the starter pack", Click("close") + Click("coins") + Click("buy") + Click("buy")},
             {"buying coins", Click("close") + Click("buy2") + Click("buy")}}};
}

// Each save changes several fields of the row.
KillScript Editing(const char* editor, const char* item) {
    KillScript script{editor};
    // The cells and the number change with each round, (1, 0), (1, 8) and 71 at first, (3, 0), (3,
    // 8) and 73 at last. KillTrial throws if a deed leaves the saved state as it was.
    for (int save = 1; save <= 3; ++save) {
        script.deeds.push_back({"saving a level", Settle() + Click(item) + Tap(save, 0) + Tap(save, 8) +
                                                      Enter("moves", 70 + save) + Click("save")});
    }
    script.deeds.push_back({"adding a stage", Click("new_stage")});
    return script;
}

}  // namespace

std::vector<KillScript> KillScripts() {
    return {Playing(), Editing("level", "item_23"), Editing("palette", "item_601")};
}

}  // namespace frelbix
