/*
 * Lets tests play the game through one Driver, made when first needed. A test can therefore change
 * options or files until its first call that reaches TheDriver; later changes take effect with
 * Restart.
 */
#include "support/game_fixture.h"

#include <nlohmann/json.hpp>

#include "drive/screen_state.h"
#include "engine/widgets/widget_events.h"
#include "levels/level_drawing.h"
#include "platform/headless/silent_audio.h"
#include "support/patched_resources.h"

namespace frelbix {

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
    // The old driver is gone before the new one is made, and both get the same data folder, so
    // what the first saved is there for the second.
    driver.reset();
    TheDriver();
}

void GameTest::LoadLevel(std::string_view drawing) {
    TheDriver().StartLevel(ParseLevelDrawing(drawing));
}

void GameTest::StartLevel(std::string_view drawing) {
    LoadLevel(drawing);
    // LoadLevel alone returns without this wait.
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
