#include "app/window_loop.h"

#include <nlohmann/json.hpp>
#include <thread>

#include "app/game.h"
#include "app/install_check.h"
#include "engine/game_time.h"
#include "platform/desktop/mixer_audio.h"
#include "platform/desktop/system_clock.h"
#include "platform/desktop/window.h"
#include "platform/frame_log.h"
#include "platform/headless/silent_audio.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/resources.h"
#include "platform/standin/service_backends.h"

namespace frelbix {
namespace {

using SteadyClock = std::chrono::steady_clock;

// Holds the loop to the target frame rate.
class FramePacer {
public:
    // Sleeps until the next frame is due, and tells how long this one lasted.
    double WaitForNextFrame() {
        const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / Time::TargetFrameRate();
        const auto previous = frameStart;
        // A late frame is not made up for by hurrying the next.
        frameStart = std::max(frameStart + period, SteadyClock::now());
        std::this_thread::sleep_until(frameStart);
        return std::chrono::duration<double>(frameStart - previous).count();
    }

private:
    SteadyClock::time_point frameStart = SteadyClock::now();
};

// Names the editor that is open, so that it can be told from the game among the desktop's windows.
Window::Setup WindowSetup(const Options& options) {
    constexpr std::pair<std::string_view, const char*> kEditorTitles[] = {
        {"level", "Frelbix Level Editor"},
        {"palette", "Frelbix Palette Editor"},
        {"prototype", "Frelbix Prototype Editor"},
    };
    Window::Setup setup{.title = "Frelbix",
                        .canvas = options.OpensEditor() ? kLandscapeCanvas : kPortraitCanvas,
                        .forceSoftware = options.settings.Flag("video.software"),
                        .placementFile = SettingsFolder() / "window.json",
                        .placementKind = options.OpensEditor() ? "editor" : "game"};
    for (const auto& [kind, title] : kEditorTitles) {
        if (options.settings.Text("editor.kind") == kind) setup.title = title;
    }
    return setup;
}

std::shared_ptr<Audio> OpenAudio(const std::shared_ptr<Resources>& resources) {
    if (auto audio = MixerAudio::Open(resources)) return audio;
    Log::Info("[Audio] There is no sound device; playing without sound");
    return std::make_shared<SilentAudio>(*resources);
}

}  // namespace

void PlayInWindow(Options options) {
    if (!options.dataFolder) options.dataFolder = DefaultDataFolder();

    Platform platform;
    platform.settings = options.settings;
    platform.dataFolder = *options.dataFolder;
    platform.resources = std::make_shared<Resources>(Resources::DefaultRoot());
    // Before the window opens, so that a broken installation or a second copy only says why it cannot start.
    EffectFiles effects = CheckInstalledEffectFiles(*platform.resources);
    LockDataFolder(platform);
    const auto window = std::make_shared<Window>(platform.resources, WindowSetup(options));
    platform.display = window;
    platform.audio = OpenAudio(platform.resources);
    platform.clock = std::make_shared<SystemClock>();

    Game game(platform, options, /*headless=*/false, std::move(effects), Game::EffectCheck::Later);
    FrameLog frameLog(options.settings.Text("video.frame_log"));
    FramePacer pacer;
    for (bool isFirstFrame = true; !game.runtime.IsQuitRequested(); isFirstFrame = false) {
        game.Draw();
        frameLog.EndWork(window->DrewLastFrame(), window->IsPictureComplete());
        if (isFirstFrame) game.CheckEffects();
        window->DozeIfStill();
        const double seconds = pacer.WaitForNextFrame();
        frameLog.StartWork();
        for (InputEvent& event : window->PollEvents()) game.runtime.Push(std::move(event));
        game.runtime.Step(seconds);
    }
}

}  // namespace frelbix
