// frelbix-fuzz TARGET CORPUS [libFuzzer's flags]
#include <fmt/core.h>

#include <filesystem>
#include <fstream>

#include "engine/random.h"
#include "fuzz/findings.h"
#include "fuzz/mutator.h"
#include "fuzz/rig.h"
#include "fuzz/targets.h"

extern "C" std::size_t LLVMFuzzerMutate(char* data, std::size_t size, std::size_t maxSize);

namespace {

using namespace frelbix;

// The other mutations are libFuzzer's own, on the bytes.
constexpr int kStructuredPercent = 85;

// libFuzzer's entry points take no context.
struct Run {
    const Fuzz::Target& target;
    Fuzz::Rig rig;
    Fuzz::Findings findings;
}* run = nullptr;

void WriteSeeds(const std::filesystem::path& corpus) {
    std::filesystem::create_directories(corpus);
    for (int number = 0; const std::string& seed : run->target.seeds()) {
        std::ofstream(corpus / fmt::format("seed-{}", ++number), std::ios::binary) << seed;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    if (*argc < 3) {
        fmt::print(stderr, "usage: frelbix-fuzz TARGET CORPUS [-flag=value]...\n");
        std::exit(EXIT_FAILURE);
    }
    char** const arguments = *argv;
    run = new Run{Fuzz::TargetNamed(arguments[1])};
    if (!std::filesystem::exists(arguments[2])) WriteSeeds(arguments[2]);
    // libFuzzer would take the target for a corpus.
    std::copy(arguments + 2, arguments + *argc + 1, arguments + 1);
    --*argc;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    const std::string_view input(data, size);
    if (const auto fault = run->target.FaultOf(run->rig, input)) run->findings.Add(run->target.name, *fault, input);
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t maxSize, unsigned seed) {
    Random random(seed);
    if (random.Range(0, 100) < kStructuredPercent) {
        const std::optional<std::string> mutant = Fuzz::Mutate({data, size}, random);
        if (mutant && mutant->size() <= maxSize) return mutant->copy(data, maxSize);
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}

// Fontconfig keeps its configuration through offsets, which the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig";
}
