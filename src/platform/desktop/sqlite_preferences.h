// Preferences that are read from a SQLite file once and then served from memory. When the file cannot be written, what
// it holds is read if it can be, that is reported, and they work all the same, until the program ends; a disk that was
// full at the start is tried again, as one that fills up later is. A file that a newer version wrote is read as far as
// this one understands it, and never written. A damaged one is set aside, and where it went is told.
#pragma once

#include <map>
#include <optional>
#include <set>

#include "platform/desktop/database.h"
#include "platform/preferences.h"

namespace frelbix {

class SqlitePreferences final : public Preferences {
public:
    // Whether the file may be written: a copy that could not keep others out of its folder only reads it.
    enum class Writing { Allowed, Refused };

    // An empty path saves nothing.
    explicit SqlitePreferences(std::filesystem::path file, Writing writing = Writing::Allowed);
    ~SqlitePreferences() override;

    int GetInt(std::string_view key, int fallback = 0) const override;
    std::string GetString(std::string_view key, std::string_view fallback = "") const override;
    bool HasKey(std::string_view key) const override { return values.contains(key); }

    void SetInt(std::string_view key, int value) override { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) override { Set(key, std::string(value)); }
    void DeleteKey(std::string_view key) override;

    void Commit() override;
    Trouble SaveTrouble() const override { return trouble; }
    std::string DamagedCopy() const override { return damagedCopy.string(); }

private:
    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, Database::Value value);
    bool IsFromNewerVersion() const;
    void Prepare(Database& source);
    void Load(Database& source);
    bool LoadReadOnly();
    bool OpenAgain();
    void SaveChanges();

    std::filesystem::path file;
    std::filesystem::path damagedCopy;
    std::optional<Database> database;
    std::map<std::string, Database::Value, std::less<>> values;
    std::set<std::string> changedKeys;
    mutable std::set<std::string, std::less<>> keysOutOfRange;  // warned of once each
    int commitsUntilRetry = 0;
    Trouble trouble = Trouble::None;
    bool isFailing = false;
    bool isOpeningLeft = false;  // the file could not be opened for a reason that may pass
};

}  // namespace frelbix
