/*
 * Binds the SDL_mixer functions at run time instead of linking them. A table pairs each exported
 * name with the struct member that takes its address, and LoadMixer hands that table and the
 * library's file name to LoadOnce. A function added to the struct needs its pair here too, and a
 * misspelt name still compiles and shows only when the library is loaded.
 */
#include "platform/desktop/mixer_library.h"

#include <utility>

#include "platform/desktop/shared_library.h"

namespace frelbix {
namespace {

// The library's name for its binary interface, which stands for all of SDL_mixer 2.
constexpr char kLibraryFile[] = "libSDL2_mixer-2.0.so.0";

// Each function under its name in the library.
constexpr std::tuple kFunctions{
    std::pair{"Mix_OpenAudioDevice", &MixerLibrary::OpenAudioDevice},
    std::pair{"Mix_CloseAudio", &MixerLibrary::CloseAudio},
    std::pair{"Mix_AllocateChannels", &MixerLibrary::AllocateChannels},
    std::pair{"Mix_LoadWAV", &MixerLibrary::LoadWAV},
    std::pair{"Mix_FreeChunk", &MixerLibrary::FreeChunk},
    std::pair{"Mix_LoadMUS", &MixerLibrary::LoadMUS},
    std::pair{"Mix_FreeMusic", &MixerLibrary::FreeMusic},
    std::pair{"Mix_PlayMusic", &MixerLibrary::PlayMusic},
    std::pair{"Mix_HaltMusic", &MixerLibrary::HaltMusic},
    std::pair{"Mix_VolumeMusic", &MixerLibrary::VolumeMusic},
    std::pair{"Mix_PlayingMusic", &MixerLibrary::PlayingMusic},
    std::pair{"Mix_PlayChannel", &MixerLibrary::PlayChannel},
    std::pair{"Mix_GroupAvailable", &MixerLibrary::GroupAvailable},
    std::pair{"Mix_Volume", &MixerLibrary::Volume},
    std::pair{"Mix_Playing", &MixerLibrary::Playing},
    std::pair{"Mix_GetChunk", &MixerLibrary::GetChunk},
    std::pair{"Mix_FadingChannel", &MixerLibrary::FadingChannel},
    std::pair{"Mix_FadeOutChannel", &MixerLibrary::FadeOutChannel},
};

}  // namespace

// MixerAudio calls this from LoadAside's thread and again from Open, so two threads may arrive at
// once; it keeps no state of its own and leaves that to LoadOnce.
const MixerLibrary* LoadMixer(std::string& error) {
    return LoadOnce<MixerLibrary>(kLibraryFile, kFunctions, error);
}

}  // namespace frelbix
