/*
 * Tests how a message becomes an HTTP request, how failures are retried and how replies come back.
 * Some tests talk to a LoopbackServer over a real connection and step frames until an answer
 * arrives. Others put a ScriptedHttp in platform.http and hand it each response, so that the
 * callbacks run inside Answer without a frame. Send clears the shared outcome string and the
 * callbacks append to it, so one message must be finished before the next is sent.
 */
#include "services/server_proxy.h"

#include <future>

#include "services_fixture.h"

namespace frelbix {
namespace {

using testing::StartsWith;
using State = HttpResponse::State;

struct ServerProxyTest : ServicesTest {
    void Send(std::string url, ServerProxy::Limits limits, std::string text = R"({"cmd":"ping"})", bool log = false) {
        outcome.clear();
        // The proxy is a temporary that is gone when this statement ends, so retries and callbacks
        // in later frames must not depend on it.
        ServerProxy(log).SendMessage({
            url,
            text,
            limits,
            [this](const HttpResponse& reply, const std::string& cmd, int retries) {
                // Appended, not assigned, so that a message answered twice fails the comparison
                // instead of hiding its first answer.
                outcome += fmt::format("{} after {}: {}", cmd, retries, reply.body);
            },
            [this](int code) { outcome += fmt::format("failed {}", code); },
        });
    }

    std::string Outcome() {
        EXPECT_TRUE(FramesUntil([this] { return !outcome.empty(); }));
        return outcome;
    }

