#pragma once

#include <map>
#include <set>

#include "platform/audio.h"
#include "platform/sound_items.h"

namespace frelbix {

// Plays nothing, but keeps track: loops count as playing until they are stopped, everything else ends at once.
class SilentAudio : public Audio {
public:
    explicit SilentAudio(const Resources& resources) : items(resources) {}

    void Play(std::string_view id) override;
    bool IsPlaying(std::string_view id) const override { return looping.contains(items.Find(id)); }
    void Stop(std::string_view id) override { looping.erase(items.Find(id)); }
    void StopAll() override { looping.clear(); }

    int TimesPlayed(std::string_view id) const;

private:
    SoundItems items;
    std::set<const SoundItem*> looping;
    std::map<const SoundItem*, int> playCounts;
};

}  // namespace frelbix
