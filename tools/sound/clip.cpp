/*
 * Places mono sounds in a stereo clip and measures the result. `MixIn` adds to what is already
 * there, so sounds may overlap. `Loudness` slides one sum of power along the clip instead of
 * adding up each window afresh.
 */
#include "sound/clip.h"

#include <algorithm>
#include <numbers>

namespace frelbix::sound {
namespace {

double Power(Frame frame) {
    return (frame.left * frame.left + frame.right * frame.right) / 2;
}

}  // namespace

void MixIn(Clip& clip, std::span<const float> samples, std::size_t start, double gain, double pan) {
    // Sine and cosine keep the power the same wherever the sound is placed.
    const double angle = (pan + 1) * std::numbers::pi / 4;
    const auto left = static_cast<float>(gain * std::cos(angle));
    const auto right = static_cast<float>(gain * std::sin(angle));
    // The clip never shrinks, and a gap before `start` becomes silence.
    clip.resize(std::max(clip.size(), start + samples.size()));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        clip[start + i].left += samples[i] * left;
        clip[start + i].right += samples[i] * right;
    }
}

float Peak(std::span<const Frame> frames) {
    float peak = 0;
    for (const Frame frame : frames) peak = std::max(peak, Magnitude(frame));
    return peak;
}

double Loudness(const Clip& clip) {
    constexpr std::size_t kWindow = kSampleRate / 10;
    double sum = 0;
    double loudest = 0;
    for (std::size_t i = 0; i < clip.size(); ++i) {
        sum += Power(clip[i]);
        if (i >= kWindow) sum -= Power(clip[i - kWindow]);
        loudest = std::max(loudest, sum);
    }
    // The divisor is the whole window even for a shorter clip, so 2205 frames of a steady sound
    // measure about 3 dB below 4410 of them.
    return 10 * std::log10(loudest / kWindow);
}

}  // namespace frelbix::sound
