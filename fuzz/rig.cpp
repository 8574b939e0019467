/*
 * Keeps one headless game alive across inputs and turns its hidden failures into exceptions.
 * TheDriver boots the game with the rig's own resources and server; after each step the log is
 * searched for exceptions that the engine caught, and a find is kept until ThrowIfAnyWasCaught
 * takes it. Quit drops the game alone, so the shipped document and the reply outlast a reboot.
 */
#include "fuzz/rig.h"

#include "core/scene_names.h"
#include "drive/screen_state.h"
#include "engine/game_time.h"
#include "engine/guard.h"
#include "level/score_manager.h"
#include "platform/headless/offscreen_display.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/resources.h"
#include "services/records/game_init.h"

namespace frelbix::Fuzz {
namespace {

// In seconds of game time.
constexpr double kLongestCascade = 15;
constexpr double kLongestStandstill = 40;

// A third of the frames give three times the inputs, and are what a slow machine would step.
constexpr float kHaste = 3;

int Score() {
    return Scene::Name() == kGameScene ? ScoreManager::Instance()->currentScore : 0;
}

}  // namespace

class Rig::Files : public Resources {
public:
    Files() : Resources(DefaultRoot()) {}

    std::optional<std::string> Read(std::string_view name) const override {
        return name == kGameInitResource && gameInit ? gameInit : Resources::Read(name);
    }

    std::optional<std::string> gameInit;
};

class Rig::Server : public Http {
public:
    explicit Server(const std::string& reply) : reply(reply) {}

    void Send(HttpRequest request, Completion done) override {
        const HttpResponse response = WithReading(request, {.status = 200, .body = reply});
        // The callback is posted with its own copy of the response, since this one ends with Send.
        if (done) ThePlatform().callbacks.Post(std::bind_front(done, response));
    }

private:
    const std::string& reply;
};

Rig::Rig()
    : files(std::make_shared<Files>()),
      display(std::make_shared<OffscreenDisplay>(files)),
      linesSeen(Log::LineCount()) {}

Rig::~Rig() = default;

Driver& Rig::TheDriver() {
    if (driver) return *driver;
    driver.emplace(Options{.seed = 1}, Platform{.resources = files, .display = display});
    // Set before the first Settle, whose frames may already send requests. The server refers to
    // reply itself, so AnswerWith also works while the game runs.
    ThePlatform().http = std::make_shared<Server>(reply);
    ThePlatform().preferences->SetInt("pp", 1);
    driver->stepped.Connect([this] { WatchLog(); });
    Settle();
    return *driver;
}

void Rig::ShipGameInit(std::string document) {
    files->gameInit = std::move(document);
}

std::shared_ptr<const Resources> Rig::TheResources() const {
    return files;
}

bool Rig::Settle() {
    const double start = Time::Now();
    double lastScored = start;
    // Twice in a row, as Driver::Settle wants it.
    for (int framesWaiting = 0; framesWaiting < 2;) {
        const int score = Score();
        Time::SetScale(kHaste);
        driver->Frames();
        framesWaiting = IsWaitingForPlayer() ? framesWaiting + 1 : 0;
        if (Score() != score) lastScored = Time::Now();
        // With points at 14 and 16 seconds after the start, this gives up at 16; with the last
        // points at 10, the next line throws once 50 have passed.
        if (lastScored - start > kLongestCascade) return false;
        if (Time::Now() - lastScored > kLongestStandstill) throw std::runtime_error("stuck: " + DescribeScreen());
    }
    driver->TheRuntime().BuildDrawList();
    return true;
}

// After every frame, because the log keeps only so many lines.
void Rig::WatchLog() {
    // A count that goes from 100 to 103 means that the last three lines are new.
    const std::size_t fresh = Log::LineCount() - std::exchange(linesSeen, Log::LineCount());
    for (const Log::Line& line : Log::History() | std::views::reverse | std::views::take(fresh)) {
        if (!caught && line.text.starts_with("[Engine] Caught exception")) caught = line.text;
    }
}

void Rig::ThrowIfAnyWasCaught() {
    // Catches up on lines that were logged outside a frame, or with no game running.
    WatchLog();
    if (const std::optional<std::string> line = std::exchange(caught, std::nullopt)) throw std::runtime_error(*line);
}

}  // namespace frelbix::Fuzz
