#include "sound/synth.h"

#include <algorithm>
#include <map>
#include <numbers>
#include <random>
#include <tuple>

namespace frelbix::sound {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kHighestFrequency = 14000;

// White noise through a state-variable band-pass filter, which stays stable while its centre sweeps.
class NoiseBand {
public:
    double Next(double frequency, double resonance) {
        // The engine's output is the same everywhere; that of the standard distributions is not.
        const double white = 2.0 * static_cast<double>(random()) / std::mt19937::max() - 1;
        const double g = std::tan(kPi * std::min(frequency, kHighestFrequency) / kSampleRate);
        const double band = (bandState + g * (white - lowState)) / (1 + g * (g + 1 / resonance));
        lowState += 2 * g * band;
        bandState = 2 * band - bandState;
        // Rolling off the band's upper skirt takes the hiss out of low rumbles.
        smoothed += (band - smoothed) * (3 * g / (1 + 3 * g));
        // A low or narrow band holds less energy. Making up for that lets a gain mean the same at any pitch.
        return smoothed / std::sqrt(g * resonance);
    }

private:
    std::mt19937 random;
    double bandState = 0;
    double lowState = 0;
    double smoothed = 0;
};

double SmoothStep(double progress) {
    const double x = std::clamp(progress, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

double Swing(Wobble wobble, double time) {
    return wobble.depth == 0 ? 0 : wobble.depth * std::sin(2 * kPi * wobble.rate * time);
}

double LevelAt(const Note& note, double time) {
    const Instrument& instrument = *note.instrument;
    const double body = std::lerp(instrument.sustain, 1.0, std::exp(-time / instrument.decay));
    const double edges = SmoothStep(time / instrument.attack) * SmoothStep(1 - (time - note.held) / instrument.release);
    return body * edges * (1 + Swing(instrument.tremolo, time));
}

double FrequencyAt(const Note& note, double time) {
    const Instrument& instrument = *note.instrument;
    const double pitch = note.pitch + note.glide * std::min(time / note.held, 1.0) +
                         instrument.bend * std::exp(-time / instrument.bendTime) + Swing(instrument.vibrato, time);
    return 440 * std::exp2((pitch - 69) / 12);
}

std::vector<float> Synthesise(const Note& note) {
    const Instrument& instrument = *note.instrument;
    std::vector<float> samples(ToFrames(note.held + instrument.release));
    NoiseBand noise;
    double phase = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        const double frequency = FrequencyAt(note, time);
        double value = instrument.noise > 0 ? instrument.noise * noise.Next(frequency, instrument.resonance) : 0;
        for (const Partial& partial : instrument.partials) {
            // Partials fade out towards the limit, so that one gliding across it does not click.
            const double audible = SmoothStep((kHighestFrequency - frequency * partial.ratio) / 4000);
            value += audible * partial.gain * std::exp(-partial.damping * time) * std::sin(phase * partial.ratio);
        }
        samples[i] = static_cast<float>(value * LevelAt(note, time));
        phase += 2 * kPi * frequency / kSampleRate;
    }
    return samples;
}

}  // namespace

Clip Perform(const std::vector<Note>& notes) {
    // A tune has thousands of notes but only a few hundred different ones.
    std::map<std::tuple<const Instrument*, double, double, double>, std::vector<float>> takes;
    Clip clip;
    for (const Note& note : notes) {
        std::vector<float>& take = takes[{note.instrument, note.pitch, note.held, note.glide}];
        if (take.empty()) take = Synthesise(note);
        MixIn(clip, take, ToFrames(note.start), note.gain, note.pan);
    }
    return clip;
}

}  // namespace frelbix::sound
