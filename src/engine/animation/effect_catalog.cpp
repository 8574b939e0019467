/*
 * Keeps effects as parsed JSON and makes a recipe of each only when it is looked up. The files
 * fill one map of definitions, from which a second map is listed with an entry for each effect and
 * variant; Find puts the variant's parameters into a copy of the effect, parses it and keeps the
 * result. Adding definitions empties the second map, so a pointer from Find must not be held
 * across that, and the next lookup lists the entries again.
 */
#include "engine/animation/effect_catalog.h"

#include <nlohmann/json.hpp>

#include "engine/animation/effect_recipe.h"
#include "engine/scene.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/resources.h"

namespace frelbix {
namespace {

using nlohmann::json;

// A text that is nothing but a mark takes on the parameter's own type, while a mark inside a
// longer text is spliced in: with `size` as 2, "$size" becomes the number 2 and "tile_$size"
// becomes "tile_2".
void Substitute(json& value, const json& parameters) {
    if (value.is_structured()) {
        for (json& inner : value) Substitute(inner, parameters);
        return;
    }
    for (const auto& [name, replacement] : parameters.items()) {
        // Tested for each parameter, as the one before may have turned the text into a number, and
        // get_ref would then throw.
        if (!value.is_string()) return;
        const std::string mark = '$' + name;
        auto& text = value.get_ref<std::string&>();
        if (text == mark) {
            value = replacement;
        } else if (const std::size_t at = text.find(mark); at != text.npos) {
            text.replace(at, mark.size(),
                         replacement.is_string() ? replacement.get<std::string>() : replacement.dump());
        }
    }
}

}  // namespace

void EffectCatalog::Add(const std::string& source, const std::string& text) {
    try {
        AddParsed(source, json::parse(text, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true));
    } catch (const json::exception& error) {
        Log::Error("[Effects] {}: {}", source, error.what());
    }
}

void EffectCatalog::AddParsed(const std::string& source, json file) {
    for (auto& [name, definition] : file.items()) {
        // The first definition stays. A repeat that is equal to it passes silently; one that
        // differs is logged and dropped.
        const auto known = definitions.find(name);
        if (known == definitions.end()) {
            definitions.emplace(name, std::make_shared<json>(std::move(definition)));
        } else if (*known->second != definition) {
            Log::Error("[Effects] {} defines {} again", source, name);
        }
    }
    entries.clear();
}

void EffectCatalog::Take(EffectFiles files) {
    for (auto& [source, file] : files) AddParsed(source, std::move(file));
    filesRead = true;
}

void EffectCatalog::ReadFilesOnce() {
    if (!std::exchange(filesRead, true)) {
        const Resources& resources = *ThePlatform().resources;
        for (const std::string& file : resources.List("effects")) {
            // A file that yields no text is parsed as an empty one, which fails and is logged
            // under its name.
            if (file.ends_with(".json")) Add(file, resources.Read(file).value_or(""));
        }
    }
    if (entries.empty()) ListVariants();
}

void EffectCatalog::ListVariants() {
    for (const auto& [name, effect] : definitions) {
        if (name.starts_with('$')) continue;
        // An effect that lists no variants gets a single entry, without parameters. A text in
        // place of the list names a set shared between effects, stored under that name with a '$'
        // in front.
        json variants = effect->value("variants", json{{"", json::object()}});
        if (variants.is_string()) {
            const auto set = definitions.find('$' + variants.get<std::string>());
            if (set == definitions.end()) Log::Error("[Effects] {} uses an unknown set of variants", name);
            variants = set == definitions.end() ? json::object() : *set->second;
        }
        for (const auto& [suffix, parameters] : variants.items()) {
            // The variant "Red" of an effect "Pop" is found as "PopRed". All variants share one
            // effect, which is why Find works on a copy.
            entries[name + suffix] = {effect, std::make_shared<json>(parameters), nullptr};
        }
    }
}

const EffectRecipe* EffectCatalog::Find(std::string_view name) {
    ReadFilesOnce();
    const auto found = entries.find(name);
    if (found == entries.end()) return nullptr;
    Entry& entry = found->second;
    if (entry.recipe) return entry.recipe.get();
    try {
        json effect = *entry.effect;
        // ParseEffect refuses fields that it does not know, and this one is meant for the catalog
        // alone.
        effect.erase("variants");
        Substitute(effect, *entry.parameters);
        entry.recipe = std::make_shared<EffectRecipe>(ParseEffect(effect));
    } catch (const std::exception& error) {
        // The entry still has no recipe, so each later lookup parses again and throws again.
        throw std::invalid_argument("effect " + found->first + ": " + error.what());
    }
    return entry.recipe.get();
}

std::vector<std::string> EffectCatalog::Names() {
    ReadFilesOnce();
    std::vector<std::string> names;
    for (const auto& [name, entry] : entries) names.push_back(name);
    return names;
}

}  // namespace frelbix
