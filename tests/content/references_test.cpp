// Pictures, effects, sounds and texts are asked for by name, so a misspelt one would only show when that moment of the
// game came. These tests look at every name in the sources instead.
#include <gmock/gmock.h>

#include <set>

#include "engine/animation/effect_library.h"
#include "engine/node.h"
#include "platform/headless/offscreen_display.h"
#include "platform/resources.h"
#include "platform/sound_items.h"
#include "services/language_pack.h"
#include "services/records/game_init.h"
#include "services/records/record_json.h"
#include "support/engine_fixture.h"

namespace frelbix {
namespace {

using Names = std::set<std::string>;

// These only look like the names of assets.
const Names kOtherNames = {
    "FX_BlockWildLine",  // a template that is built in code
    "Icon_Score",        // a child of the medal's effect
    "Shuffle_Start",
    "Shuffle_End",
    "Shuffle_Fail",                      // phases
    "Push_Description_VIP_Local_{}_{}",  // optional: the reminder has a text of its own
};

// Every text in double quotes in the files of a folder, outside #include lines.
Names QuotedTexts(const Resources& files, std::string_view folder) {
    Names texts;
    for (const std::string& name : files.List(folder)) {
        if (name.ends_with(".md")) continue;
        std::istringstream file(*files.Read(name));
        for (std::string line; std::getline(file, line);) {
            if (line.starts_with("#include") || line.starts_with("//")) continue;
            for (std::size_t open = line.find('"'), close; open != line.npos; open = line.find('"', close + 1)) {
                if ((close = line.find('"', open + 1)) == line.npos) break;
                texts.insert(line.substr(open + 1, close - open - 1));
            }
        }
    }
    return texts;
}

// Code may finish a name when it runs: "layer/rope_{}", or "FX_BlockCrush" and a colour's letter.
bool NamesOrBeginsOne(const Names& known, const std::string& text) {
    const std::string start = text.substr(0, text.find_first_of("@{$"));
    const auto next = known.lower_bound(start);
    return next != known.end() && next->starts_with(start);
}

std::string Family(const std::string& name, char separator) {
    const std::size_t end = name.find(separator);
    return end == name.npos ? "" : name.substr(0, end);
}

class ReferencesTest : public EngineTest {
protected:
    ReferencesTest() {
        platform.display = std::make_shared<OffscreenDisplay>(platform.resources);
        // The build links the hand-made assets to where they lie in the checkout.
        const Resources checkout(std::filesystem::canonical(assets.PathOf("art")).parent_path().parent_path());
        quoted = QuotedTexts(checkout, "src");
    }

    // Checks every quoted text that starts the way some known name does.
    void ExpectAllKnown(const Names& known, char separator) const {
        Names families;
        for (const std::string& name : known) families.insert(Family(name, separator));
        families.erase("");
        int checked = 0;
        for (const std::string& text : quoted) {
            if (!families.contains(Family(text, separator)) || kOtherNames.contains(text)) continue;
            EXPECT_TRUE(NamesOrBeginsOne(known, text)) << text << " does not exist";
            ++checked;
        }
        EXPECT_GT(checked, 20) << "the sources were not found";
    }

    const Resources& assets = *platform.resources;
    Names quoted;
};

TEST_F(ReferencesTest, EveryPictureExists) {
    Names pictures;
    for (const std::string& file : assets.List("art")) {
        if (file.ends_with(".svg")) pictures.insert(file.substr(4, file.size() - 8));
    }
    quoted.merge(QuotedTexts(assets, "effects"));
    ExpectAllKnown(pictures, '/');
}

TEST_F(ReferencesTest, EveryEffectExistsAndFindsItsPictures) {
    const std::vector<std::string> effects = Effects::Names();
    ExpectAllKnown({effects.begin(), effects.end()}, '_');

    for (const std::string& name : effects) {
        const Ref<Node> holder = Node::Create("holder");
        // Clips that animate a template's own children cannot play without it.
        holder->SetActive(false);
        const Ref<Node> effect = Effects::Create(name, holder);
        if (!effect->Children().empty()) holder->SetActive(name.starts_with("FX_"));
    }
    for (int look = 0; look < 12; ++look) {
        runtime->BuildDrawList();
        Wait(0.15);
    }
}

TEST_F(ReferencesTest, EverySoundExists) {
    const SoundItems items(assets);
    for (const std::string& text : quoted) {
        if (!text.starts_with("sfx_") && !text.starts_with("bgm_")) continue;
        const SoundItem* item = items.Find(text);
        EXPECT_TRUE(item && std::filesystem::exists(assets.PathOf(item->file))) << text;
    }
}

TEST_F(ReferencesTest, EveryTextKeyIsInTheEnglishPack) {
    Names keys;
    const auto pack = ParseLanguagePack(*assets.Read("locale/en.json"));
    for (const LanguageRow& row : *pack) keys.insert(row.key);
    ExpectAllKnown(keys, '_');

    const auto document = ReadRecord<std::vector<Items>>(ParseJson(*assets.Read(kGameInitResource)));
    for (const TutorialInfo_Json& step : document.at(0).result.tutorialList) {
        EXPECT_TRUE(step.text_key.empty() || keys.contains(step.text_key)) << step.text_key;
    }
}

}  // namespace
}  // namespace frelbix
