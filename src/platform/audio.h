#pragma once

#include <string_view>

namespace frelbix {

// Plays the items of "audio/items.json" by id. Starting a music item replaces the music that was playing.
class Audio {
public:
    virtual ~Audio() = default;

    virtual void Play(std::string_view id) = 0;
    virtual bool IsPlaying(std::string_view id) const = 0;
    virtual void Stop(std::string_view id) = 0;
    virtual void StopAll() = 0;
};

}  // namespace frelbix
