// What laying out the longest texts costs, in the three languages whose lines break differently: the privacy and
// terms pages at the width that the privacy popup gives them, measured by the real faces.
#include <benchmark/benchmark.h>

#include "engine/draw/text_layout.h"
#include "platform/headless/offscreen_display.h"
#include "platform/resources.h"
#include "services/language_pack.h"

namespace frelbix {
namespace {

constexpr const char* kPages[] = {"Privacy_Page_Stored", "Privacy_Page_Sent", "Privacy_Page_Terms"};
constexpr std::pair<const char*, Font> kLanguages[] = {
    {"en", Font::Latin}, {"ja", Font::Japanese}, {"zh", Font::Chinese}};
constexpr Vec2 kPageBox{488, 0};
constexpr float kPageFontSize = 25;

std::vector<std::string> Pages(const Resources& resources, const char* language) {
    const auto rows = ParseLanguagePack(resources.Read(std::string("locale/") + language + ".json").value_or(""));
    std::vector<std::string> pages;
    for (const LanguageRow& row : rows.value_or(std::vector<LanguageRow>{})) {
        if (std::ranges::find(kPages, row.key) != std::end(kPages)) pages.push_back(WithLineBreaks(row.text));
    }
    return pages;
}

void LayOutPages(benchmark::State& state) {
    const auto& [language, font] = kLanguages[state.range(0)];
    const auto resources = std::make_shared<Resources>(Resources::DefaultRoot());
    OffscreenDisplay display(resources);
    const std::vector<std::string> pages = Pages(*resources, language);
    for (auto _ : state) {
        for (const std::string& page : pages) {
            benchmark::DoNotOptimize(LayOutText({page, font, kPageFontSize, 1, true, kPageBox}, display));
        }
    }
    state.SetLabel(language);
}

BENCHMARK(LayOutPages)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace frelbix
