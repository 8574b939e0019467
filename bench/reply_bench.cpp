// How long the replies from outside take to read, by their length. Each family is fitted to a straight line: a small
// RMS says that the time grows in proportion to the length, whatever the layout.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "editor/common/editor_client.h"
#include "services/log_mask.h"
#include "services/records/record_json.h"

namespace frelbix {
namespace {

// "[{},{},...]": the reply that a line-by-line depth check made quadratic.
std::string EmptyObjects(std::int64_t count) {
    std::string text = "[";
    for (std::int64_t i = 0; i < count; ++i) text += i == 0 ? "{}" : ",{}";
    return text + "]";
}

// One object with as many keys, which a builder that looks each key up makes quadratic.
std::string ManyKeys(std::int64_t count) {
    std::string text = "{";
    for (std::int64_t i = 0; i < count; ++i) text += fmt::format("{}\"k{}\":0", i == 0 ? "" : ",", i);
    return text + "}";
}

// What an editor endpoint answers for a list of levels.
std::string LevelList(std::int64_t count) {
    std::string text = "[";
    for (std::int64_t i = 1; i <= count; ++i) text += fmt::format("{}{{\"gid\":\"{}\"}}", i == 1 ? "" : ",", i);
    return text + "]";
}

using Make = std::string (*)(std::int64_t count);
using Reader = void (*)(std::string_view text);

void Read(benchmark::State& state, Make make, Reader read) {
    const std::string text = make(state.range(0));
    for (auto _ : state) read(text);
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void Parse(std::string_view text) {
    benchmark::DoNotOptimize(ParseJson(text));
}

void ParseForEditor(std::string_view text) {
    benchmark::DoNotOptimize(EditorReply::Parse(text));
}

void Mask(std::string_view text) {
    benchmark::DoNotOptimize(MaskedReply(text, {"user-4711"}));
}

constexpr std::int64_t kFewest = 1 << 12, kMost = 300'000;

void Lengths(benchmark::internal::Benchmark* family) {
    family->RangeMultiplier(4)->Range(kFewest, kMost)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(Read, ParseEmptyObjects, EmptyObjects, Parse)->Apply(Lengths);
BENCHMARK_CAPTURE(Read, ParseManyKeys, ManyKeys, Parse)->Apply(Lengths);
BENCHMARK_CAPTURE(Read, ParseLevelListForEditor, LevelList, ParseForEditor)->Apply(Lengths);
BENCHMARK_CAPTURE(Read, MaskEmptyObjects, EmptyObjects, Mask)->Apply(Lengths);

}  // namespace
}  // namespace frelbix
