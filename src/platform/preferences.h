#pragma once

#include <string>
#include <string_view>

namespace frelbix {

// The values that outlive the process. A key that is missing, or holds the other type, reads as the fallback.
class Preferences {
public:
    virtual ~Preferences() = default;

    virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback = "") const = 0;
    virtual bool HasKey(std::string_view key) const = 0;

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;

    // Makes the changes since the last commit permanent, all or none. It costs nothing when there are none.
    virtual void Commit() = 0;

    // Why changes are not being kept, for the player to be told.
    enum class Trouble { None, CannotWrite, DiskFull, PathTooLong, NewerVersion };
    virtual Trouble SaveTrouble() const = 0;
    // Where the saved values went when they could not be read and were begun anew; empty unless that happened.
    virtual std::string DamagedCopy() const = 0;
};

}  // namespace frelbix
