#include "platform/desktop/mixer_audio.h"

#include "platform/desktop/muted_stderr.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace frelbix {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
// Cutting a sound off mid-wave would click.
constexpr int kStopFadeMilliseconds = 40;

bool OpenDevice() {
    const MutedStderr muted;
    return Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples, nullptr, 0) == 0;
}

int VolumeOf(const SoundItem& item) {
    return static_cast<int>(item.volume * MIX_MAX_VOLUME);
}

}  // namespace

std::shared_ptr<Audio> MixerAudio::Open(std::shared_ptr<const Resources> resources) {
    return OpenDevice() ? std::make_shared<MixerAudio>(std::move(resources)) : nullptr;
}

MixerAudio::MixerAudio(std::shared_ptr<const Resources> source) : resources(std::move(source)), items(*resources) {
    Mix_AllocateChannels(kChannelCount);
}

MixerAudio::~MixerAudio() {
    chunks.clear();
    music.reset();
    Mix_CloseAudio();
}

void MixerAudio::Play(std::string_view id) {
    if (const SoundItem* item = items.Find(id)) item->music ? PlayMusic(*item) : PlayEffect(*item);
}

void MixerAudio::PlayMusic(const SoundItem& item) {
    Mix_HaltMusic();
    music.reset(Mix_LoadMUS(resources->PathOf(item.file).c_str()));
    musicItem = &item;
    if (!music) return Log::Error("[Audio] Cannot read {}: {}", item.file, Mix_GetError());
    Mix_VolumeMusic(VolumeOf(item));
    Mix_PlayMusic(music.get(), item.loop ? -1 : 0);
}

void MixerAudio::PlayEffect(const SoundItem& item) {
    if (CountVoices(&item) >= item.voices) return;
    const auto [entry, isNew] = chunks.try_emplace(item.file);
    if (isNew) entry->second.reset(Mix_LoadWAV(resources->PathOf(item.file).c_str()));
    if (isNew && !entry->second) Log::Error("[Audio] Cannot read {}: {}", item.file, Mix_GetError());

    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0 || !entry->second) return;
    itemOnChannel[channel] = &item;
    Mix_Volume(channel, VolumeOf(item));
    Mix_PlayChannel(channel, entry->second.get(), item.loop ? -1 : 0);
}

int MixerAudio::CountVoices(const SoundItem* item) const {
    int voices = 0;
    for (int channel = 0; channel < kChannelCount; ++channel) {
        voices +=
            itemOnChannel[channel] == item && Mix_Playing(channel) && Mix_FadingChannel(channel) != MIX_FADING_OUT;
    }
    return voices;
}

bool MixerAudio::IsPlaying(std::string_view id) const {
    const SoundItem* item = items.Find(id);
    return item && (item == musicItem ? Mix_PlayingMusic() != 0 : CountVoices(item) > 0);
}

void MixerAudio::Stop(std::string_view id) {
    const SoundItem* item = items.Find(id);
    if (item == musicItem) Mix_HaltMusic();
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (itemOnChannel[channel] == item) Mix_FadeOutChannel(channel, kStopFadeMilliseconds);
    }
}

void MixerAudio::StopAll() {
    Mix_HaltMusic();
    Mix_FadeOutChannel(-1, kStopFadeMilliseconds);
}

}  // namespace frelbix
