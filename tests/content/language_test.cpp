/*
 * Checks each shipped language pack against the English one, the fonts and the first screen of the
 * game. Each test runs once per language code, reads the pack straight from the resources and
 * compares it key by key. The welcome test goes the other way round: it sets the device's
 * language, starts the game and looks for the pack's text on the screen.
 */
#include <codecvt>
#include <locale>

#include "platform/headless/offscreen_display.h"
#include "platform/resources.h"
#include "services/language_pack.h"
#include "support/game_fixture.h"

namespace frelbix {
namespace {

using Texts = std::map<std::string, std::string>;

class LanguageTest : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    Texts Pack(const std::string& language) const {
        Texts texts;
        // The result is kept in a variable because, before C++23, a range-for over a reference
        // into a temporary outlives its owner. The emplace below also catches a key that is listed
        // twice.
        const auto rows = ParseLanguagePack(resources->Read("locale/" + language + ".json").value());
        for (const LanguageRow& row : rows.value()) EXPECT_TRUE(texts.emplace(row.key, row.text).second) << row.key;
        return texts;
    }

    std::shared_ptr<Resources> resources = std::make_shared<Resources>(Resources::DefaultRoot());
};

// The blanks to fill in and the colour tags, which a translation must keep.
std::string Marks(std::string text) {
    // Sorting makes the order of the marks irrelevant, as a translation may move them: "{0}
    // <b>{1}</b>" gives "<<{{". What stands inside the braces is not compared.
    std::erase_if(text, [](char c) { return c != '{' && c != '<'; });
    std::ranges::sort(text);
    return text;
}

TEST_P(LanguageTest, ThePackHasEveryEnglishKeyAndTheFontsHaveEveryCharacter) {
    const Texts english = Pack("en"), pack = Pack(GetParam());
    EXPECT_EQ(pack.size(), english.size());
    OffscreenDisplay display(resources);
    for (const auto& [key, original] : english) {
        // Equal sizes and every English key present mean the same set of keys. The ASSERT keeps
        // at() from throwing on a missing one.
        ASSERT_TRUE(pack.contains(key)) << key;
        EXPECT_NE(pack.at(key), "") << key;
        EXPECT_EQ(Marks(pack.at(key)), Marks(original)) << key;
        for (const char32_t character :
             std::wstring_convert<std::codecvt_utf8<char32_t>, char32_t>().from_bytes(pack.at(key))) {
            EXPECT_TRUE(display.HasGlyph(character)) << key << " U+" << std::hex << unsigned{character};
        }
    }
}

TEST_P(LanguageTest, ADeviceInThatLanguageIsWelcomedInIt) {
    options.settings.Set("device.language", GetParam());
    Settle();
    EXPECT_THAT(VisibleTexts(), testing::Contains(Pack(GetParam()).at("Privacy_Agree")));
}

// Three dots and a straight apostrophe are what a keyboard types; the packs write the marks themselves, which the
// faces draw as one glyph and as a curl.
TEST_P(LanguageTest, ThePackWritesEllipsesAndApostrophesAsSuch) {
    // Straight apostrophes are looked for only in French and Italian, three dots in every pack.
    const bool elides = GetParam() == "fr" || GetParam() == "it";
    for (const auto& [key, text] : Pack(GetParam())) {
        EXPECT_EQ(text.find("..."), std::string::npos) << key << ": three dots for \u2026";
        if (elides) {
            EXPECT_EQ(text.find('\''), std::string::npos) << key << ": a straight apostrophe for \u2019";
        }
    }
}

// The code becomes part of the test's name, where GoogleTest takes only letters, digits and
// underscores, so one with a hyphen would need rewriting here.
INSTANTIATE_TEST_SUITE_P(Shipped, LanguageTest,
                         testing::Values("en", "de", "it", "fr", "pt", "ru", "es", "ja", "ko", "zh"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace frelbix
