/*
 * Checks that the desktop HTTP client loads libcurl with the first request and turns failures into
 * answers. An answer reaches the caller through the CallbackQueue, which the loops below empty and
 * run as a game's frames would. One test uses the real library on a connection that fails, the
 * other a loader that finds no library.
 */
#include "platform/desktop/curl_http.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <thread>
#include <vector>

#include "platform/log.h"

namespace frelbix {
namespace {

// Linux lists the files mapped into this process here, one mapping to a line. Where the list
// cannot be opened, the loop reads nothing and the result is false.
bool IsCurlMapped() {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        if (line.find("/libcurl.so") != std::string::npos) return true;
    }
    return false;
}

// The library and the TLS libraries that it brings take about 5 MB, which a run that never leaves the process keeps.
TEST(CurlHttpTest, LoadsTheLibraryWithTheFirstRequestAndAnswersItInALaterFrame) {
    CallbackQueue callbacks;
    const std::unique_ptr<Http> http = MakeCurlHttp(callbacks);
    // Holds as long as nothing run earlier in this process has loaded the library.
    EXPECT_FALSE(IsCurlMapped());

    // Nothing listens on the discard port of this machine's loopback.
    std::optional<HttpResponse> answer;
    http->Send({.url = "http://127.0.0.1:9/", .connectTimeout = 5}, [&](const HttpResponse& got) { answer = got; });
    EXPECT_TRUE(IsCurlMapped());
    // At 10 ms a round this waits at least 5 s before giving up. The callback runs on this thread,
    // while the variable it writes to is still alive.
    for (int frame = 0; frame < 500 && !answer; ++frame) {
        for (auto& callback : callbacks.Take()) callback();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->state, HttpResponse::State::Error) << answer->error;
}

// Those who call say only that a request failed.
TEST(CurlHttpTest, WithoutTheLibraryEveryRequestIsRefusedAndTheLogNamesItOnce) {
    // The log is shared and the count below is absolute, so it has to start from zero.
    Log::Reset();
    CallbackQueue callbacks;
    const auto missing = [](std::string& error) -> const CurlLibrary* {
        error = "libcurl.so.4: cannot open shared object file: No such file or directory";
        return nullptr;
    };
    const std::unique_ptr<Http> http = MakeCurlHttp(callbacks, missing);
    std::vector<HttpResponse> answers;
    for (int request = 0; request < 2; ++request) {
        http->Send({.url = "http://127.0.0.1:9/"}, [&](const HttpResponse& got) { answers.push_back(got); });
    }
    for (int frame = 0; frame < 500 && answers.size() < 2; ++frame) {
        for (auto& callback : callbacks.Take()) callback();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(answers.size(), 2u);
    for (const HttpResponse& answer : answers) {
        EXPECT_EQ(answer.state, HttpResponse::State::Error);
        EXPECT_THAT(answer.error, testing::StartsWith("libcurl.so.4: "));
    }
    EXPECT_EQ(Log::ErrorCount(), 1u);
    EXPECT_THAT(Log::History().back().text,
                testing::StartsWith("[Network] Cannot load the network library: libcurl.so.4: cannot open"));
    Log::Reset();
}

}  // namespace
}  // namespace frelbix
