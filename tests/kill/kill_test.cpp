#include <gtest/gtest.h>

#include "engine/random.h"
#include "kill/kill_trial.h"

namespace frelbix {
namespace {

// A few rounds of what frelbix-kill does hundreds of times.
TEST(Kill, TheNextStartFindsTheStateOfBeforeOrAfter) {
    Random random(1);
    for (const KillScript& script : KillScripts()) {
        const KillTrial trial(script);
        for (int round = 0; round < 3; ++round) {
            const KillTrial::Result result = trial.KillOnce(random);
            EXPECT_NE(result.found, KillTrial::Found::Mix) << result.deed << ": " << result.state;
        }
    }
}

}  // namespace
}  // namespace frelbix
