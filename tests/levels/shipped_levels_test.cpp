#include "core/game_global_data.h"
#include "levels/level_check.h"
#include "platform/resources.h"
#include "services/local_data_manager.h"
#include "services/network_manager.h"
#include "services/records/game_init.h"
#include "services/records/record_json.h"
#include "support/game_fixture.h"
#include "turn/tool.h"

namespace frelbix {
namespace {

Json ShippedDocument() {
    return ParseJson(Resources(Resources::DefaultRoot()).Read(kGameInitResource).value());
}

TEST(ShippedLevels, PassTheCheck) {
    EXPECT_THAT(CheckLevels(ShippedDocument()), testing::IsEmpty());
}

}  // namespace
}  // namespace frelbix
