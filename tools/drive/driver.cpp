/*
 * Runs the game without a window and plays it through simulated input. Time stands still until
 * Frames moves the virtual clock by one frame and steps the runtime, and the waits, clicks and
 * drags here all come down to Frames. StepUntil adds a condition and a time limit, on which
 * Settle, Until and the wait for the lobby are built. StartLevel makes sure the shipped levels
 * have been read before it loads the scene.
 */
#include "drive/driver.h"

#include <fmt/core.h>

#include <thread>

#include "board/create_manager.h"
#include "board/object_utils.h"
#include "core/audio_manager.h"
#include "core/game_global_data.h"
#include "core/popup_define.h"
#include "core/scene_names.h"
#include "drive/screen_state.h"
#include "engine/game_time.h"
#include "engine/node.h"
#include "platform/desktop/system_clock.h"
#include "platform/headless/offscreen_display.h"
#include "platform/headless/silent_audio.h"
#include "platform/headless/virtual_clock.h"
#include "platform/resources.h"
#include "services/network_manager.h"
#include "services/records/record_json.h"

namespace frelbix {
namespace {

constexpr std::chrono::duration<double> kFrame(1.0 / Driver::kFramesPerSecond);
// More than the clock's own slack, within which a wait counts as ended.
constexpr double kDueMargin = 1e-4;

}  // namespace

Driver::Driver(const Options& options, Platform base) : platform(std::move(base)) {
    // Comes first, because the display and the audio below are built from these resources.
    if (!platform.resources) platform.resources = std::make_shared<Resources>(Resources::DefaultRoot());
    if (!platform.display) platform.display = std::make_shared<OffscreenDisplay>(platform.resources);
    // Null if the caller brought another kind of display; Screenshot then refuses.
    display = std::dynamic_pointer_cast<OffscreenDisplay>(platform.display);
    platform.audio = audio = std::make_shared<SilentAudio>(*platform.resources);
    // The caller's clock gives only the starting time. From there the time moves by whole frames,
    // whatever the real clock does.
    platform.clock = clock =
        std::make_shared<VirtualClock>(platform.clock ? platform.clock->Now() : SystemClock().Now());
    game = std::make_unique<Game>(platform, options, /*headless=*/true);
}

Driver::~Driver() = default;

// Without this call PassedStill skips nothing and each frame is stepped in full.
void Driver::LetRestsHold() {
    restsHold = true;
    game->runtime.LetRestsUntilChangeHold();
}

// A frame at a time, so that the clock sums its time as the steps would, and only while whatever is due comes after
// the next frame: that one is stepped, as the window steps the frame in which it wakes.
bool Driver::PassedStill() {
    const std::optional<double> still = game->runtime.StillFor();
    // At 50 frames a second a frame lasts 0.02 s, so the frame is skipped only if nothing is due
    // for more than 0.0201 s.
    if (!restsHold || !still || *still <= kFrame.count() + kDueMargin) return false;
    clock->Advance(kFrame);
    game->runtime.PassStillTime(kFrame.count());
    return true;
}

void Driver::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        // A still frame counts towards the total and moves the clock, but neither stepping nor
        // stepped is emitted for it.
        if (PassedStill()) continue;
        stepping.Emit();
        // The clock moves before the step, so the step runs at the new time.
        clock->Advance(kFrame);
        game->runtime.Step(kFrame.count());
        stepped.Emit();
    }
}

void Driver::Wait(double seconds, bool atWallClockSpeed) {
    const auto start = std::chrono::steady_clock::now();
    // Summed frame by frame, because the skip button changes the time scale on the way.
    constexpr double kRounding = 1e-5;
    double passed = 0;
    for (int frame = 1; passed + kRounding < seconds; ++frame) {
        // Each target is reckoned from the start, so a late frame does not delay the ones after
        // it.
        if (atWallClockSpeed) std::this_thread::sleep_until(start + frame * kFrame);
        Frames();
        // Counts game time: at double speed a frame of 0.02 s adds 0.04 s, and a wait of 1 s is
        // over after 25 frames.
        passed += Time::Delta();
    }
}

