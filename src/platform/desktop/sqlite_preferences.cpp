#include "platform/desktop/sqlite_preferences.h"

#include "platform/log.h"

namespace frelbix {
namespace {

// A locked file makes every attempt wait, so a failed commit is not tried again in each frame.
constexpr int kCommitsBetweenRetries = 120;

}  // namespace

SqlitePreferences::SqlitePreferences(std::filesystem::path path) : file(std::move(path)) {
    if (file.empty()) return;
    try {
        database = Database::OpenOrReplace(file, [this](Database& opened) { Load(opened); });
    } catch (const DatabaseError& error) {
        Log::Error("[Data] Progress will not be saved: {} cannot be used ({}).", file.string(), error.what());
    }
}

SqlitePreferences::~SqlitePreferences() {
    commitsUntilRetry = 0;
    Commit();
}

void SqlitePreferences::Load(Database& source) {
    // The value column has no type, so that SQLite keeps numbers and texts apart.
    source.Run("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value NOT NULL) WITHOUT ROWID");
    for (Database::Row& row : source.Run("SELECT CAST(key AS TEXT), value FROM preferences")) {
        values[std::get<std::string>(row[0])] = std::move(row[1]);
    }
}

template <class T>
const T* SqlitePreferences::Find(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

int SqlitePreferences::GetInt(std::string_view key, int fallback) const {
    const auto* number = Find<std::int64_t>(key);
    return number ? static_cast<int>(*number) : fallback;
}

std::string SqlitePreferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto* text = Find<std::string>(key);
    return text ? *text : std::string(fallback);
}

void SqlitePreferences::Set(std::string_view key, Database::Value value) {
    const auto [entry, added] = values.try_emplace(std::string(key));
    if (!added && entry->second == value) return;
    entry->second = std::move(value);
    changedKeys.emplace(key);
}

void SqlitePreferences::DeleteKey(std::string_view key) {
    if (values.erase(std::string(key)) > 0) changedKeys.emplace(key);
}

void SqlitePreferences::Commit() {
    if (changedKeys.empty() || !database || commitsUntilRetry-- > 0) return;
    try {
        database->Transaction([this] { SaveChanges(); });
        changedKeys.clear();
        commitsUntilRetry = 0;
        failing = false;
    } catch (const DatabaseError& error) {
        if (!failing)
            Log::Error("[Data] Saving to {} failed ({}); it will be tried again.", file.string(), error.what());
        commitsUntilRetry = kCommitsBetweenRetries;
        failing = true;
    }
}

void SqlitePreferences::SaveChanges() {
    for (const std::string& key : changedKeys) {
        if (const auto entry = values.find(key); entry != values.end()) {
            database->Run("INSERT OR REPLACE INTO preferences VALUES (?, ?)", {key, entry->second});
        } else {
            database->Run("DELETE FROM preferences WHERE key = ?", {key});
        }
    }
}

}  // namespace frelbix
