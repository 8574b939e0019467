/*
 * Checks the start's inspection of the effects files from two sides. The first test replaces one
 * file with faulty texts and expects the start to throw a message that names the fault. The second
 * compares the list built into the program with the folder as shipped, so a file or effect that is
 * added or renamed in one place alone fails here.
 */
#include "app/install_check.h"

#include <nlohmann/json.hpp>

#include "platform/resources.h"
#include "support/game_fixture.h"

namespace frelbix {
namespace {

using InstallCheckTest = GameTest;

// A shipped file, changed.
std::string Shipped(const std::string& file, void (*change)(nlohmann::json&)) {
    // Comments are allowed in the shipped JSON; the dumped text no longer has them.
    auto parsed = nlohmann::json::parse(*Resources(Resources::DefaultRoot()).Read(file), nullptr, true,
                                        /*ignore_comments=*/true);
    change(parsed);
    return parsed.dump();
}

TEST_F(InstallCheckTest, AMissingOrDamagedEffectsFileStopsTheStartAndIsNamed) {
    const std::pair<std::optional<std::string>, const char*> cases[] = {
        {std::nullopt, "effects/tnt.json is missing"},
        {R"({"FX_BlockTNTActionBoom": {)", "effects/tnt.json is damaged"},
        {R"([{"FX_BlockTNTActionBoom": {}}])", "effects/tnt.json is damaged"},
        {R"({"FX_BlockTNTActionBoom": 3})", "effects/tnt.json is damaged"},
        {"{}", "effects/tnt.json lacks FX_BlockTNTActionA, FX_BlockTNTActionBoom, FX_BlockTNTxTNTAction"},
        {Shipped("effects/tnt.json", [](nlohmann::json& file) { file["FX_BlockTNTActionBoom"]["children"] = 3; }),
         "FX_BlockTNTActionBoom"},
    };
    for (const auto& [text, fault] : cases) {
        // nullopt makes the file absent. The replacement must be in place before TheDriver is
        // called, since that call is what has to throw.
        files["effects/tnt.json"] = text;
        EXPECT_THAT([this] { TheDriver(); }, testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
                                                 testing::HasSubstr(fault), testing::HasSubstr("install it again"))));
    }
}

TEST(InstallCheck, KnowsEveryShippedEffectsFileAndWhatItHolds) {
    const Resources shipped(Resources::DefaultRoot());
    std::vector<std::string> files;
    for (const std::string& file : shipped.List("effects")) {
        // Cuts "effects/" (8) and ".json" (5): "effects/tnt.json" has 16 characters, so 16 - 13 =
        // 3 leaves "tnt".
        if (file.ends_with(".json")) files.push_back(file.substr(8, file.size() - 13));
    }
    std::vector<std::string_view> known;
    for (const ShippedEffects& file : ShippedEffectFiles()) {
        known.push_back(file.file);
        const auto text = shipped.Read(fmt::format("effects/{}.json", file.file));
        const auto parsed = nlohmann::json::parse(text.value_or(""), nullptr, false, /*ignore_comments=*/true);
        std::vector<std::string> holds;
        for (const auto& [name, effect] : parsed.items()) holds.push_back(name);
        EXPECT_THAT(holds, testing::UnorderedElementsAreArray(file.effects)) << file.file;
    }
    // Order counts here, unlike for the effects within a file: the built-in list must follow the
    // order in which List returns the files.
    EXPECT_THAT(files, testing::ElementsAreArray(known));
}

}  // namespace
}  // namespace frelbix
