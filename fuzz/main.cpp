// The fuzz targets without libFuzzer: replays inputs, or tries mutants of the seeds with nothing to guide it.
#include <CLI/CLI.hpp>

#include "engine/random.h"
#include "fuzz/findings.h"
#include "fuzz/mutator.h"
#include "fuzz/rig.h"
#include "fuzz/targets.h"
#include "platform/resources.h"

int main(int argc, char** argv) {
    using namespace frelbix;
    std::vector<std::string> names, files;
    for (const Fuzz::Target& target : Fuzz::AllTargets()) names.emplace_back(target.name);
    std::string name;
    int mutants = 0;
    std::uint64_t seed = 1;

    CLI::App app("Feeds bad input to Frelbix", "frelbix-fuzz");
    app.add_option("target", name)->required()->check(CLI::IsMember(names));
    app.add_option("inputs", files, "Files to replay")->check(CLI::ExistingFile);
    app.add_option("--mutants", mutants, "How many mutants of the seeds to try");
    app.add_option("--seed", seed, "Chooses the mutants");
    CLI11_PARSE(app, argc, argv);

    const Fuzz::Target& target = Fuzz::TargetNamed(name);
    Fuzz::Rig rig;
    Fuzz::Findings findings;
    const auto feed = [&](const std::string& input) {
        if (const auto fault = target.FaultOf(rig, input)) findings.Add(name, *fault, input);
    };
    // A file that cannot be read ends the run here, because value() throws and nothing catches it.
    for (const std::string& file : files) feed(Resources(".").Read(file).value());
    const std::vector<std::string> seeds = target.seeds();
    // The pick and the changes draw from one generator, so the same --seed gives the same mutants
    // in the same order. value() relies on the seeds being JSON, since Mutate gives none for
    // anything else.
    for (Random random(seed); mutants > 0; --mutants) feed(Fuzz::Mutate(random.Pick(seeds), random).value());
    // Findings counts a fault before it looks at its limit, so one that is no longer printed still
    // makes the run fail.
    return findings.IsEmpty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
