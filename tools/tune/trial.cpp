/*
 * Plays each trial in a child process and fills a TrialResult as the game runs. Play starts the
 * level, sets the move limit, and hooks WatchPlay to the driver's steps before Autoplay makes the
 * moves; the final score and shuffles are read afterwards. The game's state is global to its
 * process, and exceptions end up as text in `fault`.
 */
#include "tune/trial.h"

#include <nlohmann/json.hpp>

#include "core/game_global_data.h"
#include "drive/bot.h"
#include "drive/child_processes.h"
#include "drive/driver.h"
#include "goals/goal_manager.h"
#include "level/score_manager.h"
#include "levels/level_drawing.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "turn/move_manager.h"

namespace frelbix {
namespace {

// Cuts the text to 299 characters; copy returns the length written, which is where the terminator
// goes.
void SetFault(TrialResult& result, std::string_view text) {
    result.fault[text.copy(result.fault, sizeof result.fault - 1)] = '\0';
}

void Start(Driver& driver, const std::string& level) {
    if (level.find_first_not_of("0123456789") == std::string::npos) return driver.StartLevel(std::stoi(level));
    // A bare file name has an empty parent_path, so the path is made absolute first.
    const std::filesystem::path file = std::filesystem::absolute(level);
    const std::optional<std::string> drawing = Resources(file.parent_path()).Read(file.filename().string());
    if (!drawing) throw std::runtime_error("cannot read the drawing");
    driver.StartLevel(ParseLevelDrawing(*drawing));
}

// Takes the figures that the finale would spoil. They stand from the first time the game finds the goals met.
void WatchPlay(TrialResult& result) {
    // Until this score is set, each step overwrites the figures below, so a game that never meets
    // its goals keeps its latest ones.
    if (result.scoreAtGoals > 0) return;
    const Ref<GoalManager> goals = GoalManager::Instance();
    result.wasHeldBack = goals->scoringUnsatifiedCount > 0;
    result.movesLeft = MoveManager::Instance()->moveCount;
    result.movesUsed = result.movesGiven - result.movesLeft;
    result.percentDone = goals->GetProgressRatioPercentile(GameGlobalData.GAME_MODE, GameGlobalData.collectList);
    if (result.wasHeldBack || GameGlobalData.INGAME_STATE == FINALE) {
        result.scoreAtGoals = ScoreManager::Instance()->currentScore;
    }
}

void Play(const Trial& trial, TrialResult& result) {
    Options options;
    options.seed = trial.seed;
    Driver driver(options);
    Start(driver, trial.level);
    driver.Settle();

    int& moves = MoveManager::Instance()->moveCount;
    // `moves` refers to the live counter, so a trial's own limit changes the game itself. This
    // must precede the watch, which subtracts from movesGiven.
    result.movesGiven = moves = trial.moves.value_or(moves);
    result.isScoreMode = GameGlobalData.GAME_MODE == GAME_SCORE;
    result.stars = {GameGlobalData.star_point_1, GameGlobalData.star_point_2, GameGlobalData.star_point_3};

    const Subscription watch = driver.stepped.Subscribe([&, framesInTurn = 0]() mutable {
        framesInTurn = CurrentPhase() == EventType::ReadyInput ? 0 : framesInTurn + 1;
        result.longestTurn = std::max(result.longestTurn, framesInTurn / Driver::kFramesPerSecond);
        WatchPlay(result);
    });
    result.isWon = Autoplay(driver, trial.player) == Outcome::Clear;
    result.finalScore = ScoreManager::Instance()->currentScore;
    result.shuffles = GameGlobalData.NUMBER_OF_SHUFFLES;
}

void PlayAndNoteFault(const Trial& trial, TrialResult& result) {
    Log::SetPrintLevel(Log::Level::Error);
    // Stays in the result unless a line below replaces it, so a process that dies midway leaves
    // this text.
    SetFault(result, "the game crashed");
    try {
        Play(trial, result);
        // The first logged error is reported; if the history holds none but the count is not zero,
        // a general text stands in.
        const auto error = std::ranges::find(Log::History(), Log::Level::Error, &Log::Line::level);
        SetFault(result, error != Log::History().end() ? error->text : Log::ErrorCount() ? "an error was logged" : "");
    } catch (const std::exception& error) {
        SetFault(result, error.what());
    }
}

}  // namespace

std::vector<TrialResult> PlayTrials(std::span<const Trial> trials, int jobs) {
    return InChildProcesses<TrialResult>(trials.size(), jobs,
                                         [&](int i, TrialResult& result) { PlayAndNoteFault(trials[i], result); });
}

}  // namespace frelbix
