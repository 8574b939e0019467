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
        List& list = Writable();
        std::erase_if(list, [](const auto& entry) { return entry.expired(); });
        const auto entry = std::make_shared<Handler>(std::move(handler));
        list.push_back(entry);
        return Subscription(entry);
    }

    void DisconnectAll() {
        handlers.reset();
        permanent.clear();
    }

    void Emit(Args... args) const {
        // Those that were connected as it began: a handler may add or cancel others. Some signals are emitted in
        // every frame and few change while they are, so the list is shared with each emission rather than copied,
        // and copied only where it changes meanwhile.
        const std::shared_ptr<const List> list = handlers;
        if (!list) return;
        for (const auto& entry : *list) {
            if (const auto handler = entry.lock()) Guarded([&] { (*handler)(args...); });
        }
    }

private:
    using List = std::vector<std::weak_ptr<Handler>>;

    List& Writable() {
        if (!handlers) {
            handlers = std::make_shared<List>();
        } else if (handlers.use_count() > 1) {
            handlers = std::make_shared<List>(*handlers);
        }
        return *handlers;
    }

    std::shared_ptr<List> handlers;
    std::vector<Subscription> permanent;
};

}  // namespace frelbix
