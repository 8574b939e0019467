// SDL_mixer, loaded once the first frame is up. It brings a dozen decoders and synthesisers with their own libraries:
// linked, they take about 4 ms of each launch before anything is drawn.
#pragma once

#include <SDL_mixer.h>

#include <string>

namespace frelbix {

// The functions that the game calls, named as in the library without its prefix.
struct MixerLibrary {
    decltype(&Mix_OpenAudioDevice) OpenAudioDevice;
    decltype(&Mix_CloseAudio) CloseAudio;
    decltype(&Mix_AllocateChannels) AllocateChannels;
    decltype(&Mix_LoadWAV) LoadWAV;
    decltype(&Mix_FreeChunk) FreeChunk;
    decltype(&Mix_LoadMUS) LoadMUS;
    decltype(&Mix_FreeMusic) FreeMusic;
    decltype(&Mix_PlayMusic) PlayMusic;
    decltype(&Mix_HaltMusic) HaltMusic;
    decltype(&Mix_VolumeMusic) VolumeMusic;
    decltype(&Mix_PlayingMusic) PlayingMusic;
    decltype(&Mix_PlayChannel) PlayChannel;
    decltype(&Mix_GroupAvailable) GroupAvailable;
    decltype(&Mix_Volume) Volume;
    decltype(&Mix_Playing) Playing;
    decltype(&Mix_GetChunk) GetChunk;
    decltype(&Mix_FadingChannel) FadingChannel;
    decltype(&Mix_FadeOutChannel) FadeOutChannel;
};

// Loaded on the first call, and kept for the rest of the process. Null, with the reason in `error`, if the library or
// one of its functions cannot be found.
const MixerLibrary* LoadMixer(std::string& error);

}  // namespace frelbix
