#include "platform/desktop/database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include "platform/log.h"

namespace frelbix {
namespace {

namespace fs = std::filesystem;

// Long enough for another copy of the game to finish a commit, short enough to go unnoticed.
constexpr int kBusyWaitMilliseconds = 50;

// SQLite gives its side files the permissions of this one. A failure here shows when the file is opened.
void CreatePrivateFile(const fs::path& file) {
    std::error_code error;
    if (fs::exists(file, error)) return;
    if (fs::create_directories(file.parent_path(), error)) {
        fs::permissions(file.parent_path(), fs::perms::owner_all, error);
    }
    const int descriptor = open(file.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor >= 0) close(descriptor);
}

fs::path SetAside(const fs::path& file) {
    std::error_code error;
    std::string aside = file.string() + ".damaged";
    for (int number = 2; fs::exists(aside, error); ++number) aside = fmt::format("{}.damaged{}", file.string(), number);
    fs::rename(file, aside, error);
    if (error) throw DatabaseError("it is damaged and cannot be moved: " + error.message(), false);
    for (const char* suffix : {"-wal", "-shm"}) fs::rename(file.string() + suffix, aside + suffix, error);
    return aside;
}

int Bind(sqlite3_stmt* statement, int place, const Database::Value& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) return sqlite3_bind_int64(statement, place, *number);
    const std::string& text = std::get<std::string>(value);
    return sqlite3_bind_text64(statement, place, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

Database::Value Column(sqlite3_stmt* statement, int column) {
    if (sqlite3_column_type(statement, column) == SQLITE_INTEGER) return sqlite3_column_int64(statement, column);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
}

}  // namespace

Database::Database(const fs::path& file) {
    if (!file.empty()) CreatePrivateFile(file);
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.empty() ? ":memory:" : file.c_str(), &opened);
    connection.reset(opened);
    Check(result);
    sqlite3_busy_timeout(opened, kBusyWaitMilliseconds);
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = NORMAL");
    const std::vector<Row> verdict = Run("PRAGMA quick_check(1)");
    if (verdict != std::vector<Row>{Row{"ok"}}) throw DatabaseError("it fails the integrity check", true);
}

Database Database::OpenOrReplace(const fs::path& file, const std::function<void(Database&)>& prepare) {
    const auto open = [&] {
        Database database(file);
        prepare(database);
        return database;
    };
    try {
        return open();
    } catch (const DatabaseError& error) {
        if (!error.damaged) throw;
        Log::Error("[Data] {} is damaged ({}). It is kept as {}, and a new one is begun.", file.string(), error.what(),
                   SetAside(file).filename().string());
        return open();
    }
}

std::vector<Database::Row> Database::Run(const std::string& sql, const Row& arguments) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection.get(), sql.c_str(), -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);
    for (int place = 1; const Value& argument : arguments) Check(Bind(statement, place++, argument));

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            row.push_back(Column(statement, column));
        }
    }
    Check(result);
    return rows;
}

void Database::Transaction(const std::function<void()>& work) {
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_DONE) return;
    throw DatabaseError(sqlite3_errmsg(connection.get()), result == SQLITE_CORRUPT || result == SQLITE_NOTADB);
}

void Database::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

}  // namespace frelbix
