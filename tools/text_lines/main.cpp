// frelbix-text-lines [--list|--inside|--phrases|--all] [LANGUAGE...]: walks the screens that carry the most text, in
// each language (all ten without one), writes every tutorial, help page and save notice into the label that shows it,
// and counts the texts that wrap, those among them that leave fewer than three characters, punctuation aside, on a
// paragraph's last line, those with a line that starts inside a word, and those whose lines start inside a run of Han
// or kana only where a phrase or a word ends. With --list it prints the short ones as they are broken, with --inside
// those broken inside a word, with --phrases those broken inside a run between phrases, with --all every text that
// wraps.
#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <ranges>
#include <string>
#include <vector>

#include "drive/driver.h"
#include "drive/temporary_folder.h"
#include "engine/draw/line_breaks.h"
#include "engine/draw/text.h"
#include "engine/node.h"
#include "engine/widgets/widget_events.h"
#include "level/game_play.h"
#include "level/tool.h"
#include "platform/resources.h"
#include "services/language_pack.h"
#include "services/locale_manager.h"
#include "ui/ingame/tutorial_manager.h"
#include "ui/popups/tutorial_play_popup.h"

namespace frelbix {
namespace {

constexpr std::size_t kFewestOnLastLine = 3;
const std::vector<std::string> kLanguages = {"en", "de", "it", "fr", "pt", "ru", "es", "ja", "ko", "zh"};

// Where a text's lines start: inside a word, or inside a run of one script where a phrase or a word ends.
struct Splits {
    bool word = false;
    bool phrase = false;
};

// Each text as it was broken, one string for each line, and the label's request that broke it.
struct Setting {
    TextRequest request;
    TextLayout layout;
    std::vector<std::string> lines;
    Splits splits;
};
using Broken = std::map<std::string, Setting>;

void AddSplits(const Setting& setting, Glyphs paragraph, Splits& splits) {
    const TextRequest& request = setting.request;
    if (!request.wrap || request.box.x <= 0 || request.fontSize <= 0) return;
    const float scale = setting.layout.fontSize / request.fontSize;
    const LineRoom room = RoomFor(request, *ThePlatform().display, paragraph, scale, setting.layout.spareLines);
    for (const Glyphs line : BrokenLines(paragraph, room, request.evenLines) | std::views::drop(1)) {
        const std::size_t at = std::size_t(line.data() - paragraph.data());
        const bool partsAWord = PartsAWord(paragraph, at);
        splits.word |= partsAWord;
        splits.phrase |= !partsAWord && IsInsideARun(paragraph, at);
    }
}

Splits SplitsOf(const Setting& setting) {
    Splits splits;
    const std::vector<Glyph> glyphs = ReadGlyphs(setting.request.text);
    for (Glyphs rest = glyphs; !rest.empty();) {
        const auto lineBreak = std::ranges::find(rest, U'\n', &Glyph::character);
        AddSplits(setting, Glyphs(rest.begin(), lineBreak), splits);
        rest = rest.subspan(std::min(std::size_t(lineBreak - rest.begin()) + 1, rest.size()));
    }
    return splits;
}

// Measured while the screen is up, as the display goes with the game.
Setting SettingOf(const Text& label) {
    Setting setting{
        {label.text, label.font, label.fontSize, label.lineSpacing, label.wrap, label.node->size, label.evenLines}};
    setting.layout = LayOutText(setting.request, *ThePlatform().display);
    for (const TextLayout::Line& line : setting.layout.lines) {
        setting.lines.emplace_back();
        for (const TextLayout::Run& run : line.runs) setting.lines.back() += run.text;
    }
    setting.splits = SplitsOf(setting);
    return setting;
}

void Take(const Text& label, Broken& broken) {
    if (!label.text.empty()) broken[label.text] = SettingOf(label);
}

// A scrolled page's text shows through its scroll view, which is the widget.
void TakeBranch(const Node& node, Broken& broken) {
    if (const Ref<Text> label = node.Get<Text>()) Take(*label, broken);
    for (const auto& child : node.OwnedChildren()) {
        if (child->IsActive()) TakeBranch(*child, broken);
    }
}

void TakeScreen(Broken& broken) {
    for (const WidgetInfo& widget : VisibleWidgets()) TakeBranch(*widget.node, broken);
}

void TakeEach(Ref<Text> label, const std::vector<std::string>& keys, Broken& broken) {
    for (const std::string& key : keys) {
        LocaleManager::Instance()->SetString(label, key);
        Take(*label, broken);
    }
}

std::vector<std::string> KeysStartingWith(std::string_view prefix) {
    const auto rows = ParseLanguagePack(ThePlatform().resources->Read("locale/en.json").value());
    std::vector<std::string> keys;
    for (const LanguageRow& row : rows.value()) {
        if (row.key.starts_with(prefix)) keys.push_back(row.key);
    }
    return keys;
}

Options OptionsFor(const std::string& language, const std::filesystem::path& data) {
    Options options;
    options.seed = 1;
    options.dataFolder = data;
    options.settings.Set("device.language", language);
    return options;
}

void TakeFirstRunAndShop(const std::string& language, Broken& broken) {
    const TemporaryFolder data;
    Driver driver(OptionsFor(language, data.Path()));
    driver.Settle();
    TakeScreen(broken);
    for (const char* button : {"privacy", "next", "back", "terms", "back", "agree", "coins", "close", "coins"}) {
        driver.Click(button);
        driver.Settle();
        TakeScreen(broken);
    }
}

void TakeLevels(const std::string& language, Broken& broken) {
    const TemporaryFolder data;
    Driver driver(OptionsFor(language, data.Path()));
    driver.StartLevel(1);
    driver.Settle();
    TakeScreen(broken);
    TakeEach(TutorialManager::Instance()->desText, KeysStartingWith("Tutorial_"), broken);
    for (const auto& [topic, page] : TutorialPlayPopup::Instance()->pages) {
        TakeEach(TutorialPlayPopup::Instance()->titleText, {page.titleKey}, broken);
        TakeEach(TutorialPlayPopup::Instance()->descriptionText, {page.textKey}, broken);
    }
    const std::function<void()> screens[] = {
        [] {},
        [&] { driver.Click("pause"); },
        [] { GamePlay::FailBtn(); },
        [] { GamePlay::ClearBtn(3); },
    };
    for (const auto& open : screens) {
        driver.StartLevel(46);
        driver.Settle();
        open();
        driver.Settle();
        TakeScreen(broken);
    }
    for (const Tool tool : {Tool::PunchGun, Tool::Scissors, Tool::NetGun, Tool::Dart, Tool::SandShovel}) {
        driver.StartLevel(46);
        driver.Settle();
        GamePlay::OpenItemShop(tool);
        driver.Settle();
        TakeScreen(broken);
    }
}

// The notice comes up when saving fails, as it does for a data folder whose path is too long to open.
void TakeSaveNotices(const std::string& language, Broken& broken) {
    const TemporaryFolder data;
    const std::string part(200, 'a');
    Driver driver(OptionsFor(language, data.Path() / part / part / part));
    driver.Settle();
    for (const WidgetInfo& widget : VisibleWidgets()) {
        if (widget.node->name == "Text" && widget.node->Parent()->name == "SaveNotice")
            TakeEach(widget.node->Get<Text>(), KeysStartingWith("Saving_"), broken);
    }
}

std::vector<std::string> Paragraphs(std::string_view text) {
    std::vector<std::string> paragraphs{""};
    for (const Glyph& glyph : ReadGlyphs(text)) {
        if (glyph.character == U'\n') {
            paragraphs.emplace_back();
        } else if (glyph.character != U' ') {
            paragraphs.back() += glyph.bytes;
        }
    }
    return paragraphs;
}

std::string WithoutSpaces(std::string_view text) {
    std::string kept;
    for (const char c : text) {
        if (c != ' ') kept += c;
    }
    return kept;
}

std::size_t LettersIn(std::string_view text) {
    const std::vector<Glyph> glyphs = ReadGlyphs(text);
    return frelbix::LettersIn(glyphs);
}

struct Verdict {
    bool wraps = false;
    bool leavesFew = false;
    bool splitsAWord = false;
    bool splitsBetweenPhrases = false;
};

// Lines are matched to the paragraphs that they were broken from by what they hold.
Verdict Judge(const std::string& text, const Setting& setting) {
    const std::vector<std::string>& lines = setting.lines;
    Verdict verdict{.splitsAWord = setting.splits.word,
                    .splitsBetweenPhrases = setting.splits.phrase && !setting.splits.word};
    auto line = lines.begin();
    for (const std::string& paragraph : Paragraphs(text)) {
        std::string held;
        std::size_t count = 0;
        for (; line != lines.end() && (count == 0 || held.size() < paragraph.size()); ++line, ++count) {
            held += WithoutSpaces(*line);
        }
        if (count < 2) continue;
        verdict.wraps = true;
        verdict.leavesFew |= LettersIn(*std::prev(line)) < kFewestOnLastLine;
    }
    return verdict;
}

enum class Listing { None, Short, Inside, Phrases, Wrapped };

bool IsListed(const Verdict& verdict, Listing listing) {
    switch (listing) {
        case Listing::None: return false;
        case Listing::Short: return verdict.leavesFew;
        case Listing::Inside: return verdict.splitsAWord;
        case Listing::Phrases: return verdict.splitsBetweenPhrases;
        case Listing::Wrapped: return verdict.wraps;
    }
    return false;
}

void Report(const std::string& language, Listing listing) {
    Broken broken;
    TakeFirstRunAndShop(language, broken);
    TakeLevels(language, broken);
    TakeSaveNotices(language, broken);
    int wrapped = 0, short_ = 0, inside = 0, phrases = 0;
    for (const auto& [text, setting] : broken) {
        const Verdict verdict = Judge(text, setting);
        wrapped += verdict.wraps;
        short_ += verdict.leavesFew;
        inside += verdict.splitsAWord;
        phrases += verdict.splitsBetweenPhrases;
        if (IsListed(verdict, listing)) {
            fmt::print("  ");
            for (const std::string& each : setting.lines) fmt::print("{} / ", each);
            fmt::print("\n");
        }
    }
    fmt::print(
        "{}: {} wrapped texts, {} with a last line under {} characters, {} broken inside a word, {} others broken "
        "inside a run only between phrases\n",
        language, wrapped, short_, kFewestOnLastLine, inside, phrases);
}

}  // namespace
}  // namespace frelbix

int main(int argc, char** argv) {
    std::vector<std::string> languages(argv + 1, argv + argc);
    using frelbix::Listing;
    const Listing listing = std::erase(languages, "--all") > 0       ? Listing::Wrapped
                            : std::erase(languages, "--inside") > 0  ? Listing::Inside
                            : std::erase(languages, "--phrases") > 0 ? Listing::Phrases
                            : std::erase(languages, "--list") > 0    ? Listing::Short
                                                                     : Listing::None;
    if (languages.empty()) languages = frelbix::kLanguages;
    try {
        for (const std::string& language : languages) frelbix::Report(language, listing);
    } catch (const std::exception& error) {
        fmt::print(stderr, "frelbix-text-lines: {}\n", error.what());
        return 1;
    }
}
