#pragma once

#include <SDL_mixer.h>

#include <array>
#include <map>

#include "platform/audio.h"
#include "platform/desktop/sdl.h"
#include "platform/sound_items.h"

namespace frelbix {

class MixerAudio : public Audio {
public:
    // Null if there is no sound device.
    static std::shared_ptr<Audio> Open(std::shared_ptr<const Resources> resources);

    explicit MixerAudio(std::shared_ptr<const Resources> resources);
    ~MixerAudio() override;

    void Play(std::string_view id) override;
    bool IsPlaying(std::string_view id) const override;
    void Stop(std::string_view id) override;
    void StopAll() override;

private:
    static constexpr int kChannelCount = 24;

    void PlayMusic(const SoundItem& item);
    void PlayEffect(const SoundItem& item);
    int CountVoices(const SoundItem* item) const;

    std::shared_ptr<const Resources> resources;
    SoundItems items;
    std::map<std::string, std::unique_ptr<Mix_Chunk, FreeWith<Mix_FreeChunk>>> chunks;
    std::array<const SoundItem*, kChannelCount> itemOnChannel{};
    std::unique_ptr<Mix_Music, FreeWith<Mix_FreeMusic>> music;
    const SoundItem* musicItem = nullptr;
};

}  // namespace frelbix
