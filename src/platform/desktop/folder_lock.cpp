#include "platform/desktop/folder_lock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace frelbix {
namespace {

namespace fs = std::filesystem;

constexpr char kLockFile[] = "in-use.lock";

}  // namespace

FolderLock::FolderLock(const fs::path& folder, Use use) {
    std::error_code error;
    if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
    const fs::path file = folder / kLockFile;
    descriptor = open(file.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, S_IRUSR | S_IWUSR);
    // A read-only folder may still be in use by a copy that read the progress it holds.
    if (descriptor < 0) descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return;
    if (flock(descriptor, (use == Use::Alone ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0) return;
    const int reason = errno;
    close(descriptor);
    descriptor = -1;
    if (reason == EWOULDBLOCK) {
        throw FolderInUse(
            fmt::format("{} is in use by another copy of Frelbix; close that one, or choose another "
                        "folder with --data-dir",
                        folder.string()));
    }
}

FolderLock::~FolderLock() {
    if (descriptor >= 0) close(descriptor);
}

}  // namespace frelbix
