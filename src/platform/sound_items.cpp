/*
 * Loads the sound table once, at construction, and then only looks things up in it, so a pointer
 * from Find stays good as long as the table lives.
 */
#include "platform/sound_items.h"

#include <nlohmann/json.hpp>

#include "platform/log.h"
#include "platform/resources.h"

namespace frelbix {

SoundItems::SoundItems(const Resources& resources) {
    try {
        // A missing file becomes empty text, which the parser rejects, so it is logged like a
        // malformed one. Items read before a faulty entry stay.
        const auto table = nlohmann::json::parse(resources.Read("audio/items.json").value_or(""));
        for (const auto& [id, item] : table.items()) {
            items[id] = {"audio/" + item.at("file").get<std::string>(), item.at("music"), item.at("loop"),
                         item.at("volume"), item.at("voices")};
        }
    } catch (const nlohmann::json::exception& error) {
        Log::Error("[Audio] Cannot read the list of sounds: {}", error.what());
    }
}

const SoundItem* SoundItems::Find(std::string_view id) const {
    if (const auto found = items.find(id); found != items.end()) return &found->second;
    Log::Error("[Audio] There is no sound \"{}\"", id);
    return nullptr;
}

}  // namespace frelbix
