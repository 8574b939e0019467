// Listens to the files that the build rendered, which are what players hear.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>

#include "sound/fields.h"
#include "sound/mastering.h"
#include "sound/wav.h"

namespace frelbix::sound {
namespace {

// Relative, so the tests must run from the folder that holds assets.
const std::filesystem::path kFolder = "assets/audio";

Json ReadItems() {
    return Json::parse(std::ifstream(kFolder / "items.json"));
}

Clip ReadClip(const Json& item) {
    const std::filesystem::path path = kFolder / item.at("file").get<std::string>();
    // What follows the header is 16-bit samples, left and right in turn, so a frame takes two
    // samples or four bytes.
    std::vector<std::int16_t> samples((std::filesystem::file_size(path) - kWavHeaderBytes) / 2);
    std::ifstream file(path, std::ios::binary);
    file.seekg(kWavHeaderBytes);
    file.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));
    Clip clip(samples.size() / 2);
    for (std::size_t i = 0; i < clip.size(); ++i) clip[i] = {samples[2 * i] / 32767.0f, samples[2 * i + 1] / 32767.0f};
    return clip;
}

// How sharply the wave turns at a frame, reading the clip as a ring. A click is a turn unlike those around it.
float Kink(const Clip& clip, std::size_t frame) {
    // The index wraps round, but frame - 1 is unsigned, so the first frame must be asked for as
    // clip.size() and not as 0. Three samples on a straight line give 0; 0.1, 0.5, 0.3 give 0.6.
    const auto at = [&](std::size_t i) { return clip[i % clip.size()].left; };
    return std::abs(at(frame - 1) - 2 * at(frame) + at(frame + 1));
}

void ExpectSeamless(const Clip& clip) {
    const std::size_t seam = clip.size();
    float nearby = 0;
    // Starts two frames away because the turn just before the seam also spans the step from the
    // last frame to the first, and would raise the limit it is measured against.
    for (std::size_t i = 2; i < 100; ++i) nearby = std::max({nearby, Kink(clip, seam - i), Kink(clip, seam + i)});
    EXPECT_LE(Kink(clip, seam), 1.5f * nearby);
    EXPECT_GT(Peak(std::span(clip).last(ToFrames(0.05))), 0.002f) << "a gap before the loop comes round";
}

TEST(RenderedSounds, AreAudibleAndFreeOfClippingClicksAndSeams) {
    std::map<std::string, Json> byFile;
    // Items may share a file; keyed by file, each is listened to once.
    for (const Json& item : ReadItems()) byFile[item.at("file")] = item;
    ASSERT_FALSE(byFile.empty());
    for (const auto& [file, item] : byFile) {
        SCOPED_TRACE(file);
        const Clip clip = ReadClip(item);
        const float peak = Peak(clip);
        ASSERT_GT(peak, 0.02f);
        EXPECT_LT(peak, kPeakCeiling + 0.001f);
        if (item.at("loop")) {
            ExpectSeamless(clip);
        } else {
            // A sound that does not loop has to start and end near zero, or the jump from or to
            // silence would click.
            EXPECT_LT(Peak(std::span(clip).first(3)), 0.002f);
            EXPECT_LT(Peak(std::span(clip).last(3)), 0.002f);
        }
    }
}

TEST(RenderedSounds, MusicLoopsUnderTheEffectsAndTheDropUnderBoth) {
    const Json items = ReadItems();
    const auto loudness = [&](const char* id) { return Loudness(ReadClip(items.at(id))); };
    for (const char* id : {"bgm_ingame", "bgm_lobby"}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(items.at(id).at("music") == true && items.at(id).at("loop") == true);
        const double music = loudness(id);
        // The pop must be more than 2 above the music and the drop more than 10 below it, which
        // keeps over 12 between the two effects.
        EXPECT_LT(music, loudness("sfx_ingame_block_match_pop") - 2);
        EXPECT_GT(music, loudness("sfx_ingame_block_drop") + 10);
    }
}

}  // namespace
}  // namespace frelbix::sound
