#include "platform/desktop/curl_http.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <list>
#include <optional>

#include "platform/desktop/curl_library.h"
#include "platform/desktop/reply_reader.h"
#include "platform/log.h"
#include "platform/utf8.h"

namespace frelbix {
namespace {

using State = HttpResponse::State;
using SteadyClock = std::chrono::steady_clock;

constexpr std::size_t kLongestUrlEncodedValue = 256;
// No real reply is longer: the longest, a list of 9,990 levels from an editor endpoint, takes 145 KB, or 165 KB with a
// space after each colon and comma. Replies are read away from the main thread, but what they hold still comes to it;
// at this length, a reply of nothing but empty objects takes 8 to 15 ms to read (`frelbix-bench
// --benchmark_filter=Read`).
constexpr std::size_t kLargestBody = 192 << 10;
constexpr long kMostRedirects = 5;
// Enough for a last report to leave, too short to be felt when the server is silent.
constexpr std::chrono::milliseconds kPartingTime{150};
constexpr int kPartingPollMilliseconds = 10;

bool NeedsMultipart(const HttpField& field) {
    return Utf8::Length(field.value) > kLongestUrlEncodedValue;
}

// One request. libcurl keeps pointers into it, so it never moves.
class Transfer {
public:
    Transfer(const CurlLibrary& curl, CURLM* multi, HttpRequest request, Http::Completion done)
        : curl(curl), done(std::move(done)), read(std::move(request.read)), multi(multi), request(std::move(request)) {
        SetUpConnection();
        SetUpHeaders();
        if (this->request.method == "GET") {
            Set(CURLOPT_FOLLOWLOCATION, 1L);
            Set(CURLOPT_MAXREDIRS, kMostRedirects);
        } else {
            SetUpBody();
        }
        curl.multi_add_handle(multi, easy);
    }

    Transfer(const Transfer&) = delete;

    ~Transfer() {
        curl.multi_remove_handle(multi, easy);
        curl.easy_cleanup(easy);
        curl.mime_free(multipart);
        curl.slist_free_all(headers);
    }

    // None while the transfer goes on.
    std::optional<HttpResponse> TakeOutcome() {
        if (!result && deadline && SteadyClock::now() >= *deadline) result = CURLE_OPERATION_TIMEDOUT;
        if (!result) return std::nullopt;
        if (*result == CURLE_OK) {
            long status = 0;
            curl.easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
            return HttpResponse{.status = static_cast<int>(status), .body = std::move(received)};
        }
        const State timeOut = deadline ? State::TimedOut : State::ConnectionTimedOut;
        return HttpResponse{.state = *result == CURLE_OPERATION_TIMEDOUT ? timeOut : State::Error,
                            .error = isTooLong ? fmt::format("the reply is longer than {} KB", kLargestBody >> 10)
                                               : curl.easy_strerror(*result)};
    }

    const CurlLibrary& curl;  // before `easy`, which it makes
    CURL* const easy = curl.easy_init();
    std::optional<CURLcode> result;
    Http::Completion done;
    ReplyReader::Reader read;

private:
    void Set(CURLoption option, auto value) { curl.easy_setopt(easy, option, value); }

    void SetUpConnection() {
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeout * 1000));
        // Otherwise giving up on a request waits for its name lookup, and the frame with it.
        Set(CURLOPT_QUICK_EXIT, 1L);
        // libcurl silently sends again when a kept connection has died, which would report a purchase twice.
        Set(CURLOPT_FORBID_REUSE, 1L);
        Set(CURLOPT_PREREQFUNCTION, &OnConnected);
        Set(CURLOPT_PREREQDATA, this);
        Set(CURLOPT_WRITEFUNCTION, &OnReceived);
        Set(CURLOPT_WRITEDATA, this);
    }

    void SetUpHeaders() {
        // An empty value stops libcurl from asking leave before it sends a large body.
        headers = curl.slist_append(headers, "Expect:");
        for (const auto& [name, value] : request.headers) {
            headers = curl.slist_append(headers, (name + ": " + value).c_str());
        }
        Set(CURLOPT_HTTPHEADER, headers);
    }

    void SetUpBody() {
        Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
        if (std::ranges::any_of(request.form, NeedsMultipart)) {
            multipart = curl.mime_init(easy);
            for (const auto& [name, value] : request.form) {
                curl_mimepart* part = curl.mime_addpart(multipart);
                curl.mime_name(part, name.c_str());
                curl.mime_data(part, value.data(), value.size());
            }
            Set(CURLOPT_MIMEPOST, multipart);
            return;
        }
        if (!request.form.empty()) request.body = QueryText(request.form);
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        Set(CURLOPT_POSTFIELDS, request.body.data());
    }

