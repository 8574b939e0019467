/*
 * Turns the command line into a list of games, one for each pair of place and seed, plays them in
 * child processes and sums up the results. Expand resolves the places, main builds the sessions
 * and hands them out by index, and Report matches each result to its session by the same index, so
 * the two lists must keep their order. The exit status is a success only if no game had a fault
 * and nothing was thrown on the way.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "drive/child_processes.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "services/network_manager.h"
#include "services/records/record_json.h"
#include "soak/session.h"

namespace frelbix {
namespace {

// Of the wall clock, for a frame that never ends.
constexpr unsigned kMostSecondsPerGame = 300;

// Other names pass through unchecked, and a place given twice is played twice. The number of a
// shipped level is dumped as text, so that 12 becomes "12", which the session turns back into a
// number when it starts the level.
std::vector<std::string> Expand(const std::vector<std::string>& names) {
    std::vector<std::string> places;
    for (const std::string& name : names) {
        if (name == "editors") {
            places.insert(places.end(), {"level", "palette", "prototype"});
        } else if (name == "shipped") {
            const Json document = Json::parse(Resources(Resources::DefaultRoot()).Read(kGameInitResource).value());
            for (const Json& row : document.at(0).at("result").at("gameRankList")) places.push_back(row["gid"].dump());
        } else {
            places.push_back(name);
        }
    }
    return places;
}

// Returns true if there was no fault. The fingerprint is printed before the fault is looked at, so
// a game that failed shows one too.
bool Report(const std::vector<Session>& sessions, const std::vector<SessionResult>& results, bool withFingerprints) {
    int turns = 0, actions = 0, faults = 0;
    for (std::size_t i = 0; i < results.size(); ++i) {
        turns += results[i].turns;
        actions += results[i].actions;
        if (withFingerprints) {
            std::cout << fmt::format("{} {}: {:016x}\n", sessions[i].place, sessions[i].seed, results[i].fingerprint);
        }
        // An empty text means that the game had no fault.
        if (!*results[i].fault) continue;
        ++faults;
        std::cout << fmt::format("{}\n    {}\n", results[i].fault, sessions[i].ReplayCommand());
    }
    std::cout << fmt::format("{} games, {} actions, {} turns, {} faults\n", results.size(), actions, turns, faults);
    return faults == 0;
}

}  // namespace
}  // namespace frelbix

int main(int argc, char** argv) {
    using namespace frelbix;
    std::string player;
    std::vector<std::string> places;
    int seeds = 50, firstSeed = 1, jobs = 1;
    bool isTwice = false, isTraced = false, withFingerprints = false, restsHold = false;

    CLI::App app("Plays many games, and reports each that sticks, logs an error or spoils the board", "frelbix-soak");
    app.add_option("player", player, "The bot plays properly; the monkey presses anything at any time")
        ->required()
        ->check(CLI::IsMember({"bot", "monkey"}));
    app.add_option("places", places, "shipped, a level's number, random; editors, level, palette, prototype")
        ->required();
    app.add_option("--seeds", seeds, "Games a place")->check(CLI::PositiveNumber)->capture_default_str();
    app.add_option("--first-seed", firstSeed, "The seed of the first game")->capture_default_str();
    app.add_option("--jobs", jobs, "Games at a time")->check(CLI::PositiveNumber)->capture_default_str();
    app.add_flag("--twice", isTwice, "Play each game again, and require the same course");
    app.add_flag("--fingerprints", withFingerprints,
                 "Print a fingerprint of each game's course, to compare two builds that must play alike");
    app.add_flag("--rests", restsHold, "Let components rest and still frames pass without a step, as the window does");
    app.add_flag("--trace", isTraced, "Print every action and phase, and save the last frame as soak.png");
    CLI11_PARSE(app, argc, argv);

    try {
        std::vector<Session> sessions;
        for (const std::string& place : Expand(places)) {
            // Seeds count up from the first: --first-seed 5 --seeds 3 plays 5, 6 and 7 at each
            // place. A replay command relies on this when it asks for one seed.
            for (int seed = firstSeed; seed < firstSeed + seeds; ++seed) {
                sessions.push_back(
                    {player == "bot" ? Session::Player::Bot : Session::Player::Monkey, place, seed, restsHold});
            }
        }
        Log::SetPrintLevel(isTraced ? Log::Level::Warning : Log::Level::Error);
        // The alarm ends the process if the game takes too long, and with --twice its seconds
        // cover both plays. The fault is set before play starts and replaced by the real result at
        // the end, so it stands only if the game never gets there.
        const auto results = InChildProcesses<SessionResult>(sessions.size(), jobs, [&](int i, SessionResult& result) {
            alarm(kMostSecondsPerGame);
            result.SetFault("the game crashed or hung");
            result = isTwice ? PlaySessionTwice(sessions[i], isTraced) : PlaySession(sessions[i], isTraced);
        });
        return Report(sessions, results, withFingerprints) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "frelbix-soak: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
