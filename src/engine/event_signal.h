#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/guard.h"

namespace frelbix {

// Keeps a handler connected for as long as it lives.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<void> token) : token(std::move(token)) {}

    void Cancel() { token.reset(); }

private:
    std::shared_ptr<void> token;
};

// An event with any number of handlers, called in the order they were added.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    // For as long as the signal lives.
    void Connect(Handler handler) { permanent.push_back(Subscribe(std::move(handler))); }

    Subscription Subscribe(Handler handler) {
        std::erase_if(handlers, [](const auto& entry) { return entry.expired(); });
        const auto entry = std::make_shared<Handler>(std::move(handler));
        handlers.push_back(entry);
        return Subscription(entry);
    }

    void DisconnectAll() {
        handlers.clear();
        permanent.clear();
    }

    void Emit(Args... args) const {
        // A copy, because a handler may add or cancel others.
        for (const auto& entry : std::vector(handlers)) {
            if (const auto handler = entry.lock()) Guarded([&] { (*handler)(args...); });
        }
    }

private:
    std::vector<std::weak_ptr<Handler>> handlers;
    std::vector<Subscription> permanent;
};

}  // namespace frelbix
