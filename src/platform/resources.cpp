/*
 * Finds the asset folder and reads files from it; a file that is missing or cannot be opened gives
 * no value instead of an exception.
 */
#include "platform/resources.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace frelbix {

namespace fs = std::filesystem;

fs::path Resources::DefaultRoot() {
    std::error_code error;
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", error).parent_path();
    const fs::path built = programFolder / "assets";
    // A program at /opt/x/bin/game without an assets folder beside it gets /opt/x/share/frelbix.
    return fs::is_directory(built, error) ? built : programFolder.parent_path() / "share" / "frelbix";
}

std::optional<std::string> Resources::Read(std::string_view name) const {
    std::error_code error;
    if (!fs::is_regular_file(PathOf(name), error)) return std::nullopt;
    std::ifstream file(PathOf(name), std::ios::binary);
    if (!file) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), {});
}

std::vector<std::string> Resources::List(std::string_view folder) const {
    std::vector<std::string> names;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(PathOf(folder), error)) {
        // Relative to the root and not to the folder, so that each name can go straight to Read:
        // "audio" yields "audio/items.json".
        if (entry.is_regular_file()) names.push_back(entry.path().lexically_relative(root).string());
    }
    std::ranges::sort(names);
    return names;
}

}  // namespace frelbix
