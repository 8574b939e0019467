/*
 * Tests how analytics events are built, pooled, sent and kept for another try. Events enter
 * through GenericAppEvents or directly through a VesmiraEvent module, and leave as a JSON array in
 * an HTTP request. One test uploads to a real loopback server; the others that send use a scripted
 * HTTP whose list of sent requests they inspect. Time comes from a clock the tests move
 * themselves, which makes days, sessions and flush intervals exact. Sessions, the install ID and
 * undelivered data outlive a run.
 */
#include "services/analytics/app_event_data_cache.h"
#include "services/analytics/generic_app_events.h"
#include "services/analytics/vesmira_event.h"
#include "services_fixture.h"

namespace frelbix::AppEvents {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// Joins the names in batch order, so that one string comparison checks both which events were sent
// and their order.
std::string NamesIn(const std::string& batch) {
    std::string names;
    for (const Json& event : ParseJson(batch))
        names += (names.empty() ? "" : " ") + event["event_name"].get<std::string>();
    return names;
}

struct AnalyticsTest : ServicesTest {
    static std::shared_ptr<VesmiraEvent> Start(VesmiraEventsSetting setting = {"endpoint", "key"}) {
        const auto module = std::make_shared<VesmiraEvent>(setting);
        GenericAppEvents::AddModule(module);
        return module;
    }

    // The next run of the program, some time later.
    void Restart(std::chrono::minutes later) {
        // The old run has to end before the clock moves and the next one begins. Plain assignment
        // would build the new Runtime while the old one still existed.
        runtime.reset();
        clock->Advance(later);
        runtime = std::make_unique<Runtime>(platform, 1);
    }

    // Flushes, and gives the batch.
    Json Flushed(VesmiraEvent& module) {
        // The batch is read from the latest request, so some event must be pending; otherwise the
        // caller would get an earlier batch.
        module.Flush(false);
        return ParseJson(http.sent.back().body);
    }

