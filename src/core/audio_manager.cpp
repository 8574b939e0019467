/*
 * Starts a sound only while its switch is on, and passes stops straight to the platform. The
 * switch is read at the call, so turning it off does not silence a sound already begun.
 */
#include "core/audio_manager.h"

#include "core/game_global_data.h"
#include "engine/scene.h"
#include "platform/audio.h"
#include "platform/platform.h"

namespace frelbix {
namespace {

// Without `ignoreAlreadyPlaying`, Play is called even for a sound in progress.
void Play(std::string_view audioID, bool ignoreAlreadyPlaying) {
    Audio& audio = *ThePlatform().audio;
    if (!ignoreAlreadyPlaying || !audio.IsPlaying(audioID)) audio.Play(audioID);
}

}  // namespace

void AudioManager::PlayBGM(std::string_view audioID, bool ignoreAlreadyPlaying) {
    if (GameGlobalData.isBGM) Play(audioID, ignoreAlreadyPlaying);
}

void AudioManager::PlayEffect(std::string_view audioID, bool ignoreAlreadyPlaying) {
    if (GameGlobalData.isEffect) Play(audioID, ignoreAlreadyPlaying);
}

void AudioManager::StopEffect(std::string_view audioID) {
    ThePlatform().audio->Stop(audioID);
}

void AudioManager::StopAll() {
    ThePlatform().audio->StopAll();
}

}  // namespace frelbix
