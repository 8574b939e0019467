/*
 * Plays the largest effects one after another beside a loop that sounds throughout, and checks
 * after each start that the decoded bytes keep within the budget. Each effect is stopped and left
 * to fade before the next, so that the loop is the one sound that must outlast the making of room.
 */
#include "platform/desktop/mixer_audio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/resources.h"

namespace frelbix {
namespace {

constexpr char kLoop[] = "sfx_ingame_block_W_lazer_loop";

// The effects other than the loop, largest first: the first twenty take more than the budget.
std::vector<std::string> LargestEffects(const Resources& resources, int count) {
    const auto items = nlohmann::json::parse(*resources.Read("audio/items.json"));
    std::vector<std::pair<std::uintmax_t, std::string>> effects;
    for (const auto& [id, item] : items.items()) {
        if (!item.value("music", false) && id != kLoop)
            effects.emplace_back(
                std::filesystem::file_size(resources.PathOf("audio/" + item.at("file").get<std::string>())), id);
    }
    // Pairs compare by file size first, and by id only where sizes are equal, so the order is the
    // same on every run.
    std::ranges::sort(effects, std::greater());
    std::vector<std::string> ids;
    for (int i = 0; i < count; ++i) ids.push_back(effects[i].second);
    return ids;
}

// Until only the loop sounds, as stopped effects fade out first.
void WaitForTheOthersToFade() {
    std::string error;
    const MixerLibrary& mix = *LoadMixer(error);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Channel -1 asks for the number of all channels playing. The loop holds one, so 2 means that
    // an effect is still fading. The deadline keeps a stuck channel from hanging the test.
    while (mix.Playing(-1) > 1 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

TEST(MixerAudioTest, KeepsDecodedEffectsWithinTheBudgetWithoutCuttingOneThatSounds) {
    // Set before the audio is opened, as SDL reads it when it picks a driver; the test then needs
    // no sound device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto resources = std::make_shared<Resources>(Resources::DefaultRoot());
    const std::shared_ptr<Audio> opened = MixerAudio::Open(resources);
    ASSERT_TRUE(opened);
    auto& audio = static_cast<MixerAudio&>(*opened);

    audio.Play(kLoop);
    const std::vector<std::string> effects = LargestEffects(*resources, 20);
    for (const std::string& id : effects) {
        audio.Play(id);
        EXPECT_TRUE(audio.IsPlaying(id)) << id;
        EXPECT_LE(audio.DecodedBytes(), MixerAudio::kDecodedBudgetBytes) << "after " << id;
        audio.Stop(id);
        WaitForTheOthersToFade();
    }
    // The loop was started before all the others, so letting go purely by age would have taken it
    // first.
    EXPECT_TRUE(audio.IsPlaying(kLoop));
    // The first ones were let go of, and are decoded again.
    audio.Play(effects.front());
    EXPECT_TRUE(audio.IsPlaying(effects.front()));
    EXPECT_LE(audio.DecodedBytes(), MixerAudio::kDecodedBudgetBytes);
}

}  // namespace
}  // namespace frelbix