    static int OnConnected(void* self, char*, char*, int, int) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        const std::chrono::duration<double> timeout(transfer.request.timeout);
        transfer.deadline = SteadyClock::now() + std::chrono::duration_cast<SteadyClock::duration>(timeout);
        return CURL_PREREQFUNC_OK;
    }

    static std::size_t OnReceived(char* bytes, std::size_t, std::size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        transfer.isTooLong = transfer.received.size() + count > kLargestBody;
        if (transfer.isTooLong) return CURL_WRITEFUNC_ERROR;
        transfer.received.append(bytes, count);
        return count;
    }

    CURLM* multi;
    HttpRequest request;
    curl_slist* headers = nullptr;
    curl_mime* multipart = nullptr;
    std::optional<SteadyClock::time_point> deadline;  // set once the connection stands
    std::string received;
    bool isTooLong = false;
};

class CurlHttp final : public Http {
public:
    using Loader = const CurlLibrary* (*)(std::string& error);

    CurlHttp(CallbackQueue& callbacks, Loader load) : callbacks(callbacks), load(load) {}

    ~CurlHttp() override {
        const SteadyClock::time_point end = SteadyClock::now() + kPartingTime;
        int running = static_cast<int>(transfers.size());
        while (running > 0 && SteadyClock::now() < end) {
            curl->multi_poll(multi, nullptr, 0, kPartingPollMilliseconds, nullptr);
            curl->multi_perform(multi, &running);
        }
        transfers.clear();
        if (multi) curl->multi_cleanup(multi);
    }

    void Send(HttpRequest request, Completion done) override {
        // Most runs never touch the network, and need not pay for loading and starting the library.
        if (!curl) curl = load(loadError);
        if (!curl) return Refuse(std::move(request), std::move(done));
        if (!multi) multi = curl->multi_init();
        transfers.emplace_back(*curl, multi, std::move(request), std::move(done));
        PollNextFrame();
    }

private:
    void PollNextFrame() {
        if (std::exchange(isPollDue, true)) return;
        callbacks.Post([this] {
            isPollDue = false;
            Poll();
        });
    }

    // Answers, like any reply, in a later frame. The game says no more than that a request failed, so the log names
    // the library, once.
    void Refuse(HttpRequest request, Completion done) {
        if (!std::exchange(isLoadFailureLogged, true)) {
            Log::Error("[Network] Cannot load the network library: {}", loadError);
        }
        if (!done) return;
        reader->Start({.state = State::Error, .error = loadError}, std::move(request.read));
        unanswered.push_back(std::move(done));
        PollNextFrame();
    }

    void Poll() {
        int ignored = 0;
        if (multi) curl->multi_perform(multi, &ignored);
        while (const CURLMsg* ended = multi ? curl->multi_info_read(multi, &ignored) : nullptr) {
            std::ranges::find(transfers, ended->easy_handle, &Transfer::easy)->result = ended->data.result;
        }
        transfers.remove_if([this](Transfer& transfer) { return ReadIfOver(transfer); });
        for (ReplyReader::Read& read : reader->TakeRead()) Answer(std::move(read));
        if (!transfers.empty() || reader->IsBusy()) PollNextFrame();
    }

    bool ReadIfOver(Transfer& transfer) {
        std::optional<HttpResponse> outcome = transfer.TakeOutcome();
        if (!outcome) return false;
        if (!transfer.done) return true;
        reader->Start(std::move(*outcome), std::move(transfer.read));
        unanswered.push_back(std::move(transfer.done));
        return true;
    }

    // The reader keeps the order of the replies, so the oldest completion is this one's.
    void Answer(ReplyReader::Read read) {
        Completion done = std::move(unanswered.front());
        unanswered.pop_front();
        callbacks.Post([reader = reader, done = std::move(done), read = std::move(read)]() mutable {
            if (read.fault) std::rethrow_exception(read.fault);
            done(read.response);
            reader->LetGo(std::move(read.response));
        });
    }

    CallbackQueue& callbacks;
    Loader load;
    const CurlLibrary* curl = nullptr;
    std::string loadError;  // why it could not be loaded
    bool isLoadFailureLogged = false;
    CURLM* multi = nullptr;  // made with the first transfer, and cleaned up after the last
    std::list<Transfer> transfers;
    std::deque<Completion> unanswered;  // of the replies given to the reader, oldest first
    bool isPollDue = false;
    // Shared with the answers, which hand their responses back to it after they are given.
    std::shared_ptr<ReplyReader> reader = std::make_shared<ReplyReader>();
};

}  // namespace

std::unique_ptr<Http> MakeCurlHttp(CallbackQueue& callbacks) {
    return MakeCurlHttp(callbacks, LoadCurl);
}

std::unique_ptr<Http> MakeCurlHttp(CallbackQueue& callbacks, const CurlLibrary* (*load)(std::string& error)) {
    return std::make_unique<CurlHttp>(callbacks, load);
}

}  // namespace frelbix
