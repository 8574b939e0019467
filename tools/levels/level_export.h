// Brings the levels that the editors have saved on this machine back into the drawings that the game ships.
#pragma once

#include <filesystem>
#include <vector>

namespace frelbix {

// Writes "NN.level" for each level of the store that has a board and differs from its drawing, whose leading comment
// stays. Returns the files that it wrote. Throws, naming the file at fault.
std::vector<std::filesystem::path> ExportLevels(const std::filesystem::path& dataFolder,
                                                const std::filesystem::path& folder);

}  // namespace frelbix
