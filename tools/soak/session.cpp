#include "soak/session.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/game_global_data.h"
#include "core/scene_names.h"
#include "drive/bot.h"
#include "drive/screen_state.h"
#include "drive/state_report.h"
#include "engine/game_time.h"
#include "level/tool.h"
#include "levels/level_drawing.h"
#include "platform/log.h"
#include "services/local_data_manager.h"
#include "soak/audit.h"
#include "soak/monkey.h"
#include "soak/random_level.h"
#include "soak/trace.h"

namespace frelbix {
namespace {

constexpr int kActionsInLevel = 120;
constexpr int kActionsInEditor = 500;
constexpr int kMostPressesToLeave = 30;
// In the two minutes that a settle waits, a board that keeps matching refills at least this often, even when each
// refill sets off a long chain of special blocks.
constexpr int kRefillsOfEndlessPlay = 8;
// A missing picture shows only when it is drawn, but drawing is slow.
constexpr int kSeedsPerDrawnGame = 50;

// The buttons that lead out of a level, the most direct first.
constexpr const char* kWaysOut[] = {"back_to_editor", "quit", "give_up", "cancel", "close", "skip", "next", "pause"};

bool IsEditor(const std::string& place) {
    return place == "level" || place == "palette" || place == "prototype";
}

Options OptionsFor(const Session& session) {
    Options options;
    options.seed = session.seed;
    if (IsEditor(session.place)) options.settings.Set("editor.kind", session.place);
    if (session.seed % 3 == 0) options.settings.Set("ads.placeholders", "true");
    return options;
}

class Run {
public:
    Run(const Session& session, bool isTraced)
        : session(session), driver(OptionsFor(session)), dice(session.seed), monkey(driver, dice.Next()) {
        if (session.restsHold) driver.LetRestsHold();
        if (session.place == "random") drawing = RandomLevelDrawing(dice.Next());
        if (isTraced) trace.emplace(driver, monkey, drawing);
        // A signal would catch and log what its listeners throw, so the fault is noted here.
        driver.stepped.Connect([this] { NoteFaultOf([this] { Watch(); }); });
    }

    SessionResult Play() {
        NoteFaultOf([this] { session.player == Session::Player::Bot ? PlayAsBot() : PlayAsMonkey(); });
        NoteFaultOf([this] { Leave(); });
        return result;
    }

private:
    // Only the first one counts.
    void NoteFaultOf(const Callback& step) {
        if (*result.fault) return;
        try {
            step();
        } catch (const std::exception& fault) {
            if (!*result.fault) result.SetFault(fault.what());
            monkey.acting.Emit(fmt::format("FAULT: {}", fault.what()));
        }
    }

    void StartLevel() {
        if (IsEditor(session.place)) return;
        drawing.empty() ? driver.StartLevel(std::stoi(session.place)) : driver.StartLevel(ParseLevelDrawing(drawing));
    }

    void PlayAsBot() {
        StartLevel();
        Autoplay(driver, Player::Bot, [this] {
            ++result.actions;
            if (dice.Percent(25)) Rest();
        });
    }

    void PlayAsMonkey() {
        StartLevel();
        if (dice.Percent(70)) FillPockets();
        const int actions = IsEditor(session.place) ? kActionsInEditor : kActionsInLevel;
        for (; result.actions < actions && !*result.fault; ++result.actions) {
            monkey.Act();
            Pause();
            if (session.seed % kSeedsPerDrawnGame == 0) driver.Draw();
            if (Scene::Name() == kLobbyScene && dice.Percent(25)) StartLevel();
        }
    }

    void FillPockets() {
        for (const Tool tool : kTools) Tools::AddStock(tool, 20);
        LocalDataManager::Instance()->myCoin += 500;
    }

    // Races hide in the middle of a turn, and in the very frame in which the board seems to open.
    void Pause() {
        if (Scene::Name() == kEditorScene) return driver.Frames(dice.OneOf({0, 0, 1, 10}));
        switch (dice.Range(0, 8)) {
            case 0: break;
            case 1: driver.Frames(dice.Range(1, 15)); break;
            case 2: driver.Frames(dice.Range(15, 120)); break;
            case 3:
            case 4: WaitForInputPhase(); break;
            case 5: Rest(); break;
            default: Settle();
        }
    }

