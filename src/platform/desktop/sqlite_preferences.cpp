#include "platform/desktop/sqlite_preferences.h"

#include <charconv>
#include <limits>
#include <utility>

#include "platform/log.h"

namespace frelbix {
namespace {

// A locked file makes every attempt wait, so a failed commit is not tried again in each frame.
constexpr int kCommitsBetweenRetries = 120;

// The layout of the file. A newer version that changes it raises the number, so that this one keeps its hands off.
constexpr std::int64_t kLayoutVersion = 1;
const std::vector<Database::Row> kColumns = {{"key"}, {"value"}};

Preferences::Trouble TroubleOf(DatabaseError::Cause cause) {
    switch (cause) {
        case DatabaseError::Cause::Full: return Preferences::Trouble::DiskFull;
        case DatabaseError::Cause::PathTooLong: return Preferences::Trouble::PathTooLong;
        default: return Preferences::Trouble::CannotWrite;
    }
}

// A number that another program kept as its decimal text counts too, but "007" or "12 coins" stay texts. Digits beyond
// 64 bits read as the largest number of their sign, which is out of range all the same.
std::optional<std::int64_t> WholeNumber(const Database::Value& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) return *number;
    const std::string& text = std::get<std::string>(value);
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (end != text.data() + text.size()) return std::nullopt;
    if (error == std::errc::result_out_of_range) {
        return text.starts_with('-') ? std::numeric_limits<std::int64_t>::min()
                                     : std::numeric_limits<std::int64_t>::max();
    }
    if (error != std::errc() || std::to_string(number) != text) return std::nullopt;
    return number;
}

void Lay(Database& source) {
    // The value column has no type, so that SQLite keeps numbers and texts apart.
    source.Run("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value NOT NULL) WITHOUT ROWID");
    if (std::get<std::int64_t>(source.Run("PRAGMA user_version").at(0).at(0)) < kLayoutVersion) {
        source.Run(fmt::format("PRAGMA user_version = {}", kLayoutVersion));
    }
}

}  // namespace

SqlitePreferences::SqlitePreferences(std::filesystem::path path, Writing writing) : file(std::move(path)) {
    if (file.empty()) return;
    if (writing == Writing::Refused) {
        Log::Error("[Data] Progress will not be saved: {} cannot be kept from other copies of Frelbix.", file.string());
        trouble = Trouble::CannotWrite;
        LoadReadOnly();
        return;
    }
    if (IsFromNewerVersion()) {
        Log::Warning("[Data] {} was written by a newer version of Frelbix; it is read, and nothing is saved to it.",
                     file.string());
        trouble = Trouble::NewerVersion;
        LoadReadOnly();
        return;
    }
    try {
        database = Database::OpenOrReplace(
            file, [this](Database& opened) { Prepare(opened); }, &damagedCopy);
    } catch (const DatabaseError& error) {
        Log::Error("[Data] Progress will not be saved: {} cannot be used ({}).", file.string(), error.what());
        trouble = TroubleOf(error.cause);
        // Space may come back. Unless what the file holds was read, though, writing to it would lose that.
        const bool isRead = LoadReadOnly();
        isOpeningLeft = error.cause == DatabaseError::Cause::Full && isRead;
    }
}

SqlitePreferences::~SqlitePreferences() {
    commitsUntilRetry = 0;
    Commit();
}

// Asked of the file as it lies, read-only: even opening it for writing would switch a newer version's journal.
bool SqlitePreferences::IsFromNewerVersion() const {
    try {
        if (std::error_code error; !std::filesystem::exists(file, error)) return false;
        Database source(file, Database::Access::ReadOnly);
        const auto version = std::get<std::int64_t>(source.Run("PRAGMA user_version").at(0).at(0));
        const std::vector<Database::Row> columns = source.Run("SELECT name FROM pragma_table_info('preferences')");
        return version > kLayoutVersion || (!columns.empty() && columns != kColumns);
    } catch (const DatabaseError&) {
        // What cannot be read is for the ordinary opening to report or set aside.
        return false;
    }
}

void SqlitePreferences::Prepare(Database& source) {
    Lay(source);
    Load(source);
}

void SqlitePreferences::Load(Database& source) {
    values.clear();
    for (Database::Row& row : source.Run("SELECT CAST(key AS TEXT), value FROM preferences")) {
        values[std::get<std::string>(row[0])] = std::move(row[1]);
    }
}

// So that a folder which cannot be written still shows the player where they were. Tells whether all that the file
// holds was read, which a missing or empty one counts as.
bool SqlitePreferences::LoadReadOnly() {
    try {
        if (std::error_code error; !std::filesystem::exists(file, error)) return true;
        Database source(file, Database::Access::ReadOnly);
        if (source.Run("SELECT 1 FROM sqlite_master WHERE name = 'preferences'").empty()) return true;
        Load(source);
        return true;
    } catch (const DatabaseError& error) {
        Log::Info("[Data] {} cannot be read either ({}).", file.string(), error.what());
        return false;
    }
}

// What the file held was read when it was first opened, and has only changed here since; so all of it is written, and
// nothing read. A file that is damaged by now was left so by the write that filled the disk, and held nothing more.
bool SqlitePreferences::OpenAgain() {
    try {
        database = Database::OpenOrReplace(file, Lay);
    } catch (const DatabaseError& error) {
        isOpeningLeft = error.cause == DatabaseError::Cause::Full;
        if (!isOpeningLeft) trouble = TroubleOf(error.cause);
        commitsUntilRetry = kCommitsBetweenRetries;
        return false;
    }
    isOpeningLeft = false;
    for (const auto& [key, value] : values) changedKeys.insert(key);
    Log::Info("[Data] {} can be written now.", file.string());
    return true;
}

template <class T>
const T* SqlitePreferences::Find(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

int SqlitePreferences::GetInt(std::string_view key, int fallback) const {
    const auto found = values.find(key);
    const std::optional<std::int64_t> number = found == values.end() ? std::nullopt : WholeNumber(found->second);
    if (!number) return fallback;
    if (std::in_range<int>(*number)) return static_cast<int>(*number);
    if (const auto [unused, isNew] = keysOutOfRange.emplace(key); isNew) {
        Log::Warning("[Data] The saved {} is out of range; {} is used instead", key, fallback);
    }
    return fallback;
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
    if (changedKeys.empty() || !(database || isOpeningLeft) || commitsUntilRetry-- > 0) return;
    if (!database && !OpenAgain()) return;
    try {
        database->Transaction([this] { SaveChanges(); });
        changedKeys.clear();
        commitsUntilRetry = 0;
        trouble = Trouble::None;
        isFailing = false;
    } catch (const DatabaseError& error) {
        if (!isFailing)
            Log::Error("[Data] Saving to {} failed ({}); it will be tried again.", file.string(), error.what());
        commitsUntilRetry = kCommitsBetweenRetries;
        isFailing = true;
        // Another copy's commit only delays this one.
        if (error.cause != DatabaseError::Cause::Busy) trouble = TroubleOf(error.cause);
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
