/*
 * Turns the command line and the user's settings file into one set of options, or into an exit
 * code. The command line is parsed first, but its settings are applied after the file's, so that
 * they win: the file, then each --set in turn, then --dev and --editor. Faults in the file or in
 * an assignment travel as exceptions to one place, which prints them. The folder functions share
 * one rule for choosing between the environment and the home folder.
 */
#include "app/options.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <nlohmann/json.hpp>

namespace frelbix {
namespace {

namespace fs = std::filesystem;

constexpr int kUsageError = 2;
// Far more than anyone writes by hand, and few enough that a hostile file cannot exhaust the stack.
constexpr int kDeepestSetting = 32;

// An empty or relative path in the variable is passed over. XDG_CONFIG_HOME=/x gives /x/frelbix;
// without it, HOME=/home/a gives /home/a/.config/frelbix, and without either the path starts at
// the current folder.
fs::path UserFolder(const char* variable, const char* belowHome) {
    const char* chosen = std::getenv(variable);
    if (chosen && fs::path(chosen).is_absolute()) return fs::path(chosen) / "frelbix";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / belowHome / "frelbix";
}

// The folder may not exist yet, but the nearest part of its path that does must be a folder.
std::string FolderFault(const std::string& folder) {
    // The text returned is the fault, and an empty one lets CLI11's check pass.
    if (folder.empty()) return "it must name a folder";
    std::error_code error;
    for (fs::path part = fs::absolute(folder, error); !part.empty(); part = part.parent_path()) {
        if (const fs::file_status status = fs::status(part, error); fs::exists(status)) {
            // The first part that exists decides: for /a/b/c with only /a there, /a must be a
            // folder.
            return fs::is_directory(status) ? "" : fmt::format("{} is not a folder", part.string());
        }
        // The root is its own parent, so the walk would never end without this.
        if (part == part.root_path()) break;
    }
    return "";
}

// {"server": {"url": "x"}} and {"server.url": "x"} say the same.
void AddSettings(const nlohmann::json& object, const std::string& prefix, Settings& settings, int depth = 1) {
    if (!object.is_object()) throw std::runtime_error("it must hold one JSON object");
    // The outermost object counts as 1, so 32 objects inside one another pass and the 33rd throws.
    if (depth > kDeepestSetting) throw std::runtime_error(fmt::format("it nests more than {} deep", kDeepestSetting));
    for (const auto& [key, value] : object.items()) {
        if (value.is_object()) {
            AddSettings(value, prefix + key + '.', settings, depth + 1);
        } else if (value.is_array() || value.is_null()) {
            throw std::runtime_error(fmt::format("\"{}{}\" must be a text, a number or true or false", prefix, key));
        } else {
            // Texts go in without their quotes; numbers and truth values as JSON writes them, so
            // true becomes "true".
            settings.Set(prefix + key, value.is_string() ? value.get<std::string>() : value.dump());
        }
    }
}

Settings ReadSettingsFile() {
    const fs::path path = SettingsFolder() / "settings.json";
    Settings settings;
    // Having no settings file is no fault.
    if (std::error_code error; !fs::exists(path, error)) return settings;
    try {
        std::ifstream file(path);
        if (!file) throw std::runtime_error("it cannot be read");
        AddSettings(nlohmann::json::parse(file), "", settings);
    } catch (const nlohmann::json::parse_error& error) {
        // The library's own message would quote the file, keys and all.
        throw std::runtime_error(fmt::format("{}: not valid JSON (at byte {})", path.string(), error.byte));
    } catch (const std::exception& error) {
        // The messages thrown above speak only of "it", so the path is put in front.
        throw std::runtime_error(fmt::format("{}: {}", path.string(), error.what()));
    }
    return settings;
}

void Assign(const std::string& assignment, Settings& settings) {
    const std::size_t equals = assignment.find('=');
    // The first equals sign splits, so a=b=c sets a to "b=c" and a= sets an empty text, while =b
    // is refused.
    if (equals == 0 || equals == assignment.npos) throw std::runtime_error("--set needs key=value");
    settings.Set(assignment.substr(0, equals), assignment.substr(equals + 1));
}

}  // namespace

std::variant<Options, int> ReadOptions(int argc, const char* const* argv, const std::string& program,
                                       const std::string& summary) {
    Options options;
    std::vector<std::string> assignments;
    std::string editor;
    bool dev = false;

    CLI::App app(summary, program);
    app.set_version_flag("--version", "Frelbix " FRELBIX_VERSION);
    const CLI::Option* editorOption =
        app.add_option("--editor", editor, "Open an editor: the level editor unless named")
            ->expected(0, 1)
            ->check(CLI::IsMember({"level", "palette", "prototype"}));
    app.add_flag("--dev", dev, "Show the debug console and the developer panel");
    app.add_option("--data-dir", options.dataFolder, "Keep saved data in this folder")
        ->type_name("DIR")
        ->check(FolderFault);
    // Without the last call one --set would also swallow the arguments after it.
    app.add_option("--set", assignments, "Change a setting for this run")
        ->type_name("KEY=VALUE")
        ->allow_extra_args(false);
    app.add_option("--seed", options.seed, "The same seed and input give the same game")->type_name("N");

    try {
        app.parse(argc, argv);
        options.settings = ReadSettingsFile();
        for (const std::string& assignment : assignments) Assign(assignment, options.settings);
    } catch (const CLI::Success& answered) {
        // Help and version arrive as exceptions that derive from runtime_error, so this clause
        // must stay ahead of the next.
        return app.exit(answered);
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "{}: {}\n", program, error.what());
        return kUsageError;
    }
    // Set last, so that the flag wins over a "dev" from the file or --set; without the flag,
    // theirs stands.
    if (dev) options.settings.Set("dev", "true");
    // The count tells a bare --editor, which leaves the text empty, from none at all.
    if (editorOption->count() > 0) options.settings.Set("editor.kind", editor.empty() ? "level" : editor);
    return options;
}

fs::path DefaultDataFolder() {
    return UserFolder("XDG_DATA_HOME", ".local/share");
}

fs::path SettingsFolder() {
    return UserFolder("XDG_CONFIG_HOME", ".config");
}

fs::path CacheFolder() {
    return UserFolder("XDG_CACHE_HOME", ".cache");
}

}  // namespace frelbix
