#pragma once

#include <array>
#include <cstdint>
#include <future>
#include <map>

#include "platform/audio.h"
#include "platform/desktop/mixer_library.h"
#include "platform/sound_items.h"

namespace frelbix {

class MixerAudio : public Audio {
public:
    // Null if there is no sound device, or no library to play it with.
    static std::shared_ptr<Audio> Open(std::shared_ptr<const Resources> resources);
    // Loads the sound library on a thread of its own, where it costs the main thread nothing; `Open` waits for it.
    static std::future<void> LoadAside();

    MixerAudio(const MixerLibrary& mix, std::shared_ptr<const Resources> resources);
    ~MixerAudio() override;

    void Play(std::string_view id) override;
    bool IsPlaying(std::string_view id) const override;
    void Stop(std::string_view id) override;
    void StopAll() override;

    // A level plays a few dozen effects, most of them short. Sixty levels play 6.6 MB of them, which would all be
    // kept; decoding one again from its file takes well under a millisecond.
    static constexpr std::size_t kDecodedBudgetBytes = 2 << 20;

    // The samples of the effects that are kept decoded.
    std::size_t DecodedBytes() const { return decodedBytes; }

private:
    static constexpr int kChannelCount = 24;

    // Hands them back to the library that made them.
    struct Free {
        const MixerLibrary* mix;
        void operator()(Mix_Chunk* chunk) const { mix->FreeChunk(chunk); }
        void operator()(Mix_Music* music) const { mix->FreeMusic(music); }
    };

    struct Effect {
        std::unique_ptr<Mix_Chunk, Free> chunk;  // null if its file cannot be read
        std::uint64_t lastPlayed = 0;
    };

    void PlayMusic(const SoundItem& item);
    void PlayEffect(const SoundItem& item);
    Mix_Chunk* Decoded(const SoundItem& item);
    // Those played the longest ago go first, but none that is sounding.
    void KeepWithinBudget();
    bool IsSounding(const Mix_Chunk* chunk) const;
    int CountVoices(const SoundItem* item) const;

    const MixerLibrary& mix;
    std::shared_ptr<const Resources> resources;
    SoundItems items;
    std::map<std::string, Effect> effects;
    std::size_t decodedBytes = 0;
    std::uint64_t plays = 0;
    std::array<const SoundItem*, kChannelCount> itemOnChannel{};
    std::unique_ptr<Mix_Music, Free> music;
    const SoundItem* musicItem = nullptr;
};

}  // namespace frelbix
