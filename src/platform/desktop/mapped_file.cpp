/*
 * Maps a whole file read-only and owns that mapping until it is destroyed or moved from. A
 * non-null bytes marks a live mapping, and size is the length that munmap then needs, so the two
 * are set, handed over and cleared together.
 */
#include "platform/desktop/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace frelbix {

MappedFile::MappedFile(const std::filesystem::path& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat facts {};
    if (descriptor < 0 || fstat(descriptor, &facts) != 0) {
        error = std::strerror(errno);
    } else if (facts.st_size == 0) {
        // mmap refuses a length of zero, so an empty file gets a reason of its own.
        error = "the file is empty";
    } else {
        // The mapping outlives the descriptor.
        void* const mapped = mmap(nullptr, std::size_t(facts.st_size), PROT_READ, MAP_PRIVATE, descriptor, 0);
        // MAP_FAILED is not null, so storing it unchecked would make a failed mapping pass for a
        // live one.
        if (mapped == MAP_FAILED) {
            error = std::strerror(errno);
        } else {
            bytes = mapped;
            size = std::size_t(facts.st_size);
        }
    }
    if (descriptor >= 0) close(descriptor);
}

MappedFile::MappedFile(MappedFile&& other) noexcept
    : bytes(std::exchange(other.bytes, nullptr)), size(std::exchange(other.size, 0)), error(std::move(other.error)) {}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
    // Unmap would otherwise release the very pages being moved.
    if (this == &other) return *this;
    Unmap();
    bytes = std::exchange(other.bytes, nullptr);
    size = std::exchange(other.size, 0);
    error = std::move(other.error);
    return *this;
}

MappedFile::~MappedFile() {
    Unmap();
}

void MappedFile::Unmap() {
    if (bytes) munmap(bytes, size);
    bytes = nullptr;
    size = 0;
}

}  // namespace frelbix
