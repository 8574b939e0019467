// Timed steps written from top to bottom:
//
//     Routine Banner::SlideThrough() {
//         picture->SetActive(true);
//         co_await Seconds(1.0f);
//         picture->SetActive(false);
//     }
//     StartRoutine(SlideThrough());
//
// A routine is a member or free function that takes its arguments by value: a lambda's captures and reference
// parameters dangle after the first wait. `co_await OtherRoutine()` runs another one to its end.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace frelbix {

struct RoutineRun;

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame finished) noexcept;
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        RoutineRun* run = nullptr;
        std::coroutine_handle<> caller;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    ~Routine();

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Frame caller);
    void await_resume() const;

private:
    friend class RoutineScheduler;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

// What a routine can wait for; made by the functions below.
class [[nodiscard]] Wait {
public:
    enum class Kind { GameTime, RealTime, EndOfFrame };

    Wait(Kind kind, float seconds) : kind(kind), seconds(seconds) {}

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame waiting) const;
    void await_resume() const {}

private:
    Kind kind;
    float seconds;
};

// Ends on the first later frame at or after that much game time; nothing is carried over to the next wait.
inline Wait Seconds(float seconds) {
    return {Wait::Kind::GameTime, seconds};
}

// The same, unaffected by the time scale.
inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealTime, seconds};
}

inline Wait NextFrame() {
    return Seconds(0);
}

inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame, 0};
}

// Tests at once, then every frame. Capture only handles, numbers and `this` in the condition: g++ 12 destroys other
// captures twice when the lambda stands inside a co_await expression.
Routine Until(std::function<bool()> condition);

class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run(std::move(run)) {}

    bool IsRunning() const;
    void Stop();

private:
    std::weak_ptr<RoutineRun> run;
};

}  // namespace frelbix
