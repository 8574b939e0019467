#include "platform/desktop/folder_lock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <utility>

#include "platform/log.h"

namespace frelbix {
namespace {

namespace fs = std::filesystem;
using Use = FolderLock::Use;

constexpr char kLockFile[] = "in-use.lock";
// Followed by the process's number; the file holds when it started, how it uses the folder, and which of its
// descriptors holds the folder open.
constexpr std::string_view kMarkerPrefix = "in-use.";
constexpr const char* kUseNames[] = {"shared", "alone"};
// The field of /proc/PID/stat that tells when the process started, counted after the name's closing bracket.
constexpr int kStartField = 20;

FolderInUse InUse(const fs::path& folder) {
    return FolderInUse(
        fmt::format("{} is in use by another copy of Frelbix; close that one, or choose another folder with --data-dir",
                    folder.string()));
}

// A process's number can come round again; with the time it started, it names one process only.
std::optional<std::string> StartOf(int process) {
    std::ifstream file(fmt::format("/proc/{}/stat", process));
    const std::string stat(std::istreambuf_iterator<char>(file), {});
    // The name may hold spaces and brackets of its own.
    const std::size_t nameEnd = stat.rfind(')');
    if (nameEnd == stat.npos) return std::nullopt;
    std::istringstream fields(stat.substr(nameEnd + 1));
    std::string field;
    for (int index = 0; index < kStartField && fields >> field; ++index) {
    }
    if (!fields) return std::nullopt;
    return field;
}

std::optional<int> ProcessOf(const fs::path& marker) {
    const std::string name = marker.filename().string();
    if (!name.starts_with(kMarkerPrefix)) return std::nullopt;
    const char* const digits = name.data() + kMarkerPrefix.size();
    int process = 0;
    const auto [end, error] = std::from_chars(digits, name.data() + name.size(), process);
    if (error != std::errc() || end != name.data() + name.size() || process <= 0) return std::nullopt;
    return process;
}

struct Holder {
    std::string start;  // empty while its copy is still writing it
    std::string use;
    int folder = -1;
};

Holder ReadMarker(const fs::path& marker) {
    Holder holder;
    std::ifstream(marker) >> holder.start >> holder.use >> holder.folder;
    return holder;
}

// A live copy's marker may have come with a copy of the folder. Its folder, as that copy holds it open, shows this
// copy's marker if it is this folder, whatever path either took to it. Where that cannot be seen, it counts as this.
bool IsInThisFolder(int process, const Holder& holder, const std::string& mine) {
    if (holder.folder < 0) return true;
    const int theirs =
        open(fmt::format("/proc/{}/fd/{}", process, holder.folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (theirs < 0) return true;
    const bool isShown = faccessat(theirs, mine.c_str(), F_OK, AT_SYMLINK_NOFOLLOW) == 0;
    close(theirs);
    return isShown;
}

bool IsAlive(int process, const Holder& holder) {
    const std::optional<std::string> start = StartOf(process);
    return start && (holder.start.empty() || *start == holder.start);
}

bool Excludes(Use use, const Holder& holder) {
    // A marker that does not say yet how it is used is taken to exclude everyone.
    return use == Use::Alone || holder.use != kUseNames[int(Use::Shared)];
}

int LockOfTheKernel(const fs::path& folder, Use use) {
    const fs::path file = folder / kLockFile;
    int descriptor = open(file.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, S_IRUSR | S_IWUSR);
    // A read-only folder may still be in use by a copy that read the progress it holds.
    if (descriptor < 0) descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor >= 0 && flock(descriptor, (use == Use::Alone ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0) {
        return descriptor;
    }
    const int reason = errno;
    if (descriptor >= 0) close(descriptor);
    if (reason == EWOULDBLOCK) throw InUse(folder);
    Log::Warning("[Data] {} cannot be locked by the system ({}); a marker keeps other copies out instead",
                 file.string(), std::strerror(reason));
    return -1;
}

}  // namespace

FolderLock::FolderLock(const fs::path& folder, Use use) {
    std::error_code error;
    if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
    descriptor = LockOfTheKernel(folder, use);
    try {
        LeaveMarker(folder, use);
    } catch (const FolderInUse&) {
        if (folderDescriptor >= 0) close(folderDescriptor);
        if (descriptor >= 0) close(descriptor);
        throw;
    }
}

FolderLock::~FolderLock() {
    // A child that was forked from this process leaves the marker to its parent.
    std::error_code error;
    if (!marker.empty() && getpid() == owner) fs::remove(marker, error);
    if (folderDescriptor >= 0) close(folderDescriptor);
    if (descriptor >= 0) close(descriptor);
}

void FolderLock::LeaveMarker(const fs::path& folder, Use use) {
    const int self = getpid();
    const fs::path mine = folder / fmt::format("{}{}", kMarkerPrefix, self);
    // No other live process has this number, so a marker under it is left over.
    std::error_code error;
    fs::remove(mine, error);
    const int file = open(mine.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0) {
        // With the kernel's lock held, that is only a fall-back missing.
        if (descriptor >= 0) return;
        Log::Warning("[Data] No marker can be left in {} either ({})", folder.string(), std::strerror(errno));
        return;
    }
    folderDescriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const std::string content =
        fmt::format("{} {} {}\n", StartOf(self).value_or("0"), kUseNames[int(use)], folderDescriptor);
    const bool isWritten = write(file, content.data(), content.size()) == std::ssize(content);
    close(file);
    marker = mine;
    owner = self;
    // Unread, it keeps everyone out while this process lives, which matters only without the kernel's lock.
    if (!isWritten && descriptor < 0)
        Log::Warning("[Data] The marker in {} could not be written whole", folder.string());

    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::optional<int> process = ProcessOf(entry.path());
        if (!process || *process == self) continue;
        const Holder holder = ReadMarker(entry.path());
        if (!IsAlive(*process, holder) || !IsInThisFolder(*process, holder, mine.filename().string())) {
            fs::remove(entry.path(), error);
        } else if (Excludes(use, holder)) {
            fs::remove(std::exchange(marker, {}), error);
            throw InUse(folder);
        }
    }
}

}  // namespace frelbix
