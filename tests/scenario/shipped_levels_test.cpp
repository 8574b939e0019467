#include "platform/resources.h"
#include "services/network_manager.h"
#include "services/records/record_json.h"
#include "support/game_fixture.h"

namespace frelbix {
namespace {

int ShippedLevelCount() {
    const Json document = Json::parse(Resources(Resources::DefaultRoot()).Read(kGameInitResource).value());
    return static_cast<int>(document.at(0).at("result").at("gameRankList").size());
}

// One test for each level, so that they run side by side.
class ShippedLevelTest : public GameTest, public testing::WithParamInterface<int> {};

// A stuck turn throws, and a logged error fails the fixture.
TEST_P(ShippedLevelTest, PlaysToItsEnd) {
    TheDriver().StartLevel(GetParam());
    EXPECT_NE(Autoplay(), Outcome::NoMoreMatches);
}

INSTANTIATE_TEST_SUITE_P(Level, ShippedLevelTest, testing::Range(1, ShippedLevelCount() + 1),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace frelbix
