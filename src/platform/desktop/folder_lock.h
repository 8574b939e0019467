// Two copies of the game on one data folder would each save what they alone have seen, and the next start would find
// one's coins beside the other's tools. So a game keeps its folder to itself while it runs. The editors keep to their
// own rows, and may share a folder with each other, but not with a game. The lock is the kernel's, on a file in the
// folder, so a copy that was killed leaves none behind.
#pragma once

#include <filesystem>
#include <stdexcept>

namespace frelbix {

class FolderInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class FolderLock {
public:
    enum class Use { Shared, Alone };

    // Makes the folder if it is missing. Throws FolderInUse, having changed nothing, when another process holds it in a
    // way that excludes `use`. A folder that cannot be written is not locked: nothing can be saved in it either.
    FolderLock(const std::filesystem::path& folder, Use use);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor = -1;
};

}  // namespace frelbix
