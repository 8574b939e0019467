#pragma once

#include <exception>
#include <functional>

namespace frelbix {

using Callback = std::function<void()>;

void ReportCaught(const std::exception& error);

// The engine runs every callback through this, so that one fault costs a log line and not the player's game.
// It is a net, never control flow.
template <class F>
void Guarded(F&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        ReportCaught(error);
    }
}

}  // namespace frelbix
