// Stand-ins for the two services that show nothing inside the game. They record and log what they are asked.
#pragma once

#include <vector>

#include "platform/attribution.h"
#include "platform/notifications.h"

namespace frelbix {

struct RecordedNotifications final : Notifications {
    void Initialize(std::function<void(const Notification&)> onClicked) override { clicked = std::move(onClicked); }
    void Schedule(const Notification& notice) override;
    void CancelAll() override;

    std::function<void(const Notification&)> clicked;
    std::vector<Notification> pending;
};

struct RecordedAttribution final : Attribution {
    void SetDeveloperKey(const std::string& key) override { developerKey = key; }
    void SetAppId(const std::string& id) override { appId = id; }
    void Start(const std::string& key) override;

    std::string developerKey;
    std::string appId;
    bool started = false;
};

}  // namespace frelbix
