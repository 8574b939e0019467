#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace frelbix {

// The read-only files that ship with the game, named by their path below the asset folder.
class Resources {
public:
    explicit Resources(std::filesystem::path root) : root(std::move(root)) {}
    virtual ~Resources() = default;

    // The asset folder of the running program, whether it was just built or installed.
    static std::filesystem::path DefaultRoot();

    virtual std::optional<std::string> Read(std::string_view name) const;
    // The names of all files below a folder, sorted.
    std::vector<std::string> List(std::string_view folder) const;
    std::filesystem::path PathOf(std::string_view name) const { return root / name; }

private:
    std::filesystem::path root;
};

}  // namespace frelbix
