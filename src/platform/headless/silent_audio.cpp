/*
 * Counts plays per sound item and keeps a set of running loops, in which new music displaces the
 * old.
 */
#include "platform/headless/silent_audio.h"

namespace frelbix {

void SilentAudio::Play(std::string_view id) {
    const SoundItem* item = items.Find(id);
    if (!item) return;
    ++playCounts[item];
    if (item->music) std::erase_if(looping, [](const SoundItem* other) { return other->music; });
    if (item->loop) looping.insert(item);
}

int SilentAudio::TimesPlayed(std::string_view id) const {
    // An unknown id looks up null, which Play never stores.
    const auto found = playCounts.find(items.Find(id));
    return found == playCounts.end() ? 0 : found->second;
}

}  // namespace frelbix
