/*
 * Keeps the rows of several level tables in one SQLite table, levels, where the table's name is
 * part of the key beside gid and place. Arguments turns a Key into bound values and checks its
 * table name, so a wrong one throws before its statement runs. Changes to fields go through Write
 * inside a transaction. Opening the file runs Prepare, which creates the table and fills it when
 * it has no rows.
 */
#include "platform/standin/level_store.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/resources.h"

namespace frelbix {
namespace {

constexpr char kPrototypeTable[] = "spec_game";
// Matched by position with kSubTables: CountSubLevels uses an index in one to pick from the other,
// so the two must keep the same order and length.
constexpr std::string_view kMainTables[] = {"spec_game_a", "spec_game_b", "spec_game_c"};
constexpr std::string_view kSubTables[] = {"spec_game_sub_a", "spec_game_sub_b", "spec_game_sub_c"};

// With the value that each has in a new row. Only these names ever become part of a statement.
constexpr std::pair<std::string_view, std::string_view> kColumns[] = {
    {"block_data", ""},    {"tile_data", ""},   {"block_data_add", ""}, {"game_mode", "0"},    {"drop_rate", ""},
    {"collect_data", ""},  {"random_data", ""}, {"fence_data", ""},     {"star_point_1", "0"}, {"star_point_2", "0"},
    {"star_point_3", "0"}, {"moves", "0"},      {"moves_crystal", "0"}, {"is_drop", "0"}};
constexpr char kWhereKey[] = " WHERE level_table = ? AND gid = ? AND place = ?";

bool IsColumn(std::string_view name) {
    return std::ranges::count(kColumns, name, [](const auto& column) { return column.first; }) > 0;
}

const std::string& Checked(const std::string& table) {
    if (table == kPrototypeTable || std::ranges::count(kMainTables, table) || LevelStore::IsSubTable(table))
        return table;
    throw std::invalid_argument("unknown table");
}

Database::Row Arguments(const LevelStore::Key& key) {
    return {Checked(key.table), key.gid, key.order};
}

int Number(const Database::Value& value) {
    return static_cast<int>(std::get<std::int64_t>(value));
}

// Makes the row with its defaults if it is missing, then sets the given fields one statement at a
// time. An unknown column shows up only after earlier fields were written, so callers wrap this in
// a transaction.
void Write(Database& database, const LevelStore::Key& key, const LevelStore::Fields& fields) {
    database.Run("INSERT OR IGNORE INTO levels (level_table, gid, place) VALUES (?, ?, ?)", Arguments(key));
    for (const auto& [column, value] : fields) {
        if (!IsColumn(column)) throw std::invalid_argument("unknown column");
        Database::Row arguments = Arguments(key);
        // The value's placeholder stands before those of kWhereKey, so the order is value, table,
        // gid, place.
        arguments.insert(arguments.begin(), value);
        database.Run(fmt::format("UPDATE levels SET {} = ?{}", column, kWhereKey), arguments);
    }
}

void FillWithShippedLevels(Database& database, const Resources& resources) {
    const auto document = nlohmann::json::parse(resources.Read("InitData/HexaGameInit_first.json").value_or(""));
    int gid = 0;
    for (const nlohmann::json& row : document.at(0).at("result").at("gameRankList")) {
        LevelStore::Fields fields;
        for (const auto& [name, value] : row.items()) {
            if (!IsColumn(name)) continue;
            fields[name] = value.is_string() ? value.get<std::string>() : std::to_string(value.get<int>());
        }
        // Levels are numbered by their position in the list, from 1. Each goes into all three main
        // tables, and the first also into the prototype table.
        ++gid;
        for (const std::string_view table : kMainTables) Write(database, {std::string(table), gid}, fields);
        if (gid == 1) Write(database, {kPrototypeTable, gid}, fields);
    }
}

void Prepare(Database& database, const Resources& resources) {
    std::string columns;
    for (const auto& [name, value] : kColumns) columns += fmt::format("{} TEXT NOT NULL DEFAULT '{}', ", name, value);
    database.Transaction([&] {
        database.Run("CREATE TABLE IF NOT EXISTS levels (level_table TEXT, gid INTEGER, place INTEGER, " + columns +
                     "PRIMARY KEY (level_table, gid, place))");
        // Any row at all counts as filled. Creating and filling share one transaction, so a fill
        // that fails part of the way does not pass for a finished one.
        if (database.Run("SELECT 1 FROM levels LIMIT 1").empty()) FillWithShippedLevels(database, resources);
    });
}

}  // namespace

// Prepare works on the database it is handed, because the member does not exist yet while the file
// is being opened.
LevelStore::LevelStore(const std::filesystem::path& file, const Resources& resources)
    : database(Database::OpenOrReplace(file, [&](Database& opened) { Prepare(opened, resources); })) {}

bool LevelStore::IsSubTable(const std::string& table) {
    return std::ranges::count(kSubTables, table) > 0;
}

std::vector<int> LevelStore::Levels(const std::string& table) {
    std::vector<int> levels;
    for (const auto& row :
         database.Run("SELECT gid FROM levels WHERE level_table = ? ORDER BY gid", {Checked(table)})) {
        levels.push_back(Number(row[0]));
    }
    return levels;
}

std::optional<LevelStore::Fields> LevelStore::Read(const Key& key) {
    std::vector<std::string_view> names;
    for (const auto& column : kColumns) names.push_back(column.first);
    const auto rows =
        database.Run(fmt::format("SELECT {} FROM levels{}", fmt::join(names, ", "), kWhereKey), Arguments(key));
    if (rows.empty()) return std::nullopt;

    Fields fields;
    for (std::size_t i = 0; i < names.size(); ++i) fields.emplace(names[i], std::get<std::string>(rows[0][i]));
    return fields;
}

int LevelStore::CountSubLevels(const Key& mainKey) {
    const auto set = std::ranges::find(kMainTables, mainKey.table);
    // spec_game_b is at position 1 and so counts the rows of spec_game_sub_b; a table outside the
    // main ones gives 0.
    if (set == std::end(kMainTables)) return 0;
    const std::string subTable(kSubTables[set - kMainTables]);
    return Number(
        database.Run("SELECT COUNT(*) FROM levels WHERE level_table = ? AND gid = ?", {subTable, mainKey.gid})[0][0]);
}

void LevelStore::Merge(const Key& key, const Fields& fields) {
    database.Transaction([&] { Write(database, key, fields); });
}

void LevelStore::Insert(const Key& key, const Fields& fields) {
    database.Transaction([&] {
        // Write alone would quietly merge into a row that is there, so the check comes first, in
        // the same transaction.
        if (Read(key)) throw std::invalid_argument("the row exists");
        Write(database, key, fields);
    });
}

void LevelStore::DeleteSubLevel(const Key& key) {
    database.Transaction([&] {
        if (!IsSubTable(key.table) || !Read(key)) throw std::invalid_argument("there is no such sub-level");
        database.Run(std::string("DELETE FROM levels") + kWhereKey, Arguments(key));
        // By way of negative numbers, so that no two rows share a key in between.
        database.Run("UPDATE levels SET place = 1 - place WHERE level_table = ? AND gid = ? AND place > ?",
                     Arguments(key));
        // With place 3 deleted, 4 becomes -3 and then 3, and 5 becomes -4 and then 4. The
        // statement names no level, so it counts on no other row having a negative place.
        database.Run("UPDATE levels SET place = -place WHERE place < 0");
    });
}

void LevelStore::ExtendTo(int lastLevel) {
    database.Transaction([&] {
        for (const std::string_view table : kMainTables) {
            // Without fields, Write only adds what is missing, so levels that exist keep their
            // data.
            for (int gid = 1; gid <= lastLevel; ++gid) Write(database, {std::string(table), gid}, {});
        }
    });
}

}  // namespace frelbix
