#include "platform/desktop/curl_http.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <thread>

namespace frelbix {
namespace {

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
    EXPECT_FALSE(IsCurlMapped());

    // Nothing listens on the discard port of this machine's loopback.
    std::optional<HttpResponse> answer;
    http->Send({.url = "http://127.0.0.1:9/", .connectTimeout = 5}, [&](const HttpResponse& got) { answer = got; });
    EXPECT_TRUE(IsCurlMapped());
    for (int frame = 0; frame < 500 && !answer; ++frame) {
        for (auto& callback : callbacks.Take()) callback();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->state, HttpResponse::State::Error) << answer->error;
}

}  // namespace
}  // namespace frelbix
