/*
 * Collects events in a pool and uploads them in batches, together with the session and the user
 * they belong to. Log adds to the pool through PoolEvent; Flush adds the time spent, prints the
 * pool, uploads it, empties it and restarts the countdown. User id, session id and fixed
 * parameters are joined at printing, not at logging. Failed uploads go to the event cache, from
 * which a routine sends them again. The preferences hold the session's id and times, so that the
 * next run can resume it.
 */
#include "services/analytics/vesmira_event.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

#include "engine/node.h"
#include "platform/log.h"
#include "platform/uuid.h"
#include "services/analytics/app_event_data_cache.h"
#include "services/analytics/app_event_utility.h"
#include "services/records/record_json.h"
#include "services/saved.h"

namespace frelbix::AppEvents {
namespace {

using namespace AppEventUtility;
using namespace GeneralAppEventNames;

constexpr char kSessionIdKey[] = "GAE_RE_LAST_SESSION_ID";
constexpr char kSessionStartKey[] = "GAE_RE_LAST_SESSION_TIME";
// Written when a session is created and at each flush that finds a sign of play. The next run
// measures the player's absence from it.
constexpr char kLastEventTimeKey[] = "GAE_RE_LAST_FLUSH_TIME";
constexpr float kFirstCacheRetrySeconds = 30;
constexpr float kCacheRetrySeconds = 300;

// The module is not a component itself, so this empty one gives its routines something to run on.
class RoutineHost : public Component {};

// The application's comings and goings are no sign that the player is playing.
bool IsLifecycleEvent(std::string_view name) {
    return name == EVENT_APP_LAUNCHED || name == EVENT_APP_ACTIVATED || name == EVENT_APP_DEACTIVATED ||
           name == EVENT_APP_QUIT;
}

void Require(const std::string& value, std::string_view name) {
    if (value.empty()) throw std::invalid_argument(fmt::format("Required setting value is not provided. ({})", name));
}

// A value that goes with every event would spoil them all.
bool IsFitForEveryEvent(std::string_view name, const Value& value) {
    if (!IsWritable(value)) Log::Error("[Analytics] \"{}\" is not a finite number, and is ignored.", name);
    return IsWritable(value);
}

}  // namespace

VesmiraEventsSetting VesmiraEventsSetting::FromSettings() {
    const Settings& settings = ThePlatform().settings;
    return {settings.Text("analytics.url"), settings.Text("analytics.api_key")};
}

VesmiraEvent::VesmiraEvent(VesmiraEventsSetting given)
    : setting(std::move(given)), currentFlushInterval(setting.initialFlushInterval) {
    // Both checks come before any node or routine is made, so a refused setting leaves nothing
    // behind.
    Require(setting.endpoint, "SETTING_ENDPOINT");
    Require(setting.apiKey, "SETTING_API_KEY");
    SetNextFlushTime(false);

    const Ref<RoutineHost> host = Node::Create("VesmiraEvents", Scene::SurvivorRoot())->Add<RoutineHost>();
    host->StartRoutine(CheckForFlush(this));
    host->StartRoutine(FlushEventDataCache(this));
    // A resumed session is not announced; the event "new_contextual_session" belongs to a fresh id
    // only.
    if (ContinueOldSession()) return;
    CreateSessionID();
    host->StartRoutine(LogContextualSession(this));
}

Routine VesmiraEvent::CheckForFlush(Ref<VesmiraEvent> self) {
    co_await RealSeconds(1);
    // Tested after each wait, since the module may have gone in the meantime.
    while (self) {
        // Flush sets nextFlushIn again, so the countdown starts over. With a value of 10 the tenth
        // tick flushes.
        if (--self->nextFlushIn <= 0) self->Flush(true);
        co_await RealSeconds(1);
    }
}

Routine VesmiraEvent::FlushEventDataCache(Ref<VesmiraEvent> self) {
    co_await RealSeconds(kFirstCacheRetrySeconds);
    while (self) {
        // If this upload fails as well, the callback in Upload puts the text back into the cache.
        if (const auto cached = AppEventDataCache().Retrieve(false)) self->Upload(cached->data);
        co_await RealSeconds(kCacheRetrySeconds);
    }
}

Routine VesmiraEvent::LogContextualSession(Ref<VesmiraEvent> self) {
    // Lets the constructor return and the caller register the module in the same frame, so that
    // the event can carry the days since the install.
    co_await EndOfFrame();
    if (self) self->Log("new_contextual_session");
}

bool VesmiraEvent::ContinueOldSession() {
    // One missing key is enough to count as a first session, which also makes OnAppLaunched report
    // an install.
    isFirstSession =
        !Saved().HasKey(kSessionIdKey) || !Saved().HasKey(kSessionStartKey) || !Saved().HasKey(kLastEventTimeKey);
    const int lastEventTime = Saved().GetInt(kLastEventTimeKey);
    // With the default of 1800, an absence of 1799 seconds resumes the session and one of 1800
    // starts another.
    if (isFirstSession || GetUnixTimestamp() - lastEventTime >= setting.contextualSessionTolerance) return false;
    sessionID = Saved().GetString(kSessionIdKey);
    // The tolerance goes on counting from the saved time: saved at 10000 and resumed at 11000, the
    // session is split by an ordinary event at 11800.
    lastTimeEventOccured = lastEventTime;
    // Otherwise a flush before registration would report the time since 1970 as spent.
    lastTimeSpentChecked = GetUnixTimestamp();
    return true;
}

void VesmiraEvent::CreateSessionID() {
    const int now = GetUnixTimestamp();
    sessionID = fmt::format("S-{}-{}", now, NewUuid());
    // One reading of the clock serves the id, both marks and the saved times, so they agree.
    lastTimeSpentChecked = lastTimeEventOccured = now;
    Saved().SetString(kSessionIdKey, sessionID);
    Saved().SetInt(kSessionStartKey, now);
    Saved().SetInt(kLastEventTimeKey, now);
}

void VesmiraEvent::Log(const std::string& eventName, std::optional<float> valueToSum, const Parameters& parameters) {
    PoolEvent(eventName, valueToSum, parameters);
    // The event that brings the pool to flushSize is sent with it.
    if (std::ssize(pooledEvents) >= setting.flushSize) Flush(true);
}

void VesmiraEvent::PoolEvent(const std::string& eventName, std::optional<float> valueToSum, Parameters parameters) {
    // Replaces a parameter of the same name, and is 0 until the module is registered. Both day
    // numbers are local, so the count changes at midnight.
    parameters["days_since_install"] = deviceData ? GetDaysFromEpochLocal() - deviceData->installDayFromEpoch : 0;
    // The number runs on across flushes and sessions and starts at 0 for each module object. The
    // last argument has nulls written as empty text.
    const AppEventItem& event = pooledEvents.emplace_back(loggedEvents++, eventName, valueToSum, parameters, true);
    // Returning here keeps events that say nothing about play from starting a new session.
    if (IsLifecycleEvent(eventName) || eventName == EVENT_TIME_SPENT) return;
    if (event.timestamp - lastTimeEventOccured >= setting.contextualSessionTolerance) CreateSessionID();
}

void VesmiraEvent::Flush(bool incremental) {
    // Comes before the printing, so that the time spent goes out in the same batch as the play it
    // measures.
    PoolTimeSpent();
    if (std::string batch = PrintBatch(); !batch.empty()) Upload(std::move(batch));
    // Emptied without waiting for the answer. The request has its own copy of the text, and that
    // copy is what gets cached on failure.
    pooledEvents.clear();
    SetNextFlushTime(incremental);
}

// The time from the last flush or activation up to the pool's latest sign of play.
void VesmiraEvent::PoolTimeSpent() {
    const auto newestFirst = pooledEvents | std::views::reverse;
    const auto latest = std::ranges::find_if_not(newestFirst, IsLifecycleEvent, &AppEventItem::eventName);
    // A pool with nothing but lifecycle events leaves both the mark and the saved time as they
    // were.
    if (latest == newestFirst.end()) return;
    const int time = latest->timestamp;
    // Stores the new mark and returns the old one. With the mark at 1000 and the latest play at
    // 1045, 45 seconds are spent, and the next span starts at 1045.
    const int spent = time - std::exchange(lastTimeSpentChecked, time);
    Saved().SetInt(kLastEventTimeKey, time);
    // Uses PoolEvent and not Log, which would call Flush again from within Flush when the pool is
    // full. A span of zero, or a negative one after the clock was set back, is not reported.
    if (spent > 0) PoolEvent(EVENT_TIME_SPENT, static_cast<float>(spent), {});
}

// Empty when there is nothing to send.
std::string VesmiraEvent::PrintBatch() const {
    const Parameters properties = {{"session_id", sessionID}, {"user_id", userID}};
    Json batch = Json::array();
    for (const AppEventItem& event : pooledEvents) {
        // The try sits inside the loop, so one unwritable event costs only itself and the rest of
        // the batch still goes out.
        try {
            batch.push_back(event.JSONify(true, properties, fixedParams));
        } catch (const std::domain_error& error) {
            Log::Error("[Analytics] The event \"{}\" is dropped: {}.", event.eventName, error.what());
        }
    }
    return batch.empty() ? "" : PrintJson(batch);
}

void VesmiraEvent::Upload(std::string body) const {
    UploadJSON(setting.endpoint, std::move(body), {{"x-api-key", setting.apiKey}},
               [](const HttpResponse&, const std::string& data) { AppEventDataCache().Cache(data); });
}

void VesmiraEvent::SetNextFlushTime(bool incremental) {
    if (incremental) currentFlushInterval += setting.flushIntervalIncrement;
    // With the defaults the first countdown is 10, raised from 0. Incremental calls then give 60,
    // 120 and so on up to 300. Only the countdown is bounded; currentFlushInterval itself keeps
    // growing.
    nextFlushIn = currentFlushInterval < setting.minFlushInterval
                      ? setting.minFlushInterval
                      : std::min(currentFlushInterval, setting.maxFlushInterval);
}

void VesmiraEvent::SetUserAttribute(const std::string& attribute, const Value& value) {
    // Also reaches events that are already pooled but not yet sent. A later value replaces the
    // earlier one of that name.
    if (IsFitForEveryEvent(attribute, value)) fixedParams[attribute] = value;
}

void VesmiraEvent::SetUserID(const Value& value) {
    // A refused value leaves the previous id in place.
    if (IsFitForEveryEvent("user_id", value)) userID = value;
}

void VesmiraEvent::OnAdded(const DeviceDataCollector& device) {
    // Logs the launch and activation events before the facts exist. They still receive them,
    // because fixedParams is read at the flush, unless the pool fills up during this call.
    AppEventModule::OnAdded(device);
    const Parameters facts = {
        {"device_model", device.deviceModel},
        {"device_id", device.installID},
        {"install_time", device.installTime},
        {"device_manufacturer", device.manufacturer},
        {"os_version", device.osVersion},
        {"platform", device.platformType},
        {"app_version", device.appVersion},
        {"timezone_offset", device.timeOffset},
        {"screen_resolution", device.screenResolution()},
        {"screen_orientation", device.screenOrientation()},
        {"is_first_session", isFirstSession ? "YES" : "NO"},
    };
    // Overwrites attributes set earlier under these names. The screen facts stay as they were at
    // registration, even if the device is turned later.
    for (const auto& [key, value] : facts) fixedParams[key] = value;
}

void VesmiraEvent::OnAppLaunched() {
    if (isFirstSession) Log(EVENT_APP_INSTALLED);
    Log(EVENT_APP_LAUNCHED);
}

void VesmiraEvent::OnAppActivated() {
    Log(EVENT_APP_ACTIVATED);
    // Moves the mark so that the time away is not counted as spent. It follows Log, because that
    // call may flush a full pool, and such a flush has to measure from the old mark.
    lastTimeSpentChecked = GetUnixTimestamp();
}

void VesmiraEvent::OnAppDeactivated() {
    Log(EVENT_APP_DEACTIVATED);
    Flush(true);
    // Little happens while the player is away, so the interval grows twice.
    SetNextFlushTime(true);
}

void VesmiraEvent::OnAppQuitted() {
    Log(EVENT_APP_QUIT);
    // If Log has just flushed a full pool, this finds nothing to print and uploads nothing.
    Flush(true);
}

}  // namespace frelbix::AppEvents
