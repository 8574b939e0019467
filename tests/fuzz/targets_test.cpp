/*
 * Runs each fuzz target briefly as a unit test, on its seeds and on damaged forms of them, and
 * expects no fault from any input.
 */
#include "fuzz/targets.h"

#include <gtest/gtest.h>

#include "engine/random.h"
#include "fuzz/mutator.h"
#include "fuzz/rig.h"

namespace frelbix::Fuzz {
namespace {

constexpr int kRounds = 4;

class FuzzTargetTest : public testing::TestWithParam<Target> {};

TEST_P(FuzzTargetTest, SurvivesSeedsTheirMutantsAndRubbish) {
    const Target& target = GetParam();
    const std::vector<std::string> seeds = target.seeds();
    Rig rig;
    // The fixed seed makes a failure repeatable. The rig is shared by all rounds, so an input also
    // meets what earlier ones left behind.
    Random random(1);
    for (int round = 0; round < kRounds; ++round) {
        const std::string& seed = random.Pick(seeds);
        for (const std::string& input : {seed, Mutate(seed, random).value(), seed.substr(0, seed.size() / 2)}) {
            EXPECT_EQ(target.FaultOf(rig, input).value_or(""), "") << input;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, FuzzTargetTest, testing::ValuesIn(AllTargets().begin(), AllTargets().end()),
                         [](const auto& test) {
                             // GoogleTest accepts only letters, digits and underscores in
                             // parameter names.
                             std::string name(test.param.name);
                             std::ranges::replace(name, '-', '_');
                             return name;
                         });

}  // namespace
}  // namespace frelbix::Fuzz
