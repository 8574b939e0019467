/*
 * Builds the JSON of the editors' commands without sending anything. The level functions choose a
 * table by the set's letter and a row by Where, and Target or Write joins these to an operation
 * inside a "get_data" or "set_data" command. Json keeps insertion order, so rearranging an
 * initialiser changes the text that is sent.
 */
#include "editor/common/editor_commands.h"

#include <nlohmann/json.hpp>

#include "services/server_proxy.h"

namespace frelbix::EditorCommand {
namespace {

constexpr char kPrototypeTable[] = "spec_game";

// Gives 'a' for A, 'b' for B and 'c' for C. The letters become part of table and command names, so
// the order of TableSet must not change.
char Letter(TableSet set) {
    return static_cast<char>('a' + static_cast<int>(set));
}

// The doubled braces make an object; with single ones this would be an array of two values.
Json Where(int level) {
    return {{"gid", level}};
}

Json Where(int level, int order) {
    return {{"gid", level}, {"order", order}};
}

Json Target(const char* operation, const std::string& table, const Json& where) {
    return {{"op", operation}, {"from", table}, {"where", where}};
}

// Puts "where" before "from", the reverse of Target, so it cannot be built on Target without
// changing the order.
Json Write(const char* operation, const std::string& table, const Json& where, const Json& datas) {
    return CommandEnvelope("set_data", {{"op", operation}, {"where", where}, {"from", table}, {"datas", datas}});
}

}  // namespace

std::string MainTable(TableSet set) {
    return std::string("spec_game_") + Letter(set);
}

std::string SubTable(TableSet set) {
    return std::string("spec_game_sub_") + Letter(set);
}

// Here the set is part of the command's name, as in "get_game_all_b", and no table is given.
Json ListLevels(TableSet set) {
    return {{"cmd", std::string("get_game_all_") + Letter(set)}, {"id", 0}};
}

Json ReadLevel(TableSet set, int level) {
    return CommandEnvelope("get_data", Target("select", MainTable(set), Where(level)), 1);
}

Json SaveLevel(TableSet set, int level, const Json& datas) {
    return Write("update", MainTable(set), Where(level), datas);
}

Json ReadSubLevel(TableSet set, int level, int order) {
    return CommandEnvelope("get_data", Target("select", SubTable(set), Where(level, order)), 1);
}

Json SaveSubLevel(TableSet set, int level, int order, const Json& datas) {
    return Write("update", SubTable(set), Where(level, order), datas);
}

Json AddSubLevel(TableSet set, int level, int order) {
    const Json emptyRow = {{"gid", level},         {"order", order},  {"block_data", ""}, {"tile_data", ""},
                           {"block_data_add", ""}, {"game_mode", 0},  {"drop_rate", ""},  {"collect_data", ""},
                           {"random_data", ""},    {"is_drop", false}};
    // The condition names the level alone; the order travels inside the new row.
    return Write("insert", SubTable(set), Where(level), emptyRow);
}

Json DeleteSubLevel(TableSet set, int level, int order) {
    return CommandEnvelope("set_data", Target("delete", SubTable(set), Where(level, order)), 1);
}

Json AddStage(int stage, bool namesTable) {
    Json params = {{"stage_id", stage}};
    if (namesTable) params["table"] = MainTable(TableSet::C);
    return CommandEnvelope("set_new_stage", params, 1);
}

Json ReadPrototypeLevel() {
    return CommandEnvelope("get_data", Target("select", kPrototypeTable, Where(1)));
}

Json SavePrototypeLevel(const Json& datas) {
    Json params = Target("update", kPrototypeTable, Where(1));
    // A new key goes to the end, which gives op, from, where, datas: not the order that Write
    // uses.
    params["datas"] = datas;
    return CommandEnvelope("set_data", params);
}

}  // namespace frelbix::EditorCommand
