/*
 * Plays sounds by id through SDL_mixer: the id is looked up among the sound items, and the item
 * goes either to the single music slot or to a free one of the channels. Effects are decoded when
 * first played and kept by file name, within a byte budget. itemOnChannel holds what each channel
 * last started and is not cleared when that ends, so counting voices also asks the mixer whether
 * the channel still plays.
 */
#include "platform/desktop/mixer_audio.h"

#include <algorithm>
#include <vector>

#include "platform/desktop/muted_stderr.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace frelbix {
namespace {

constexpr int kSampleRate = 44100;
// At 44100 samples a second, a buffer of 1024 lasts about 23 ms.
constexpr int kBufferSamples = 1024;
// Cutting a sound off mid-wave would click.
constexpr int kStopFadeMilliseconds = 40;

bool OpenDevice(const MixerLibrary& mix) {
    const MutedStderr muted;
    return mix.OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples, nullptr, 0) == 0;
}

// The cast drops the fraction: a volume of 0.5 gives 64 of the mixer's 128.
int VolumeOf(const SoundItem& item) {
    return static_cast<int>(item.volume * MIX_MAX_VOLUME);
}

}  // namespace

std::shared_ptr<Audio> MixerAudio::Open(std::shared_ptr<const Resources> resources) {
    std::string error;
    const MixerLibrary* const mix = LoadMixer(error);
    if (!mix) Log::Error("[Audio] Cannot load the sound library: {}", error);
    return mix && OpenDevice(*mix) ? std::make_shared<MixerAudio>(*mix, std::move(resources)) : nullptr;
}

// A future from std::async waits in its destructor, so a caller that drops it at once waits for
// the whole load.
std::future<void> MixerAudio::LoadAside() {
    // Whatever went wrong, Open says.
    return std::async(std::launch::async, [] {
        std::string error;
        LoadMixer(error);
    });
}

// By the time items is built, source has been moved from, so it reads the member; resources must
// stay declared before items.
MixerAudio::MixerAudio(const MixerLibrary& mix, std::shared_ptr<const Resources> source)
    : mix(mix), resources(std::move(source)), items(*resources), music(nullptr, Free{&mix}) {
    mix.AllocateChannels(kChannelCount);
}

MixerAudio::~MixerAudio() {
    // Members are destroyed only after this body, by when the mixer would be closed, so the chunks
    // and the music are freed first.
    effects.clear();
    music.reset();
    mix.CloseAudio();
}

void MixerAudio::Play(std::string_view id) {
    if (const SoundItem* item = items.Find(id)) item->music ? PlayMusic(*item) : PlayEffect(*item);
}

void MixerAudio::PlayMusic(const SoundItem& item) {
    mix.HaltMusic();
    music.reset(mix.LoadMUS(resources->PathOf(item.file).c_str()));
    musicItem = &item;
    if (!music) return Log::Error("[Audio] Cannot read {}: {}", item.file, SDL_GetError());
    mix.VolumeMusic(VolumeOf(item));
    mix.PlayMusic(music.get(), item.loop ? -1 : 0);
}

void MixerAudio::PlayEffect(const SoundItem& item) {
    // Asked before Decoded, so that a refused play neither reads the file nor counts as a recent
    // use.
    if (CountVoices(&item) >= item.voices) return;
    Mix_Chunk* const chunk = Decoded(item);
    const int channel = mix.GroupAvailable(-1);
    if (channel < 0 || !chunk) return;
    itemOnChannel[channel] = &item;
    mix.Volume(channel, VolumeOf(item));
    mix.PlayChannel(channel, chunk, item.loop ? -1 : 0);
}

Mix_Chunk* MixerAudio::Decoded(const SoundItem& item) {
    const auto [entry, isNew] = effects.try_emplace(item.file);
    Effect& effect = entry->second;
    effect.lastPlayed = ++plays;
    // A file that could not be read keeps its null entry, so it is logged once and not tried
    // again.
    if (!isNew) return effect.chunk.get();
    effect.chunk = {mix.LoadWAV(resources->PathOf(item.file).c_str()), Free{&mix}};
    if (!effect.chunk) {
        Log::Error("[Audio] Cannot read {}: {}", item.file, SDL_GetError());
        return nullptr;
    }
    decodedBytes += effect.chunk->alen;
    KeepWithinBudget();
    return effect.chunk.get();
}

void MixerAudio::KeepWithinBudget() {
    if (decodedBytes <= kDecodedBudgetBytes) return;
    std::vector<decltype(effects)::iterator> oldestFirst;
    for (auto entry = effects.begin(); entry != effects.end(); ++entry) {
        // The one being played now, which is not sounding yet, stays.
        const Effect& effect = entry->second;
        // Freeing a chunk that is sounding would cut it off, so the total may stay over the budget
        // for a while.
        if (effect.chunk && effect.lastPlayed != plays && !IsSounding(effect.chunk.get())) oldestFirst.push_back(entry);
    }
    std::ranges::sort(oldestFirst, {}, [](auto entry) { return entry->second.lastPlayed; });
    for (const auto entry : oldestFirst) {
        // With 2,200,000 bytes held against 2,097,152, dropping an oldest effect of 150,000 leaves
        // 2,050,000 and ends the loop.
        if (decodedBytes <= kDecodedBudgetBytes) break;
        decodedBytes -= entry->second.chunk->alen;
        effects.erase(entry);
    }
}

bool MixerAudio::IsSounding(const Mix_Chunk* chunk) const {
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (mix.Playing(channel) && mix.GetChunk(channel) == chunk) return true;
    }
    return false;
}

int MixerAudio::CountVoices(const SoundItem* item) const {
    int voices = 0;
    for (int channel = 0; channel < kChannelCount; ++channel) {
        // A voice that is fading out no longer counts, so an effect limited to one voice can start
        // again right after Stop.
        voices +=
            itemOnChannel[channel] == item && mix.Playing(channel) && mix.FadingChannel(channel) != MIX_FADING_OUT;
    }
    return voices;
}

bool MixerAudio::IsPlaying(std::string_view id) const {
    const SoundItem* item = items.Find(id);
    return item && (item == musicItem ? mix.PlayingMusic() != 0 : CountVoices(item) > 0);
}

void MixerAudio::Stop(std::string_view id) {
    const SoundItem* item = items.Find(id);
    if (item == musicItem) mix.HaltMusic();
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (itemOnChannel[channel] == item) mix.FadeOutChannel(channel, kStopFadeMilliseconds);
    }
}

void MixerAudio::StopAll() {
    mix.HaltMusic();
    mix.FadeOutChannel(-1, kStopFadeMilliseconds);
}

}  // namespace frelbix
