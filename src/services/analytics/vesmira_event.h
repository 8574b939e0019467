// The analytics module. It pools events and uploads them as one JSON array when the pool is full, when its timer runs
// out, and when the player leaves. A batch that cannot be delivered waits in the event cache. A session outlasts short
// absences, also from one run to the next.
#pragma once

#include <vector>

#include "engine/routine.h"
#include "services/analytics/app_event_module.h"

namespace frelbix::AppEvents {

// Times are in seconds.
struct VesmiraEventsSetting {
    // With the settings "analytics.url" and "analytics.api_key".
    static VesmiraEventsSetting FromSettings();

    std::string endpoint;
    std::string apiKey;
    int contextualSessionTolerance = 1800;  // the longest gap that continues a session
    int flushSize = 30;
    // The timer's interval grows with every flush, and is held between the two bounds.
    float initialFlushInterval = 0;
    float flushIntervalIncrement = 60;
    float minFlushInterval = 10;
    float maxFlushInterval = 300;
};

class VesmiraEvent : public AppEventModule {
public:
    // Throws std::invalid_argument without an endpoint or a key.
    explicit VesmiraEvent(VesmiraEventsSetting setting);

    // Sends the pool now, and restarts the timer: with a longer interval if `incremental`.
    void Flush(bool incremental);

    void Log(const std::string& eventName, std::optional<float> valueToSum = {},
             const Parameters& parameters = {}) override;
    void SetUserAttribute(const std::string& attribute, const Value& value) override;
    void SetUserID(const Value& value) override;
    void OnAdded(const DeviceDataCollector& device) override;
    void OnAppLaunched() override;
    void OnAppActivated() override;
    void OnAppDeactivated() override;
    void OnAppQuitted() override;

private:
    // The routines run on a node of their own, and end if the module goes first.
    static Routine CheckForFlush(Ref<VesmiraEvent> self);
    static Routine FlushEventDataCache(Ref<VesmiraEvent> self);
    static Routine LogContextualSession(Ref<VesmiraEvent> self);

    bool ContinueOldSession();
    void CreateSessionID();
    void PoolEvent(const std::string& eventName, std::optional<float> valueToSum, Parameters parameters);
    void PoolTimeSpent();
    std::string PrintBatch() const;
    void Upload(std::string body) const;
    void SetNextFlushTime(bool incremental);

    const VesmiraEventsSetting setting;
    Parameters fixedParams;  // device facts and user attributes, added to every event as it is written
    Value userID = std::string();
    std::vector<AppEventItem> pooledEvents;
    int loggedEvents = 0;

    std::string sessionID;
    bool isFirstSession = false;
    // Unix seconds. A session is split by the time since its start or its resumption, not since its latest event.
    int lastTimeEventOccured = 0;
    int lastTimeSpentChecked = 0;

    float currentFlushInterval;
    float nextFlushIn = 0;
};

}  // namespace frelbix::AppEvents
