#include "sound/mastering.h"

#include <algorithm>
#include <array>

#include "sound/recipe_error.h"

namespace frelbix::sound {
namespace {

constexpr double kReverbSeconds = 1.3;  // for the room to die away by 60 dB

// Far below hearing, but it keeps dying filters out of the denormal range, where arithmetic crawls.
constexpr float kDenormalGuard = 1e-20f;

// A delay line that loses level, and treble faster, on each trip.
class Echo {
public:
    explicit Echo(std::size_t frames)
        : line(frames),
          loss(static_cast<float>(std::pow(0.001, static_cast<double>(frames) / kSampleRate / kReverbSeconds))) {}

    float Read() {
        muffled += 0.55f * (line[position] - muffled);
        return muffled * loss;
    }

    void Write(float sample) {
        line[position] = sample + kDenormalGuard;
        if (++position == line.size()) position = 0;
    }

private:
    std::vector<float> line;
    float loss;
    float muffled = 0;
    std::size_t position = 0;
};

// Echoes that feed one another. Their lengths are prime, so that they never line up into a ringing pitch.
void AddRoom(Clip& clip, float amount) {
    std::array echoes{Echo(809), Echo(1013), Echo(1249), Echo(1493), Echo(1777), Echo(2063), Echo(2381), Echo(2741)};
    constexpr std::size_t kCount = echoes.size();
    clip.resize(clip.size() + ToFrames(kReverbSeconds));
    for (Frame& frame : clip) {
        std::array<float, kCount> heard;
        float sum = 0;
        for (std::size_t i = 0; i < kCount; ++i) sum += heard[i] = echoes[i].Read();
        // Taking twice the mean from each mixes them all without gaining or losing energy.
        const float shared = (frame.left + frame.right) / 2 - 2 * sum / kCount;
        for (std::size_t i = 0; i < kCount; ++i) echoes[i].Write(heard[(i + 1) % kCount] + shared);
        frame.left += amount * (heard[0] - heard[2] + heard[4] - heard[6]);
        frame.right += amount * (heard[1] - heard[3] + heard[5] - heard[7]);
    }
}

// A high-pass at about 20 Hz: short, low notes are lopsided and would leave an offset.
void RemoveOffset(Clip& clip) {
    constexpr float kRate = 0.003f;
    clip.resize(clip.size() + ToFrames(0.05));
    Frame mean;
    for (Frame& frame : clip) {
        mean.left += kRate * (frame.left - mean.left) + kDenormalGuard;
        mean.right += kRate * (frame.right - mean.right) + kDenormalGuard;
        frame = {frame.left - mean.left, frame.right - mean.right};
    }
}

// Whatever rings on past the end is heard over the beginning, just as if the piece were played twice.
void WrapTail(Clip& clip, std::size_t length) {
    for (std::size_t i = length; i < clip.size(); ++i) {
        clip[i % length].left += clip[i].left;
        clip[i % length].right += clip[i].right;
    }
    clip.resize(length);
}

void Scale(Frame& frame, float gain) {
    frame = {frame.left * gain, frame.right * gain};
}

// An inaudible tail would still hold one of the mixer's voices.
void TrimTail(Clip& clip) {
    const float inaudible = Peak(clip) / 200;
    while (Magnitude(clip.back()) < inaudible) clip.pop_back();
    const std::size_t fade = std::min(ToFrames(0.05), clip.size() / 4);
    for (std::size_t i = 0; i < fade; ++i) {
        Scale(clip[clip.size() - 1 - i], static_cast<float>(i) / static_cast<float>(fade));
    }
}

void SetLoudness(Clip& clip, double loudness) {
    const auto wanted = static_cast<float>(std::pow(10, (loudness - Loudness(clip)) / 20));
    const float gain = std::min(wanted, kPeakCeiling / Peak(clip));
    for (Frame& frame : clip) Scale(frame, gain);
}

}  // namespace

Clip Master(Clip clip, const Mastering& mastering) {
    if (Peak(clip) == 0) throw RecipeError("the sound is silent");
    if (mastering.reverb > 0) AddRoom(clip, static_cast<float>(mastering.reverb));
    RemoveOffset(clip);
    if (const std::size_t loopFrames = ToFrames(mastering.loopSeconds); loopFrames > 0) {
        WrapTail(clip, loopFrames);
    } else {
        TrimTail(clip);
    }
    SetLoudness(clip, mastering.loudness);
    return clip;
}

}  // namespace frelbix::sound
