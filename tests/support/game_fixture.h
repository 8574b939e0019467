#pragma once

#include <gmock/gmock.h>

#include <map>

#include "board/create_manager.h"
#include "board/hexa_object.h"
#include "drive/bot.h"
#include "drive/driver.h"
#include "drive/temporary_folder.h"
#include "support/engine_fixture.h"
#include "support/patched_resources.h"

namespace frelbix {

// The whole game, headless, with fresh saved data. It boots on first use, so a test may first change `options` and
// `files`.
class GameTest : public LoggingTest {
protected:
    GameTest();

    Driver& TheDriver();
    // Quits, and boots again on the same saved data.
    void Restart();

    // Plays a level drawing (assets/levels/README.md) as level 1; Start also waits until the board takes input.
    void LoadLevel(std::string_view drawing);
    void StartLevel(std::string_view drawing);

    void Frames(int count = 1) { TheDriver().Frames(count); }
    void Wait(double seconds) { TheDriver().Wait(seconds); }
    void Settle() { TheDriver().Settle(); }
    void Until(EventType phase, const Callback& atThatInstant = {}) { TheDriver().Until(phase, atThatInstant); }
    void Swap(DataPos from, DataPos to) { TheDriver().Swap(from, to); }
    void Tap(DataPos cell, const Driver::Keys& held = {}) { TheDriver().Tap(cell, held); }
    void Click(std::string_view name, const Driver::Keys& held = {}) { TheDriver().Click(name, held); }
    void Press(Key key, const Driver::Keys& held = {}) { TheDriver().Press(key, held); }
    void Type(std::string text) { TheDriver().Type(std::move(text)); }
    Outcome Autoplay() { return frelbix::Autoplay(TheDriver()); }
    void Screenshot(const std::filesystem::path& file) { TheDriver().Screenshot(file); }

    static bool IsVisible(std::string_view widgetName);
    // Every text on the screen, back to front.
    static std::vector<std::string> VisibleTexts();
    int TimesPlayed(std::string_view soundId);

    Options options;
    // Resources to use in place of the shipped ones, by name.
    PatchedResources::Files files;

private:
    TemporaryFolder dataFolder;
    std::unique_ptr<Driver> driver;
};

}  // namespace frelbix
