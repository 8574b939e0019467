// A file read straight from the page cache. FreeType reads a glyph's outline from its font each time it draws one, and
// through an open file that is a seek and a read every time; from a mapping it is a copy, and only the pages that are
// read take memory.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace frelbix {

class MappedFile {
public:
    MappedFile() = default;
    // Empty, with the reason in Error(), when the file cannot be read.
    explicit MappedFile(const std::filesystem::path& file);
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    ~MappedFile();

    explicit operator bool() const { return bytes != nullptr; }
    const void* Data() const { return bytes; }
    std::size_t Size() const { return size; }
    const std::string& Error() const { return error; }

private:
    void Unmap();

    void* bytes = nullptr;
    std::size_t size = 0;
    std::string error;
};

}  // namespace frelbix
