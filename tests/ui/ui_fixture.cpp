/*
 * Prepares the game's shipped data, saved values and server connection for UI tests, and answers
 * questions about what is on screen, stored, logged or sent. Ship writes the levels and tutorial
 * rows into the files the game boots from, so it comes before Launch. Launch then puts a recorder
 * in front of the real connection, and Reports reads what it collected.
 */
#include "ui/ui_fixture.h"

#include <nlohmann/json.hpp>

#include "levels/level_drawing.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "services/records/game_init.h"
#include "services/records/record_json.h"

namespace frelbix {
namespace {

class RecordingHttp : public Http {
public:
    // Keeps a reference to the list, so the list must outlive this object.
    RecordingHttp(std::shared_ptr<Http> real, std::vector<std::string>& sent) : real(std::move(real)), sent(sent) {}

    void Send(HttpRequest request, Completion done) override {
        // Has to be read before the request is moved into the real connection.
        sent.emplace_back(request.FormValue("commands"));
        real->Send(std::move(request), std::move(done));
    }

private:
    std::shared_ptr<Http> real;
    std::vector<std::string>& sent;
};

}  // namespace

void UiTest::Ship(int levelCount, const std::vector<TutorialInfo_Json>& tutorial, std::string_view level) {
    Items document{.success = true};
    document.result.gameRankList.assign(levelCount, ReadRecord<GameInfo_Json>(ParseLevelDrawing(level)));
    // Gives the identical copies the numbers 1, 2, 3 and so on, by which they are told apart.
    for (int gid = 0; GameInfo_Json & row : document.result.gameRankList) row.gid = ++gid;
    document.result.tutorialList = tutorial;
    files[kGameInitResource] = Json::array({document}).dump();
}

void UiTest::Launch(Saved values) {
    TheDriver();
    // The values are saved before the restart, so that the new start reads them.
    ThePlatform().preferences->SetInt("pp", 1);
    for (const auto& [key, value] : values) ThePlatform().preferences->SetInt(key, value);
    Restart();
    requests.clear();
    // Installed after the restart but before settling, so requests sent while the lobby comes to
    // rest are recorded too.
    ThePlatform().http = std::make_shared<RecordingHttp>(ThePlatform().http, requests);
    Settle();
}

void UiTest::ClickAndSettle(std::string_view name) {
    Click(name);
    Settle();
}

void UiTest::Escape() {
    Press(Key::Escape);
    Settle();
}

int UiTest::Stored(const char* key) {
    // -1 stands for a key with no saved value.
    return ThePlatform().preferences->GetInt(key, -1);
}

bool UiTest::Shows(std::string_view text) {
    // The whole text must match: "step 1" is not found in "step 10". WasLogged, in contrast,
    // accepts a part of a line.
    return std::ranges::count(VisibleTexts(), text) > 0;
}

bool UiTest::WasLogged(std::string_view text) {
    return std::ranges::any_of(Log::History(),
                               [&](const Log::Line& line) { return line.text.find(text) != std::string::npos; });
}

std::vector<nlohmann::json> UiTest::Reports(std::string_view command) const {
    std::vector<nlohmann::json> reports;
    for (const std::string& text : requests) {
        const auto request = nlohmann::json::parse(text);
        // The kind is tested first, because only an object can be asked for a key.
        if (request.is_object() && request["cmd"] == command) reports.push_back(request["params"]);
    }
    return reports;
}

}  // namespace frelbix
