#pragma once

#include <map>
#include <string>
#include <string_view>

namespace frelbix {

class Resources;

struct SoundItem {
    std::string file;  // below the asset folder
    bool music = false;
    bool loop = false;
    float volume = 1;
    int voices = 1;  // how many times it may sound at once
};

// The table of "audio/items.json".
class SoundItems {
public:
    explicit SoundItems(const Resources& resources);

    // Null, with an error in the log, for an id that has no item.
    const SoundItem* Find(std::string_view id) const;

private:
    std::map<std::string, SoundItem, std::less<>> items;
};

}  // namespace frelbix
