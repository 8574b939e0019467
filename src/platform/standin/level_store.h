// The rows behind the local editor endpoint, in SQLite. A store that is new is first filled with the shipped levels.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/database.h"

namespace frelbix {

class Resources;

inline constexpr char kLevelStoreFile[] = "levels.db";

class LevelStore {
public:
    // Column by column, as text.
    using Fields = std::map<std::string, std::string>;

    struct Key {
        std::string table;
        int gid = 0;
        int order = 0;  // 0 in the main tables; the sub-levels of a level count from 2
    };

    LevelStore(const std::filesystem::path& file, const Resources& resources);

    // Every operation is one transaction. An unknown table or column throws std::invalid_argument.
    std::vector<int> Levels(const std::string& table);
    std::optional<Fields> Read(const Key& key);
    int CountSubLevels(const Key& mainKey);
    // Leaves the other fields as they are, and makes the row if it is missing.
    void Merge(const Key& key, const Fields& fields);
    // Refuses a row that exists.
    void Insert(const Key& key, const Fields& fields);
    // The later sub-levels move up.
    void DeleteSubLevel(const Key& key);
    // Gives every table set empty rows up to that level, because an editor only counts the rows.
    void ExtendTo(int lastLevel);

    static bool IsSubTable(const std::string& table);

private:
    Database database;
};

}  // namespace frelbix
