// A thin wrapper of SQLite. Files are in write-ahead mode: a commit does not wait for the disk, yet survives the
// process being killed. Every failure throws a DatabaseError.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace frelbix {

class DatabaseError : public std::runtime_error {
public:
    enum class Cause {
        Damaged,      // the file's content, not the disk or the permissions
        Busy,         // another connection holds the file for a moment
        Full,         // the disk, or the user's share of it
        CannotWrite,  // the folder or the file is read-only, or missing
        PathTooLong,
        Other,
    };

    DatabaseError(const std::string& message, Cause cause) : std::runtime_error(message), cause(cause) {}

    const Cause cause;
};

class Database {
public:
    using Value = std::variant<std::int64_t, std::string>;
    using Row = std::vector<Value>;

    enum class Access { ReadWrite, ReadOnly };

    // Makes the file and its folder, for their owner alone, if they are missing. An empty path is a database in memory.
    // A read-only one is read as it lies on the disk, even where its side files cannot be made.
    explicit Database(const std::filesystem::path& file, Access access = Access::ReadWrite);

    // Opens the file and runs `prepare` on it. A damaged file is reported and set aside, and a new one takes its place;
    // where the damaged one went is given in `setAside`, if there is one.
    static Database OpenOrReplace(const std::filesystem::path& file, const std::function<void(Database&)>& prepare,
                                  std::filesystem::path* setAside = nullptr);

    // Runs one statement, with the arguments in place of its question marks.
    std::vector<Row> Run(const std::string& sql, const Row& arguments = {});
    // Keeps all of the work's changes or, if it throws, none.
    void Transaction(const std::function<void()>& work);

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
    };

    void Check(int result) const;

    std::unique_ptr<sqlite3, Closer> connection;
};

}  // namespace frelbix
