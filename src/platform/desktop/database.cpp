#include "platform/desktop/database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>

#include "platform/log.h"

namespace frelbix {
namespace {

namespace fs = std::filesystem;

// Long enough for another copy of the game to finish a commit, short enough to go unnoticed.
constexpr int kBusyWaitMilliseconds = 50;

// SQLite gives its side files the permissions of this one. A failure here shows when the file is opened.
// Tells whether the file is new.
bool CreatePrivateFile(const fs::path& file) {
    std::error_code error;
    if (fs::exists(file, error)) return false;
    if (fs::create_directories(file.parent_path(), error)) {
        fs::permissions(file.parent_path(), fs::perms::owner_all, error);
    }
    const int descriptor = open(file.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor >= 0) close(descriptor);
    return true;
}

fs::path SetAside(const fs::path& file) {
    std::error_code error;
    std::string aside = file.string() + ".damaged";
    for (int number = 2; fs::exists(aside, error); ++number) aside = fmt::format("{}.damaged{}", file.string(), number);
    fs::rename(file, aside, error);
    if (error)
        throw DatabaseError("it is damaged and cannot be moved: " + error.message(), DatabaseError::Cause::Other);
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

DatabaseError::Cause CauseOf(int result, int systemError) {
    using Cause = DatabaseError::Cause;
    switch (result & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return Cause::Damaged;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return Cause::Busy;
        case SQLITE_FULL: return Cause::Full;
        case SQLITE_READONLY:
        case SQLITE_PERM: return Cause::CannotWrite;
        case SQLITE_CANTOPEN:
        case SQLITE_IOERR: break;
        default: return Cause::Other;
    }
    switch (systemError) {
        case ENOSPC:
        case EDQUOT: return Cause::Full;
        case ENAMETOOLONG: return Cause::PathTooLong;
        default: return Cause::CannotWrite;
    }
}

// SQLite refuses longer paths before it asks the system, so no error number tells of it. A file that is written needs
// room for the name of its rollback journal as well, which is the longest of its side files.
constexpr std::size_t kLongestPath = 512;
constexpr std::string_view kJournalEnding = "-journal";

std::string ReadOnlyName(const fs::path& file, std::string_view how) {
    std::string name = "file:";
    for (const char character : file.string()) {
        if (character == '%' || character == '?' || character == '#') {
            name += fmt::format("%{:02x}", character);
        } else {
            name += character;
        }
    }
    return name + "?" + std::string(how);
}

sqlite3* Open(const fs::path& file, Database::Access access, int& result) {
    sqlite3* opened = nullptr;
    if (access == Database::Access::ReadWrite) {
        result = sqlite3_open_v2(file.empty() ? ":memory:" : file.c_str(), &opened,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        return opened;
    }
    // Without its side files a file in write-ahead mode can only be read as its last checkpoint left it.
    for (const std::string_view how : {"mode=ro", "immutable=1"}) {
        sqlite3_close(opened);
        result =
            sqlite3_open_v2(ReadOnlyName(file, how).c_str(), &opened, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        if (result == SQLITE_OK &&
            sqlite3_exec(opened, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) == SQLITE_OK) {
            break;
        }
    }
    return opened;
}

}  // namespace

Database::Database(const fs::path& file, Access access) {
    const std::size_t room = access == Access::ReadWrite ? kLongestPath - kJournalEnding.size() : kLongestPath;
    if (file.string().size() > room) {
        throw DatabaseError("its path is too long", DatabaseError::Cause::PathTooLong);
    }
    const bool isNew = !file.empty() && access == Access::ReadWrite && CreatePrivateFile(file);
    int result = SQLITE_OK;
    connection.reset(Open(file, access, result));
    Check(result);
    sqlite3_busy_timeout(connection.get(), kBusyWaitMilliseconds);
    if (access == Access::ReadWrite) {
        // Turning an empty file to write-ahead logging goes through a rollback journal, whose four syncs held up a
        // first launch by up to tens of milliseconds on a busy disk. Nothing is saved in it yet that they could keep.
        if (isNew) Run("PRAGMA synchronous = OFF");
        Run("PRAGMA journal_mode = WAL");
        Run("PRAGMA synchronous = NORMAL");
    }
    const std::vector<Row> verdict = Run("PRAGMA quick_check(1)");
    if (verdict != std::vector<Row>{Row{"ok"}}) {
        throw DatabaseError("it fails the integrity check", DatabaseError::Cause::Damaged);
    }
}

Database Database::OpenOrReplace(const fs::path& file, const std::function<void(Database&)>& prepare,
                                 fs::path* setAside) {
    const auto open = [&] {
        std::error_code error;
        const bool isNew = !file.empty() && !fs::exists(file, error);
        Database database(file);
        // The first write to a new file starts its log, whose header would be synced, and its folder with it: on a busy
        // disk that held a first launch up for as long as a second. What preparing writes, the program can write again.
        if (isNew) database.Run("PRAGMA synchronous = OFF");
        prepare(database);
        if (isNew) database.Run("PRAGMA synchronous = NORMAL");
        return database;
    };
    try {
        return open();
    } catch (const DatabaseError& error) {
        if (error.cause != DatabaseError::Cause::Damaged) throw;
        const fs::path aside = SetAside(file);
        Log::Error("[Data] {} is damaged ({}). It is kept as {}, and a new one is begun.", file.string(), error.what(),
                   aside.filename().string());
        if (setAside) *setAside = aside;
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
    const int systemError = connection ? sqlite3_system_errno(connection.get()) : 0;
    throw DatabaseError(sqlite3_errmsg(connection.get()), CauseOf(result, systemError));
}

void Database::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

}  // namespace frelbix
