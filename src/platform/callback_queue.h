#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace frelbix {

// How the platform answers: never inside the call that asked, always at the start of a later frame.
class CallbackQueue {
public:
    void Post(std::function<void()> callback) { waiting.push_back(std::move(callback)); }
    bool IsEmpty() const { return waiting.empty(); }
    std::vector<std::function<void()>> Take() { return std::exchange(waiting, {}); }

private:
    std::vector<std::function<void()>> waiting;
};

}  // namespace frelbix
