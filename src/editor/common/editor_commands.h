// The commands that the editors send to the editor endpoint. Their keys stand in the order that goes on the wire.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace frelbix {

// The endpoint keeps three independent sets of levels.
enum class TableSet { A, B, C };

namespace EditorCommand {

using Json = nlohmann::ordered_json;

Json ListLevels(TableSet set);
Json ReadLevel(TableSet set, int level);
Json SaveLevel(TableSet set, int level, const Json& datas);

// The sub-levels of a level have the orders 2, 3 and so on.
Json ReadSubLevel(TableSet set, int level, int order);
Json SaveSubLevel(TableSet set, int level, int order, const Json& datas);
Json AddSubLevel(TableSet set, int level, int order);
Json DeleteSubLevel(TableSet set, int level, int order);

// `stage` counts from 1. The level editor names a table, always the same one; the palette editor names none.
Json AddStage(int stage, bool namesTable);

Json ReadPrototypeLevel();
Json SavePrototypeLevel(const Json& datas);

std::string MainTable(TableSet set);
std::string SubTable(TableSet set);

}  // namespace EditorCommand
}  // namespace frelbix
