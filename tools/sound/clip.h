// A stereo recording held in memory, and the measurements that mastering and the tests take of it.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>
#include <vector>

namespace frelbix::sound {

constexpr int kSampleRate = 44100;

struct Frame {
    float left = 0;
    float right = 0;
};

using Clip = std::vector<Frame>;

inline std::size_t ToFrames(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * kSampleRate));
}

inline float Magnitude(Frame frame) {
    return std::max(std::abs(frame.left), std::abs(frame.right));
}

// Adds mono samples at frame `start`, growing the clip to fit. `pan` runs from -1 (left) to 1 (right).
void MixIn(Clip& clip, std::span<const float> samples, std::size_t start, double gain, double pan);

float Peak(std::span<const Frame> frames);

// The RMS level of the loudest tenth of a second, in dB below full scale. The ear sums over about that long, so
// the figure compares a tick with a fanfare better than a peak or a whole-clip average does.
double Loudness(const Clip& clip);

}  // namespace frelbix::sound
