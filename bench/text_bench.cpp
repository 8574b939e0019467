// What writing the lobby's texts costs right after a launch, when no glyph has been drawn yet: each round opens the
// faces again, before its timing starts.
#include <benchmark/benchmark.h>

#include <cmath>
#include <optional>

#include "drive/driver.h"
#include "platform/desktop/band_threads.h"
#include "platform/desktop/font_book.h"
#include "platform/desktop/lines_side_by_side.h"
#include "platform/headless/offscreen_display.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace frelbix {
namespace {

// A text layer as the painter asks for it, in a window of one pixel a canvas unit.
struct Layer {
    std::string text;
    Font font;
    int emSteps;
    int outlinePixels;
};

// Latin, Japanese, which is set in the Latin face's family, and the two scripts whose faces are thickened, each with
// the face that its lobby is written in.
struct Language {
    const char* code;
    Font font;
};
constexpr Language kLanguages[] = {
    {"en", Font::Latin}, {"ja", Font::Japanese}, {"ko", Font::Korean}, {"zh", Font::Chinese}};

std::vector<Layer> LobbyLayers(const char* language) {
    Log::SetPrintLevel(Log::Level::Warning);
    const auto resources = std::make_shared<Resources>(Resources::DefaultRoot());
    Options options{.seed = 1};
    options.settings.Set("device.language", language);
    Driver driver(options, {.resources = resources, .display = std::make_shared<OffscreenDisplay>(resources)});
    driver.Settle();
    std::vector<Layer> layers;
    for (const DrawCommand& command : driver.TheRuntime().BuildDrawList()) {
        const auto* const shape = std::get_if<TextShape>(&command.shape);
        if (!shape) continue;
        const float pixelsPerUnit = std::abs(command.placement.scale.x);
        const auto pixels = [&](float units) { return std::max(1, int(std::lround(units * pixelsPerUnit))); };
        const int emSteps = pixels(shape->size * FontBook::kStepsPerPixel);
        if (shape->outlineWidth > 0) layers.push_back({shape->text, shape->font, emSteps, pixels(shape->outlineWidth)});
        layers.push_back({shape->text, shape->font, emSteps, 0});
    }
    return layers;
}

void LobbyTexts(benchmark::State& state) {
    const char* const language = kLanguages[state.range(0)].code;
    const std::vector<Layer> layers = LobbyLayers(language);
    std::optional<FontBook> fonts;
    for (auto _ : state) {
        state.PauseTiming();
        fonts.reset();
        fonts.emplace();
        fonts->Width(" ", Font::Latin, 1);  // waits for the face to be open
        state.ResumeTiming();
        for (const Layer& layer : layers) {
            benchmark::DoNotOptimize(fonts->Render(layer.text, layer.font, layer.emSteps, layer.outlinePixels));
        }
    }
    state.counters["layers"] = double(layers.size());
    state.SetLabel(language);
}

BENCHMARK(LobbyTexts)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// The same, as the lobby's first frame writes them: side by side, on the threads that help draw, each with a book of
// its own, once the language's face is open in each, as the boot screen opens it. Wall time is what the frame waits;
// CPU is the main thread's alone.
void LobbyTextsSideBySide(benchmark::State& state) {
    const auto [language, font] = kLanguages[state.range(0)];
    std::vector<LineRequest> requests;
    for (const Layer& layer : LobbyLayers(language)) {
        requests.push_back({layer.text, layer.font, layer.emSteps, layer.outlinePixels});
    }
    BandThreads bands;
    const auto run = [&](int count, const std::function<void(int)>& job) { bands.Run(count, job); };
    std::optional<FontBook> fonts;
    for (auto _ : state) {
        state.PauseTiming();
        fonts.reset();
        fonts.emplace(3);
        fonts->OpenAhead(font);
        for (int helper = -1; helper < fonts->HelperCount(); ++helper) {
            (helper < 0 ? *fonts : fonts->Helper(helper)).Has(U' ');  // waits for its faces to be open
        }
        run(2, [](int) {});
        state.ResumeTiming();
        WriteSideBySide(*fonts, requests, run,
                        [](std::size_t, FontBook::Line line) { benchmark::DoNotOptimize(line.surface); });
    }
    state.counters["layers"] = double(requests.size());
    state.SetLabel(language);
}

BENCHMARK(LobbyTextsSideBySide)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace frelbix
