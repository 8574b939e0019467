#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "platform/settings.h"

namespace frelbix {

struct Options {
    // Also holds --dev as "dev", and the editor to open, if any, as "editor.kind".
    Settings settings;
    std::optional<std::filesystem::path> dataFolder;
    std::optional<std::uint64_t> seed;

    bool OpensEditor() const { return !settings.Text("editor.kind").empty(); }
};

// Reads the settings file, and the command line over it. After --help, --version or a mistake it prints what there is
// to say, and gives the code to exit with instead.
std::variant<Options, int> ReadOptions(int argc, const char* const* argv, const std::string& program,
                                       const std::string& summary);

// Where saved data lives unless --data-dir says otherwise.
std::filesystem::path DefaultDataFolder();
// Where settings.json lives, and what the window keeps of itself.
std::filesystem::path SettingsFolder();
// Where what can be made again is kept between launches, such as rasterised pictures.
std::filesystem::path CacheFolder();

}  // namespace frelbix
