#include "support/game_fixture.h"

#include <nlohmann/json.hpp>

#include "drive/screen_state.h"
#include "engine/widgets/widget_events.h"
#include "levels/level_drawing.h"
#include "platform/headless/silent_audio.h"
#include "platform/resources.h"

namespace frelbix {
namespace {

class PatchedResources : public Resources {
public:
    using Files = std::map<std::string, std::string, std::less<>>;

    explicit PatchedResources(const Files& files) : Resources(DefaultRoot()), files(files) {}

    std::optional<std::string> Read(std::string_view name) const override {
        const auto found = files.find(name);
        return found != files.end() ? found->second : Resources::Read(name);
    }

private:
    const Files& files;
};

}  // namespace

GameTest::GameTest() {
    options.seed = 1;
    options.dataFolder = dataFolder.Path();
}

Driver& GameTest::TheDriver() {
    if (!driver)
        driver = std::make_unique<Driver>(options, Platform{.resources = std::make_shared<PatchedResources>(files)});
    return *driver;
}

void GameTest::Restart() {
    driver.reset();
    TheDriver();
}

void GameTest::LoadLevel(std::string_view drawing) {
    TheDriver().StartLevel(ParseLevelDrawing(drawing));
}

void GameTest::StartLevel(std::string_view drawing) {
    LoadLevel(drawing);
    Settle();
}

bool GameTest::IsVisible(std::string_view widgetName) {
    return FindWidget(widgetName).has_value();
}

std::vector<std::string> GameTest::VisibleTexts() {
    std::vector<std::string> texts;
    for (const WidgetInfo& widget : VisibleWidgets()) {
        if (!widget.text.empty()) texts.push_back(widget.text);
    }
    return texts;
}

int GameTest::TimesPlayed(std::string_view soundId) {
    return TheDriver().TheAudio().TimesPlayed(soundId);
}

}  // namespace frelbix