// The condition is tested before the first frame, so nothing is stepped if it already holds. The
// limit is in game time, and the exception describes the screen to show where the game got stuck.
void Driver::StepUntil(const std::function<bool()>& done, std::string_view what) {
    const double limit = Time::Now() + kPatience;
    while (!done()) {
        if (Time::Now() > limit) {
            throw std::runtime_error(fmt::format("waited {} s for {}; {}", kPatience, what, DescribeScreen()));
        }
        // An editor's reply from a real server takes real time.
        if (IsWaitingForEditorReply()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        Frames();
    }
}

void Driver::Settle() {
    // Twice in a row, because a phase is only acted on in the frame after it was set.
    bool waitedLastFrame = false;
    StepUntil(
        [&] {
            // Input still in the queue may start something new, so it counts as not settled.
            const bool waits = !game->runtime.HasQueuedInput() && IsWaitingForPlayer();
            // The exchange stores this frame's answer and returns the last one. As the first
            // answer has none before it, at least one frame is always stepped.
            return std::exchange(waitedLastFrame, waits) && waits;
        },
        "the game to settle");
}

// Waits for the phase to be set anew; being in it already is not enough. The callback runs inside
// that very change, before the frame is over.
void Driver::Until(EventType phase, const Callback& atThatInstant) {
    bool wasSet = false;
    Ref<TimelineManager> watched;
    // Declared after the flag and the manager, so it is destroyed before them, while its callback
    // still refers to the flag.
    Subscription subscription;
    const auto watch = [&] {
        watched = TimelineManager::Instance();
        // Subscribing reports the current phase, which is not a setting.
        subscription = watched->currentEventTypeRxProp.Subscribe([&, isFirst = true](EventType set) mutable {
            // The tests run in this order so that only the awaited phase sets the flag, and a
            // second setting does not call back again.
            if (std::exchange(isFirst, false) || set != phase || std::exchange(wasSet, true)) return;
            if (atThatInstant) atThatInstant();
        });
    };
    StepUntil(
        [&] {
            // The call may come before the level's scene is loaded; watching begins once it is
            // there, and only once.
            if (!watched && Scene::Name() == kGameScene) watch();
            return wasSet;
        },
        fmt::format("the phase {}", PhaseName(phase)));
}

void Driver::ReadShippedLevels() {
    // A game that is still booting is first led to the lobby.
    if (GameGlobalData.CURRENT_SCENE == 0 && Scene::Name() == kBootScene) {
        StepUntil([] { return Scene::Name() == kLobbyScene; }, "the lobby");
    }
    const Ref<NetworkManager> network = NetworkManager::Instance();
    // The exchange stands first so that the mark is cleared in any case. Levels are read again if
    // a custom row took the place of the first one, or if there are none.
    if (std::exchange(levelsWereReplaced, false) || network->levelInfoList.empty()) {
        network->GetGameInitDatas(platform.resources->Read(kGameInitResource).value_or(""));
    }
}

void Driver::StartLevel(int number) {
    ReadShippedLevels();
    const auto count = static_cast<int>(NetworkManager::Instance()->levelInfoList.size());
    // Checked after reading, because the count is not known earlier.
    if (number < 1 || number > count) throw std::runtime_error(fmt::format("the levels are 1 to {}", count));
    LoadLevel(number);
}

void Driver::StartLevel(const Json& row) {
    if (!row.is_object()) throw std::runtime_error("a level row is a JSON object");
    ReadShippedLevels();
    const Ref<NetworkManager> network = NetworkManager::Instance();
    // Makes room for the row if no levels were shipped, since front needs an element.
    if (network->levelInfoList.empty()) network->levelInfoList.emplace_back();
    network->levelInfoList.front() = ReadRecord<GameInfo_Json>(row);
    // The shipped steps belong to the level that was just replaced, not to this row.
    network->tutorialList.clear();
    // Must come after ReadShippedLevels, which clears the mark. It makes the next start by number
    // bring the shipped levels back.
    levelsWereReplaced = true;
    LoadLevel(1);
}

// Leaves the scene the way a level button would, whatever was on screen.
void Driver::LoadLevel(int number) {
    AudioManager::StopAll();
    POPUP_DEFINE = {};
    // A level left over from the editor would otherwise turn the start into a test play.
    GameGlobalData.mapToolData.clear();
    GameGlobalData.isTutorial = false;
    // Set before the scene loads, so the new scene finds its level.
    GameGlobalData.NowPlayLevel = number;
    game->runtime.LoadSceneNow(kGameScene);
}

Vec2 Driver::PositionOf(DataPos cell) {
    if (Scene::Name() == kGameScene) {
        // In a level the place is computed from the board, so no node is needed for the cell.
        // Other scenes are searched by name, such as Cell_2_7 for (2, 7).
        const Placement board = CreateManager::Instance()->Blocks->WorldPlacement();
        return board.Apply(ObjectUtils::GetPos(cell)) * kCanvasUnitsPerWorldUnit;
    }
    const Ref<Node> view = Scene::Root()->FindDeep(fmt::format("Cell_{}_{}", cell.x, cell.y));
    if (!view) throw std::runtime_error(fmt::format("this scene has no cell ({}, {})", cell.x, cell.y));
    return view->WorldPlacement().position * kCanvasUnitsPerWorldUnit;
}

void Driver::Send(InputEvent event) {
    game->runtime.Push(std::move(event));
    // One frame for each event, so that a press and its release are never handled in the same
    // frame.
    Frames();
}

void Driver::Drag(Vec2 from, Vec2 to, PointerButton button) {
    // Pushed without a frame of its own, so the pointer is in place in the frame of the press. The
    // whole drag takes three frames.
    game->runtime.Push(PointerMoved{from});
    Send(ButtonChanged{button, true});
    Send(PointerMoved{to});
    Send(ButtonChanged{button, false});
}

void Driver::WhileHolding(const Keys& keys, const Callback& act) {
    for (const Key key : keys) Send(KeyChanged{key, true});
    act();
    for (const Key key : keys) Send(KeyChanged{key, false});
}

void Driver::Swap(DataPos from, DataPos to) {
    Drag(PositionOf(from), PositionOf(to));
}

void Driver::Tap(DataPos cell, const Keys& held) {
    ClickAt(PositionOf(cell), held);
}

void Driver::Click(std::string_view nameOrPath, const Keys& held, PointerButton button) {
    // Looked up before any key is held, so the click goes to where the widget was at that moment.
    const std::optional<Vec2> point = FindWidget(nameOrPath);
    if (!point) throw std::runtime_error(fmt::format("no visible widget is named \"{}\"", nameOrPath));
    ClickAt(*point, held, button);
}

void Driver::ClickAt(Vec2 onCanvas, const Keys& held, PointerButton button) {
    // A click is a drag that ends where it began, so it takes the same path as a swap.
    WhileHolding(held, [&] { Drag(onCanvas, onCanvas, button); });
}

void Driver::Press(Key key, const Keys& held) {
    WhileHolding(held, [&] {
        Send(KeyChanged{key, true});
        Send(KeyChanged{key, false});
    });
}

void Driver::Type(std::string text) {
    Send(TextTyped{std::move(text)});
}

void Driver::Screenshot(const std::filesystem::path& file, float scale) {
    if (!display) throw std::runtime_error("this display cannot take screenshots");
    // The scale must be set before drawing. It goes back to 1 afterwards, so later drawing is not
    // affected.
    display->SetPixelsPerUnit(scale);
    Draw();
    display->SavePng(file);
    display->SetPixelsPerUnit(1);
}

}  // namespace frelbix
