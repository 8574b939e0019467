// Preferences that are read from a SQLite file once and then served from memory. When the file cannot be written, what
// it holds is read if it can be, that is reported, and they work all the same, until the program ends. A file that a
// newer version wrote is read as far as this one understands it, and never written.
#pragma once

#include <map>
#include <optional>
#include <set>

#include "platform/desktop/database.h"
#include "platform/preferences.h"

namespace frelbix {

class SqlitePreferences final : public Preferences {
public:
    // An empty path saves nothing.
    explicit SqlitePreferences(std::filesystem::path file);
    ~SqlitePreferences() override;

    int GetInt(std::string_view key, int fallback = 0) const override;
    std::string GetString(std::string_view key, std::string_view fallback = "") const override;
    bool HasKey(std::string_view key) const override { return values.contains(key); }

    void SetInt(std::string_view key, int value) override { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) override { Set(key, std::string(value)); }
    void DeleteKey(std::string_view key) override;

    void Commit() override;
    Trouble SaveTrouble() const override { return trouble; }

private:
    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, Database::Value value);
    bool IsFromNewerVersion() const;
    void Prepare(Database& source);
    void Load(Database& source);
    void LoadReadOnly();
    void SaveChanges();

    std::filesystem::path file;
    std::optional<Database> database;
    std::map<std::string, Database::Value, std::less<>> values;
    std::set<std::string> changedKeys;
    mutable std::set<std::string, std::less<>> keysOutOfRange;  // warned of once each
    int commitsUntilRetry = 0;
    Trouble trouble = Trouble::None;
    bool isFailing = false;
};

}  // namespace frelbix
