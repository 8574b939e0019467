#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "engine/runtime.h"
#include "platform/platform.h"

namespace frelbix {

inline constexpr double kFrameSeconds = 1.0 / 60;

// Fails the test for every logged error that it did not announce with ExpectError.
class LoggingTest : public testing::Test {
protected:
    LoggingTest();
    ~LoggingTest() override;

    // Passes if errors were logged since the last call and one of them holds the text; all of them are excused.
    void ExpectError(std::string_view text);

private:
    std::size_t excusedErrors = 0;
};

// A bare engine with an empty scene. Its display knows every picture as 100 x 100 and every character as half an em
// wide, and draws nothing.
class EngineTest : public LoggingTest {
protected:
    EngineTest();

    void Frames(int count = 1);
    void Wait(double seconds);

    Platform platform;
    std::unique_ptr<Runtime> runtime;
};

}  // namespace frelbix
