#pragma once

#include <functional>
#include <string>

namespace frelbix {

struct Notification {
    int id = 0;
    std::string title;
    std::string text;
    int delaySeconds = 0;
    int repeatSeconds = 0;  // 0 for a single notice
    int badgeNumber = 0;
    std::string userData;

    bool operator==(const Notification&) const = default;
};

// Notices that show while the game is away. Scheduling an id again replaces its earlier notice.
class Notifications {
public:
    virtual ~Notifications() = default;

    virtual void Initialize(std::function<void(const Notification&)> clicked) = 0;
    virtual void Schedule(const Notification& notice) = 0;
    virtual void CancelAll() = 0;
};

}  // namespace frelbix
