// The real game without a window, on a virtual clock of 60 frames a second. Everything goes in through the same input
// events that a player's would. A request that cannot be met throws, with a text that says why.
#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "app/game.h"
#include "board/data_pos.h"
#include "core/timeline_manager.h"
#include "platform/platform.h"

namespace frelbix {

class OffscreenDisplay;
class SilentAudio;
class VirtualClock;

class Driver {
public:
    static constexpr int kFramesPerSecond = 60;
    // How long the driver waits for anything, in seconds of game time.
    static constexpr double kPatience = 120;

    // Without a data folder nothing is saved. Null parts of `base` are filled with the headless ones.
    explicit Driver(const Options& options, Platform base = {});
    ~Driver();

    // As the window has it: the components that rest until a change stay out of the steps while nothing changes, and
    // frames in which the world stands still pass without a step, their time counted all the same. Only for a caller
    // that changes the game between frames through the input alone.
    void LetRestsHold();

    // Time.
    void Frames(int count = 1);
    void Wait(double seconds, bool atWallClockSpeed = false);
    // Until the game waits for the player.
    void Settle();
    // Until the phase is next set; `atThatInstant` runs inside the setting.
    void Until(EventType phase, const Callback& atThatInstant = {});

    // Levels, from any scene.
    void StartLevel(int number);
    // Played as level 1, with no tutorial.
    void StartLevel(const nlohmann::ordered_json& row);

    // Input. A gesture takes three frames; `held` are the modifier keys that are down meanwhile.
    using Keys = std::vector<Key>;
    void Swap(DataPos from, DataPos to);
    void Tap(DataPos cell, const Keys& held = {});
    void Click(std::string_view nameOrPath, const Keys& held = {}, PointerButton button = PointerButton::Left);
    void ClickAt(Vec2 onCanvas, const Keys& held = {}, PointerButton button = PointerButton::Left);
    void Drag(Vec2 from, Vec2 to, PointerButton button = PointerButton::Left);
    void Press(Key key, const Keys& held = {});
    void Type(std::string text);
    // Any other event, and the frame that takes it.
    void Send(InputEvent event);

    // Where a cell of the board, or of an editor, is on the canvas.
    static Vec2 PositionOf(DataPos cell);

    void Draw() { game->Draw(); }
    // At a scale, as a window of that many pixels to a canvas unit shows it.
    void Screenshot(const std::filesystem::path& file, float scale = 1);

    Runtime& TheRuntime() { return game->runtime; }
    SilentAudio& TheAudio() { return *audio; }

    // Emitted before and after every frame.
    Signal<> stepping;
    Signal<> stepped;

private:
    // Whether the frame went by without a step, as nothing would have run in it.
    bool PassedStill();
    void StepUntil(const std::function<bool()>& done, std::string_view what);
    void WhileHolding(const Keys& keys, const Callback& act);
    void ReadShippedLevels();
    void LoadLevel(int number);

    Platform platform;
    std::shared_ptr<OffscreenDisplay> display;
    std::shared_ptr<SilentAudio> audio;
    std::shared_ptr<VirtualClock> clock;
    std::unique_ptr<Game> game;
    bool restsHold = false;
    bool levelsWereReplaced = false;
};

}  // namespace frelbix
