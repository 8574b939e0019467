/*
 * Runs the engine without a window and keeps count of logged errors. Time passes only when a test
 * calls Frames or Wait.
 */
#include "support/engine_fixture.h"

#include "platform/log.h"
#include "platform/resources.h"
#include "platform/utf8.h"

namespace frelbix {
namespace {

class BlindDisplay : public Display {
public:
    Vec2 PictureSize(Picture) override { return Vec2(100); }
    float TextWidth(std::string_view text, Font, float size) override { return size / 2 * float(Utf8::Length(text)); }
    void Present(const DrawList&, Vec2) override {}
    void KeepAwake() override {}
    void SetTitle(std::string_view) override {}
};

}  // namespace

LoggingTest::LoggingTest() {
    Log::Reset();
    Log::SetPrintLevel(Log::Level::Warning);
}

// This base is built before the engine and destroyed after it, so errors logged while the runtime
// starts or shuts down count too.
LoggingTest::~LoggingTest() {
    EXPECT_EQ(Log::ErrorCount(), excusedErrors) << "an unexpected error was logged";
}

void LoggingTest::ExpectError(std::string_view text) {
    std::size_t unexcused = Log::ErrorCount() - excusedErrors;
    bool found = false;
    // Walks back from the newest line over just the errors not yet excused: with three logged and
    // one excused, it looks at two. An older error can therefore not satisfy a new call.
    for (auto line = Log::History().rbegin(); line != Log::History().rend() && unexcused > 0; ++line) {
        if (line->level != Log::Level::Error) continue;
        found = found || line->text.find(text) != std::string::npos;
        --unexcused;
    }
    EXPECT_TRUE(found) << "no new error holds \"" << text << '"';
    excusedErrors = Log::ErrorCount();
}

EngineTest::EngineTest() {
    platform.resources = std::make_shared<Resources>(Resources::DefaultRoot());
    platform.display = std::make_shared<BlindDisplay>();
    runtime = std::make_unique<Runtime>(platform, 1);
}

void EngineTest::Frames(int count) {
    for (int i = 0; i < count; ++i) runtime->Step(kFrameSeconds);
}

void EngineTest::Wait(double seconds) {
    // Rounded, because a quotient a hair under a whole number would otherwise lose a frame.
    Frames(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

}  // namespace frelbix
