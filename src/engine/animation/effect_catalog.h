#pragma once

#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <utility>
#include <vector>

namespace frelbix {

struct EffectRecipe;

// Each effects file's name, as in the resources, with its parsed text.
using EffectFiles = std::vector<std::pair<std::string, nlohmann::json>>;

// The effects of all files, read on first use. Each is turned into its recipe when it is first asked for.
class EffectCatalog {
public:
    // Adds the effects of one file's text; a fault is logged under `source`.
    void Add(const std::string& source, const std::string& text);
    // All of the game's files, read and parsed already, in place of reading them on first use.
    void Take(EffectFiles files);

    // Null if there is no such effect. Throws if it is malformed.
    const EffectRecipe* Find(std::string_view name);
    std::vector<std::string> Names();

private:
    using Json = std::shared_ptr<const nlohmann::json>;

    struct Entry {
        Json effect;
        Json parameters;
        std::shared_ptr<const EffectRecipe> recipe;
    };

    void AddParsed(const std::string& source, nlohmann::json file);
    void ReadFilesOnce();
    void ListVariants();

    bool filesRead = false;
    std::map<std::string, Json> definitions;  // effects and variant sets, as written
    std::map<std::string, Entry, std::less<>> entries;
};

}  // namespace frelbix
