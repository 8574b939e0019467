#include "app/install_check.h"

#include "platform/resources.h"
#include "support/game_fixture.h"

namespace frelbix {
namespace {

using InstallCheckTest = GameTest;

TEST_F(InstallCheckTest, AMissingOrDamagedEffectsFileStopsTheStartAndIsNamed) {
    const std::pair<std::optional<std::string>, const char*> cases[] = {
        {std::nullopt, "effects/tnt.json is missing"},
        {R"({"FX_BlockTNTActionBoom": {)", "effects/tnt.json is damaged"},
        {R"([{"FX_BlockTNTActionBoom": {}}])", "effects/tnt.json is damaged"},
        {R"({"FX_BlockTNTActionBoom": {"children": 3}})", "FX_BlockTNTActionBoom"},
    };
    for (const auto& [text, fault] : cases) {
        files["effects/tnt.json"] = text;
        EXPECT_THAT([this] { TheDriver(); }, testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
                                                 testing::HasSubstr(fault), testing::HasSubstr("install it again"))));
    }
}

TEST(InstallCheck, KnowsEveryShippedEffectsFile) {
    std::vector<std::string> shipped;
    for (const std::string& file : Resources(Resources::DefaultRoot()).List("effects")) {
        if (file.ends_with(".json")) shipped.push_back(file.substr(8, file.size() - 13));
    }
    EXPECT_THAT(shipped, testing::ElementsAreArray(ShippedEffectFiles()));
}

}  // namespace
}  // namespace frelbix
