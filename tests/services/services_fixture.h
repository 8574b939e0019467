/*
 * Common ground for tests of the services. The constructor puts a patched resource set, a fixed
 * clock and a temporary data folder into the platform and then attaches the back ends to it. A
 * test may then change settings or swap a back end, and calls Boot when it wants the services
 * running. Loopback replies are awaited with FramesUntil, scripted ones are given by hand.
 */
#pragma once

#include <gmock/gmock.h>

#include <deque>

#include "core/game_global_data.h"
#include "drive/temporary_folder.h"
#include "platform/headless/virtual_clock.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/standin/service_backends.h"
#include "scenes/services/services.h"
#include "services/records/record_json.h"
#include "support/engine_fixture.h"
#include "support/loopback_server.h"
#include "support/patched_resources.h"

namespace frelbix {

// Holds every request until the test answers it.
struct ScriptedHttp : Http {
    void Send(HttpRequest request, Completion done) override {
        sent.push_back(request);
        // The closure keeps its own copy of the request, because WithReading needs it when the
        // answer comes. A request may be sent without a completion.
        open.push_back([request, done](const HttpResponse& response) {
            if (done) done(WithReading(request, response));
        });
    }

    // Answers the oldest open request.
    void Answer(const HttpResponse& response) {
        ASSERT_FALSE(open.empty());
        // Taken off the queue before the call, so that a retry sent from inside the callback finds
        // the answered request already gone.
        const Completion done = std::move(open.front());
        open.pop_front();
        done(response);
    }
    void Reply(std::string body, int status = 200) { Answer({.status = status, .body = std::move(body)}); }

    std::vector<HttpRequest> sent;
    std::deque<Completion> open;
};

// The services and their real back ends on a bare engine. It is noon, UTC, on 7 March 2026.
class ServicesTest : public EngineTest {
protected:
    ServicesTest() {
        // This is global and would carry one test's values into the next.
        GameGlobalData = {};
        platform.resources = std::make_shared<PatchedResources>(files);
        platform.clock = clock;
        platform.dataFolder = folder.Path();
        AttachServiceBackends(platform, true);
    }

    static Clock::Reading Noon(std::chrono::year_month_day date) {
        return {std::chrono::sys_days(date) + std::chrono::hours(12)};
    }

    ScriptedHttp& ScriptHttp() {
        const auto http = std::make_shared<ScriptedHttp>();
        platform.http = http;
        return *http;
    }

    void SetDeviceLanguage(std::string language) {
        platform.settings.Set("device.language", std::move(language));
        // The constructor has attached the back ends already, so they are attached again now that
        // the setting is in place.
        AttachServiceBackends(platform, true);
    }

    // Makes the services and runs their first frame.
    void Boot() {
        Assemble(BuildServices);
        Frames();
    }

    bool FramesUntil(const std::function<bool()>& done) {
        return PollUntil([this] { Frames(); }, done);
    }

    static std::string WholeLog() {
        std::string text;
        // LoggingTest resets the log before each test, so the history starts with the test itself.
        for (const Log::Line& line : Log::History()) text += line.text + '\n';
        return text;
    }

    Preferences& Prefs() { return *platform.preferences; }

    TemporaryFolder folder;
    PatchedResources::Files files = {{"locale/en.json", "[]"}};
    std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>(Noon(std::chrono::year(2026) / 3 / 7));
};

}  // namespace frelbix
