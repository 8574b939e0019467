/*
 * Builds a whole WAV file in memory: a 44-byte header, then the left and right samples of each
 * frame in turn. Numbers go in byte by byte, so the result does not depend on the byte order of
 * the machine.
 */
#include "sound/wav.h"

#include <algorithm>
#include <cstdint>

namespace frelbix::sound {
namespace {

constexpr std::size_t kChannels = 2;
constexpr std::size_t kSampleBytes = 2;
constexpr std::size_t kFrameBytes = kChannels * kSampleBytes;

// Lowest byte first: 258 with a width of 2 becomes the bytes 2, 1. Bits above the width are
// dropped.
void AppendLittleEndian(std::string& bytes, std::size_t value, std::size_t width) {
    for (std::size_t i = 0; i < width; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

// Clamping keeps loud mixes from wrapping round to the opposite sign. Full scale is 32767 both
// ways, and the unsigned cast keeps the two's complement bits: -1.0 gives -32767, stored as 01 80.
void AppendSample(std::string& bytes, float sample) {
    const long level = std::lrint(std::clamp(sample, -1.0f, 1.0f) * 32767);
    AppendLittleEndian(bytes, static_cast<std::uint16_t>(level), kSampleBytes);
}

}  // namespace

std::string EncodeWav(const Clip& clip) {
    constexpr std::size_t kFormatBytes = 16;
    constexpr std::size_t kUncompressed = 1;
    const std::size_t dataBytes = clip.size() * kFrameBytes;
    std::string bytes = "RIFF";
    bytes.reserve(kWavHeaderBytes + dataBytes);
    // The RIFF size leaves out the tag and the size field itself, 8 bytes: 100 frames are 400 data
    // bytes, so it says 436.
    AppendLittleEndian(bytes, kWavHeaderBytes - 8 + dataBytes, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, kFormatBytes, 4);
    AppendLittleEndian(bytes, kUncompressed, 2);
    AppendLittleEndian(bytes, kChannels, 2);
    AppendLittleEndian(bytes, kSampleRate, 4);
    AppendLittleEndian(bytes, kSampleRate * kFrameBytes, 4);
    AppendLittleEndian(bytes, kFrameBytes, 2);
    AppendLittleEndian(bytes, 8 * kSampleBytes, 2);
    bytes += "data";
    AppendLittleEndian(bytes, dataBytes, 4);
    for (const Frame frame : clip) {
        AppendSample(bytes, frame.left);
        AppendSample(bytes, frame.right);
    }
    return bytes;
}

}  // namespace frelbix::sound