    ScriptedHttp& http = ScriptHttp();
};

// Based on ServicesTest, since AnalyticsTest would replace the HTTP with the scripted one.
TEST_F(ServicesTest, AnalyticsUploadsABatchOverRealHttp) {
    LoopbackServer server({.status = 200});
    platform.settings.Set("analytics.url", server.Url("/events"));
    // An address without a key is refused.
    EXPECT_THROW(VesmiraEvent(VesmiraEventsSetting::FromSettings()), std::invalid_argument);
    platform.settings.Set("analytics.api_key", "hush");
    // The 250 ms show up in the event's time, which stays in UTC. The offset of minus three and a
    // half hours is reported as -3, cut towards zero.
    clock->Set({clock->Now().utc + 250ms, -(3h + 30min)});

    GenericAppEvents::AddModule(std::make_shared<VesmiraEvent>(VesmiraEventsSetting::FromSettings()));
    GenericAppEvents::SetUserID(42);
    GenericAppEvents::SetUserAttribute("platform", "toaster");
    Frames();
    clock->Advance(24h);
    GenericAppEvents::Log("Level_Clear", {{"Level", 7}});
    runtime->Quit();
    platform.http.reset();

    // The game has quit, so there is nothing to step while waiting for the server.
    ASSERT_TRUE(PollUntil([] {}, [&] { return !server.Requests().empty(); }));
    LoopbackServer::Request request = server.Requests()[0];
    EXPECT_EQ(request.method + request.path, "PUT/events");
    EXPECT_EQ(request.headers["x-api-key"] + " " + request.headers["Content-Type"], "hush application/json");
    EXPECT_EQ(NamesIn(request.body),
              "vs_app_installed vs_app_launched vs_app_activated new_contextual_session level_clear vs_app_quit");
    // The fifth event; its session_step is 4 because steps count from zero.
    Json event = ParseJson(request.body)[4];
    EXPECT_EQ(event["event_time"], "2026-03-08T12:00:00.2500000Z");
    EXPECT_EQ(event["user_id"], 42);
    const Json expected = {{"level", 7},
                           {"days_since_install", 1},
                           {"timezone_offset", -3},
                           {"session_step", 4},
                           {"is_first_session", "YES"},
                           {"platform", "toaster"},
                           {"device_id", Prefs().GetString("GAE_INSTALL_ID")}};
    for (const auto& [key, value] : expected.items()) EXPECT_EQ(event["params"][key], value) << key;
    EXPECT_EQ(WholeLog(), "");
}

TEST_F(AnalyticsTest, AnEventConvertsItsValuesAndHintsAtFloats) {
    // The event's own step, 3, wins over the 99 given here. "Twice" is replaced by the text
    // "later" yet keeps the float hint of its original value.
    const Parameters own = {{"Flag", true}, {"Half", 1.5f}, {"None", {}}, {"Twice", 0.5}, {"session_step", 99}};
    EXPECT_EQ(
        PrintJson(AppEventItem(3, "Big", 12, own, true).JSONify(true, {{"Who", "me"}}, {{"twice", "later"}})),
        R"({"who":"me","event_time":"2026-03-07T12:00:00.0000000Z","event_name":"big","params":{"flag":1,"half":1.5,)"
        R"("none":"","twice":"later","session_step":3,"value_to_sum":12.0},)"
        R"("params_type_hint":{"half":"float","twice":"float"}})");
    EXPECT_THAT(AppEventItem(0, "Big", {}, {{"None", {}}}, false).ToString(),
                testing::HasSubstr(R"("Big","params":{"None":null,"session_step":0,"value_to_sum":0.0})"));

    EXPECT_EQ(AppEventModule::SanitizeParameters(own).size(), 4u);
    // The two kept come first when case is ignored: a, b, C. Byte order would have put C ahead of
    // both.
    EXPECT_EQ(AppEventModule::CapParameters({{"b", 1}, {"C", 2}, {"a", 3}}, 2), (Parameters{{"a", 3}, {"b", 1}}));
}

TEST_F(AnalyticsTest, TheTimerSlowsDownWithEveryFlushAndTwiceAsMuchOnLeaving) {
    Start();
    std::vector<double> flushSeconds;
    for (int second = 1; second <= 700; ++second) {
        // Losing the focus sends at once, whatever the timer says.
        if (second == 21) runtime->Push(FocusChanged{false});
        const std::size_t before = http.sent.size();
        Wait(1);
        if (http.sent.size() == before) continue;
        flushSeconds.push_back(second);
        // Gives the next flush something to send; without it the later intervals would pass
        // unseen.
        GenericAppEvents::Log("something to send");
    }
    using testing::DoubleNear;
    // After the flush on leaving, the gap is 180 seconds and then 240. A further one, longer
    // still, would fall beyond the loop's 700 seconds.
    EXPECT_THAT(flushSeconds, ElementsAre(DoubleNear(10, 1), 21, DoubleNear(201, 1), DoubleNear(441, 1)));
}

TEST_F(AnalyticsTest, AFullPoolIsSentWithTheTimeSpent) {
    Start({.endpoint = "endpoint", .apiKey = "key", .flushSize = 5});
    // Installed, launched, activated and this one make four, one short of the flush size. The
    // fifth triggers the flush, which adds the time spent, 40 seconds, as a sixth.
    GenericAppEvents::Log("a");
    clock->Advance(40s);
    EXPECT_TRUE(http.sent.empty());
    GenericAppEvents::Log("b");
    EXPECT_EQ(NamesIn(http.sent.at(0).body), "vs_app_installed vs_app_launched vs_app_activated a b vs_time_spent");
    EXPECT_EQ(ParseJson(http.sent[0].body)[5]["params"]["value_to_sum"], 40);
}

TEST_F(AnalyticsTest, ASessionOutlastsAShortAbsenceOnly) {
    const Json first = Flushed(*Start())[0];
    Restart(10min);
    auto module = Start();
    Frames();
    Json batch = Flushed(*module);
    EXPECT_EQ(NamesIn(PrintJson(batch)), "vs_app_launched vs_app_activated");
    EXPECT_EQ(batch[0]["session_id"], first["session_id"]);
    EXPECT_EQ(batch[0]["params"]["device_id"], first["params"]["device_id"]);

    // Ten minutes away kept the session; twenty start a new one.
    Restart(20min);
    module = Start();
    Frames();
    batch = Flushed(*module);
    EXPECT_EQ(NamesIn(PrintJson(batch)), "vs_app_launched vs_app_activated new_contextual_session");
    EXPECT_NE(batch[0]["session_id"], first["session_id"]);

    clock->Advance(30min);
    // The first event after coming back still carries the old session; the one logged after it has
    // the new.
    module->OnAppActivated();
    EXPECT_EQ(Flushed(*module)[0]["session_id"], batch[0]["session_id"]);
    module->Log("play");
    EXPECT_NE(Flushed(*module)[0]["session_id"], batch[0]["session_id"]);
}

TEST_F(AnalyticsTest, AnUnwritableEventIsDroppedAloneEvenBeforeRegistration) {
    // Never registered with GenericAppEvents, and still able to log and flush.
    VesmiraEvent module({"endpoint", "key"});
    // JSON has no form for NaN, so this event cannot be written; it must not take the rest of the
    // batch with it.
    module.Log("bad", {}, {{"ratio", std::nan("")}});
    module.Log("good");
    const Json batch = Flushed(module);
    ExpectError("\"bad\" is dropped");
    EXPECT_EQ(NamesIn(PrintJson(batch)), "good");
    EXPECT_EQ(batch[0]["params"]["days_since_install"], 0);
}

TEST_F(AnalyticsTest, UndeliveredBatchesAreSentAgainOneAtATime) {
    const auto module = Start({.endpoint = "endpoint", .apiKey = "key", .flushSize = 1});
    Frames();
    // With a flush size of 1 each event is its own request, answered here in order. The lost one
    // and the 503 are sent again, the 400 is not, since "vs_app_launched" never returns.
    http.Answer({HttpResponse::State::Error});
    http.Reply("", 400);
    http.Reply("", 503);
    http.Reply("", 200);
    http.sent.clear();

    Wait(31);
    ASSERT_EQ(http.sent.size(), 1u);
    Wait(600);
    ASSERT_EQ(http.sent.size(), 2u);
    EXPECT_EQ(NamesIn(http.sent[0].body) + " " + NamesIn(http.sent[1].body), "vs_app_installed vs_app_activated");
}

TEST_F(AnalyticsTest, TheCacheReusesTrimsAndBoundsItsSlots) {
    AppEventDataCache cache;
    // Writes one entry more than there are slots; the last finds no room and is not stored.
    for (int i = 0; i <= AppEventDataCache::MAX_SLOTS; ++i) cache.Cache(std::to_string(i));
    EXPECT_FALSE(Prefs().HasKey("AE_CACHED_DATA_50"));
    EXPECT_EQ(cache.Retrieve(false)->data, "0");
    // Retrieving with true leaves the entry in place: "1" is handed out again below. With false
    // each entry comes only once.
    EXPECT_EQ(cache.Retrieve(true)->index, 1);
    for (int slot = 2; slot < AppEventDataCache::MAX_SLOTS; ++slot) cache.EmptyIndex(slot);

    // A second cache object sees the same slots through the preferences and reuses the freed slot
    // 0, so "again" is retrieved before "1".
    AppEventDataCache().Cache("again");
    EXPECT_FALSE(Prefs().HasKey("AE_CACHED_DATA_2"));
    EXPECT_EQ(cache.Retrieve(false)->data, "again");
    EXPECT_EQ(cache.Retrieve(false)->data, "1");
    EXPECT_FALSE(cache.Retrieve(false));
}

}  // namespace
}  // namespace frelbix::AppEvents
