// Two copies of the game on one data folder would each save what they alone have seen, and the next start would find
// one's coins beside the other's tools. So a game keeps its folder to itself while it runs. The editors keep to their
// own rows, and may share a folder with each other, but not with a game.
//
// Two locks keep it. The kernel's, on a file in the folder, goes with the process however it ends. Some file systems
// have none, or keep it to one path of several to the same folder, so each copy also leaves a marker in the folder
// that names its process: one whose process is gone, or that came with a copy of the folder, is stale and cleared by
// the next copy.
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
    // way that excludes `use`.
    FolderLock(const std::filesystem::path& folder, Use use);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    // False when neither lock could be had, as in a folder that cannot be written: then nothing may be saved there,
    // since another copy could not be kept out.
    bool IsHeld() const { return descriptor >= 0 || !marker.empty(); }

private:
    void LeaveMarker(const std::filesystem::path& folder, Use use);

    int descriptor = -1;
    int folderDescriptor = -1;  // which the marker names, so that a copy of the folder can be told from the folder
    std::filesystem::path marker;
    int owner = 0;  // the process that left the marker, which alone takes it away
};

}  // namespace frelbix