    void WaitForInputPhase() {
        const auto isMidTurn = [] { return Scene::Name() == kGameScene && CurrentPhase() != EventType::ReadyInput; };
        for (int frame = 0; frame < 5 * Driver::kFramesPerSecond && isMidTurn(); ++frame) driver.Frames();
    }

    void Rest() {
        Settle();
        if (!IsBoardWaiting()) return;
        driver.Wait(kAfterglowSeconds);
        if (IsBoardWaiting() && Time::Now() - waitingSince >= kAfterglowSeconds - 0.01) AuditStillBoard();
    }

    // The rules let a board refill and match for ever, and the editors warn of a drop table that does. A designer who
    // tries one out leaves it by hand; a board that stands still is a fault all the same.
    void Settle() {
        int refills = 0;
        Subscription counting;
        if (IsEditor(session.place) && Scene::Name() == kGameScene) {
            counting = TimelineManager::Instance()->currentEventTypeRxProp.Subscribe(
                [&refills](EventType phase) { refills += phase == EventType::Drop_End; });
        }
        try {
            driver.Settle();
        } catch (const std::runtime_error&) {
            if (refills < kRefillsOfEndlessPlay || !CanPressButton("back_to_editor")) throw;
            monkey.acting.Emit(fmt::format("leave a board that refilled {} times without rest", refills));
            driver.Click("back_to_editor");
            driver.Settle();
        }
    }

    void Leave() {
        for (int presses = 0; presses < kMostPressesToLeave; ++presses) {
            Settle();
            if (Scene::Name() != kGameScene) return;
            const auto button = std::ranges::find_if(kWaysOut, CanPressButton);
            if (button == std::end(kWaysOut)) break;
            monkey.acting.Emit(fmt::format("leave by {}", *button));
            driver.Click(*button);
        }
        throw std::runtime_error("the level cannot be left; " + DescribeScreen());
    }

    // After every frame.
    void Watch() {
        if (Log::ErrorCount() > errorsBefore) {
            const auto& lines = Log::History();
            const auto error = std::ranges::find(lines.rbegin(), lines.rend(), Log::Level::Error, &Log::Line::level);
            throw std::runtime_error("logged: " + (error == lines.rend() ? "an error" : error->text));
        }
        if (!IsBoardWaiting()) {
            framesWaiting = 0;
            waitingSince = Time::Now();
        } else if (++framesWaiting == 2) {  // a phase is only acted on in the frame after it was set
            ++result.turns;
            result.fingerprint = result.fingerprint * 31 + std::hash<std::string>()(ReportState().dump());
            // A designer may test a board that is not fit to be played.
            if (!IsEditor(session.place)) AuditTurn();
        }
    }

    const Session& session;
    const std::size_t errorsBefore = Log::ErrorCount();
    Driver driver;
    Dice dice;
    Monkey monkey;
    std::string drawing;
    std::optional<Trace> trace;
    SessionResult result;
    int framesWaiting = 0;
    double waitingSince = 0;
};

}  // namespace

std::string Session::ReplayCommand() const {
    return fmt::format("frelbix-soak {} {} --first-seed {} --seeds 1{} --trace",
                       player == Player::Bot ? "bot" : "monkey", place, seed, restsHold ? " --rests" : "");
}

SessionResult PlaySession(const Session& session, bool isTraced) {
    return Run(session, isTraced).Play();
}

SessionResult PlaySessionTwice(const Session& session, bool isTraced) {
    SessionResult first = PlaySession(session, isTraced);
    if (*first.fault) return first;
    SessionResult second = PlaySession(session, isTraced);
    if (second.fingerprint != first.fingerprint) second.SetFault("a second game with the same seed differs (--twice)");
    return second;
}

}  // namespace frelbix