    std::string outcome;
};

TEST_F(ServerProxyTest, TheFormTurnsMultipartAbove256Characters) {
    LoopbackServer server({.body = "ok"});
    // 24 characters stand around the x's, so a length of 256 takes 232 of them. That text already
    // has 257 bytes, and a limit counted in bytes would turn it multipart too early.
    for (const auto& [length, type] :
         {std::pair(256, "application/x-www-form-urlencoded"), std::pair(257, "multipart/form-data")}) {
        // "é" is two bytes but one character.
        const std::string text = R"({"cmd":"a","p":"é&+=% )" + std::string(length - 24, 'x') + "\"}";
        Send(server.Url("/api"), {}, text);
        EXPECT_EQ(Outcome(), "a after 0: ok");
        LoopbackServer::Request request = server.Requests().back();
        EXPECT_EQ(request.method + request.path, "POST/api");
        EXPECT_THAT(request.headers["Content-Type"], StartsWith(type));
        // The signs &, +, =, % and the space have a meaning of their own in a URL-encoded form, so
        // the text comes back whole only if they were escaped.
        EXPECT_THAT(request.form, testing::ElementsAre(testing::Pair("commands", text)));
    }
}

TEST_F(ServerProxyTest, RealFailuresAreRetriedAndThenReported) {
    // Three requests are the first attempt and the two retries of the default limits. A 304 counts
    // as an answer with an empty body, while a 302 fails just as a 500 does.
    const struct {
        LoopbackServer::Reply reply;
        const char* outcome;
        std::size_t requests;
    } cases[] = {
        {{.status = 304}, "ping after 0: ", 1},
        {{.status = 500}, "failed -1", 3},
        {{.status = 302}, "failed -1", 3},
        {{.silent = true}, "failed 1", 3},
    };
    for (const auto& [reply, expected, requests] : cases) {
        LoopbackServer server(reply);
        // Each of the three attempts at the silent server has to run out, so its timeout is kept
        // short.
        Send(server.Url(), {.timeout = reply.silent ? 0.1 : 20});
        EXPECT_EQ(Outcome(), expected);
        EXPECT_TRUE(FramesUntil([&, requests = requests] { return server.Requests().size() == requests; })) << expected;
    }
    // The file address names something that exists on Unix, so a transport that took any scheme
    // would answer with its contents instead of failing.
    for (const std::string& url : {LoopbackServer::DeadUrl(), std::string("file:///etc/passwd"), std::string("://")}) {
        Send(url, {});
        EXPECT_EQ(outcome, "") << "never inside the call";
        EXPECT_EQ(Outcome(), "failed -1") << url;
    }
    EXPECT_EQ(WholeLog(), "");
}

TEST_F(ServerProxyTest, AReplyLongerThanAnyRealOneIsRefused) {
    constexpr std::size_t kLongest = 192 << 10;
    for (const std::size_t length : {kLongest, kLongest + 1}) {
        LoopbackServer server({.body = std::string(length, ' ')});
        std::optional<HttpResponse> answer;
        // Sent past ServerProxy, whose failure callback gives only a code, so that the state and
        // the error text can be checked.
        platform.http->Send({.url = server.Url()}, [&](const HttpResponse& response) { answer = response; });
        ASSERT_TRUE(FramesUntil([&] { return answer.has_value(); }));
        if (length == kLongest) {
            EXPECT_TRUE(answer->IsSuccess());
            EXPECT_EQ(answer->body.size(), kLongest);
        } else {
            EXPECT_EQ(answer->state, State::Error);
            EXPECT_EQ(answer->error, "the reply is longer than 192 KB");
        }
    }
}

// A reply's reading may take most of a frame, so it is done elsewhere while the frames go on, and a reply that ends
// later waits for it.
TEST_F(ServerProxyTest, RepliesAreReadOffTheMainThreadAndAnsweredInTheOrderTheyCame) {
    LoopbackServer server(
        [](const LoopbackServer::Request& request) { return LoopbackServer::Reply{.body = request.path}; });
    const std::thread::id mainThread = std::this_thread::get_id();
    std::atomic<bool> isReading = false;
    std::promise<void> release;
    // The future is shared because this lambda is copied into the request, and a plain std::future
    // cannot be copied.
    const auto readSlowly = [&, released = release.get_future().share()](const HttpResponse& reply) -> std::any {
        isReading = true;
        // Long enough for the frames below on a loaded machine; a reader on the main thread waits it all out.
        const bool wasReleased = released.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
        const bool isElsewhere = std::this_thread::get_id() != mainThread;
        return fmt::format("{} read {}, {}", reply.body, isElsewhere ? "elsewhere" : "on the main thread",
                           wasReleased ? "while the frames went on" : "holding the frames up");
    };
    std::vector<std::string> answers;
    HttpRequest first{.url = server.Url("/first"), .read = readSlowly};
    platform.http->Send(
        first, [&](const HttpResponse& reply) { answers.push_back(std::any_cast<std::string>(reply.reading)); });
    // Asked only once the first has come, so that it comes second, while the first is still being read.
    ASSERT_TRUE(FramesUntil([&] { return isReading.load(); }));
    platform.http->Send({.url = server.Url("/second")},
                        [&](const HttpResponse& reply) { answers.push_back(reply.body); });
    ASSERT_TRUE(FramesUntil([&] { return server.Requests().size() == 2; }));
    // Time enough for the second reply to arrive.
    for (int frame = 0; frame < 50; ++frame) {
        Frames();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_THAT(answers, testing::IsEmpty());
    release.set_value();
    ASSERT_TRUE(FramesUntil([&] { return answers.size() == 2; }));
    EXPECT_THAT(answers, testing::ElementsAre("/first read elsewhere, while the frames went on", "/second"));
}

TEST_F(ServerProxyTest, TheLastAttemptDecidesTheOutcome) {
    ScriptedHttp& http = ScriptHttp();
    const std::tuple<HttpResponse, HttpResponse, const char*> cases[] = {
        {{State::Error}, {State::ConnectionTimedOut}, "failed 1"},
        {{State::TimedOut}, {State::Aborted}, "failed -1"},
        {{State::TimedOut}, {.status = 200, .body = "late"}, "ping after 1: late"},
    };
    for (const auto& [first, last, expected] : cases) {
        Send("server", {.retries = 1});
        http.Answer(first);
        EXPECT_EQ(outcome, "");
        // Works only if the first answer has already sent the retry from inside its callback,
        // since no frame runs in between. A time-out followed by an abort gives -1, not 1: the
        // earlier failure is forgotten.
        http.Answer(last);
        EXPECT_EQ(outcome, expected);
        EXPECT_TRUE(http.open.empty());
    }
}

TEST_F(ServerProxyTest, TheLogSwitchNamesABatchByItsCommands) {
    ScriptedHttp& http = ScriptHttp();
    // The first entry has no command and leaves no trace in the name, which is /b/c. The time-out
    // is logged with its limit of 5, then the retry, and the 404 ends the message as a plain
    // error.
    Send("server", {.retries = 1, .timeout = 5}, R"([{}, {"cmd":"b"}, {"cmd":"c"}])", true);
    http.Answer({State::TimedOut});
    http.Reply("", 404);
    EXPECT_EQ(WholeLog(),
              "[ServerProxy] _Timeout_ : /b/c time:5\n[ServerProxy] /b/c : Retry 1\n[ServerProxy] Error : /b/c\n");
}

}  // namespace
}  // namespace frelbix
