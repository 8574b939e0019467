#include "app/window_loop.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <future>
#include <optional>

#include "app/frame_pacer.h"
#include "app/game.h"
#include "app/install_check.h"
#include "core/scene_names.h"
#include "engine/scene.h"
#include "platform/desktop/end_signals.h"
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

// The engine names everything that a still world waits for; should a wait slip by it all the same, it would be late
// by this at most. Such a wake costs a tenth of a millisecond.
constexpr double kLongestStill = 1;

// While the world stands still and its picture is drawn, sleeps until the world has something to do or an event comes;
// else as the window's dozing allows.
FrameWait WaitForNextFrame(Game& game, Window& window, FramePacer& pacer) {
    // The lobby loads in the frame that comes when the boot screen's while is over, not up to a frame later; the
    // window's first events keep the boot's world awake, so that it would not wait for that alone.
    const SteadyClock::time_point latest =
        Scene::Name() == kBootScene ? pacer.LatestFor(game.runtime.DueIn()) : SteadyClock::time_point::max();
    const std::optional<double> still = window.IsSettled() ? game.runtime.StillFor() : std::nullopt;
    if (!still) {
        window.DozeIfStill();
        return {pacer.WaitForNextFrame({}, latest), false};
    }
    const SteadyClock::time_point due = pacer.After(std::min(*still, kLongestStill));
    const bool isWoken = window.WaitForEvent(due);
    return {pacer.WaitForNextFrame(isWoken ? SteadyClock::time_point() : due, latest), true};
}

// How many screens the window showed before the one that it shows now, for the frame log.
class ScreenCount {
public:
    // Whether the scene is another than the last frame's.
    bool Show(const std::string& scene) {
        const bool isNew = shown && scene != *shown;
        before += isNew;
        shown = scene;
        return isNew;
    }
    int Before() const { return before; }

private:
    std::optional<std::string> shown;
    int before = 0;
};

// Names the editor that is open, so that it can be told from the game among the desktop's windows.
Window::Setup WindowSetup(const Options& options) {
    constexpr std::pair<std::string_view, const char*> kEditorTitles[] = {
        {"level", "Frelbix Level Editor"},
        {"palette", "Frelbix Palette Editor"},
        {"prototype", "Frelbix Prototype Editor"},
    };
    Window::Setup setup{.title = kGameTitle,
                        .canvas = options.OpensEditor() ? kLandscapeCanvas : kPortraitCanvas,
                        .forceSoftware = options.settings.Flag("video.software"),
                        .placementFile = SettingsFolder() / "window.json",
                        .placementKind = options.OpensEditor() ? "editor" : "game",
                        .rasterFolder = CacheFolder() / "rasters"};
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

void PlayInWindow(Options options, std::chrono::steady_clock::time_point launched) {
    // Before the first thread is started, which would otherwise hear the signals too.
    EndSignals endSignals;
    if (!options.dataFolder) options.dataFolder = DefaultDataFolder();

    Platform platform;
    platform.settings = options.settings;
    platform.dataFolder = *options.dataFolder;
    platform.resources = std::make_shared<Resources>(Resources::DefaultRoot());
    // Before the window opens, so that a broken installation or a second copy only says why it cannot start; the
    // files are read while the display is being reached, which takes several times as long. A broken installation
    // stops the game before its data folder is touched.
    std::future<EffectFiles> reading =
        std::async(std::launch::async, CheckInstalledEffectFiles, std::cref(*platform.resources));
    EffectFiles effects;
    Window::Setup setup = WindowSetup(options);
    setup.beforeOpening = [&] {
        effects = reading.get();
        LockDataFolder(platform);
    };
    const auto window = std::make_shared<Window>(platform.resources, std::move(setup));
    // Once the window is open: loading it beside the display's opening would hold that up.
    const std::future<void> loadingSound = MixerAudio::LoadAside();
    platform.display = window;
    const EndSignals::Waking wakingOnSignals(endSignals);
    // Until the first frame is up: nothing sounds before it.
    platform.audio = std::make_shared<SilentAudio>(*platform.resources);
    platform.clock = std::make_shared<SystemClock>();

    Game game(platform, options, /*headless=*/false, std::move(effects), Game::EffectCheck::Later);
    game.runtime.LetRestsUntilChangeHold();
    FrameLog frameLog(options.settings.Text("video.frame_log"));
    FramePacer pacer;
    CountTimeSinceLaunch(game.runtime, launched, pacer.After(0));
    ScreenCount screens;
    for (bool isFirstFrame = true; !game.runtime.IsQuitRequested() && !endSignals.IsEnding(); isFirstFrame = false) {
        // The player has waited for the screen after the boot's: it comes whole, while the boot's stays up a moment
        // longer, rather than in pieces over the next few frames.
        if (screens.Show(Scene::Name()) && screens.Before() == 1) window->TakeTimeForNextFrame();
        game.Draw();
        frameLog.EndWork(window->DrewLastFrame(), window->IsPictureComplete(), screens.Before());
        if (isFirstFrame) {
            platform.audio = OpenAudio(platform.resources);
            game.CheckEffects();
        }
        const FrameWait wait = WaitForNextFrame(game, *window, pacer);
        frameLog.StartWork();
        for (InputEvent& event : window->PollEvents()) game.runtime.Push(std::move(event));
        StepAfter(game.runtime, wait);
    }
}

}  // namespace frelbix
