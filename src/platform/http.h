#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace frelbix {

// The addresses at which the stand-ins answer, inside this process.
inline constexpr char kLocalGameServerUrl[] = "local://game-server";
inline constexpr char kLocalEditorUrl[] = "local://editor";

struct HttpField {
    std::string name;
    std::string value;

    bool operator==(const HttpField&) const = default;
};

std::string UrlEncoded(std::string_view text);
// "a=1&b=x%20y". Only the values are encoded.
std::string QueryText(const std::vector<HttpField>& fields);

struct HttpResponse;

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<HttpField> headers;
    // Sent in place of `body`: URL-encoded while no value is longer than 256 characters, else as a multipart form.
    std::vector<HttpField> form;
    std::string body;
    double connectTimeout = 20;  // seconds
    double timeout = 60;         // seconds, counted from when the connection stands
    // Takes what the caller needs from the response, which then carries it as its `reading`. A long reply takes longer
    // than a frame to read, so this may run on a thread of the client's own: it touches nothing but the response.
    std::function<std::any(const HttpResponse&)> read;

    // Empty when the form has no such field.
    std::string_view FormValue(std::string_view name) const;
};

struct HttpResponse {
    // Only a finished request has a status and a body.
    enum class State { Finished, Error, Aborted, ConnectionTimedOut, TimedOut };

    State state = State::Finished;
    int status = 0;
    std::string body;
    std::string error;
    std::any reading;  // what the request's `read` made of it; empty without one

    bool IsSuccess() const { return state == State::Finished && (status / 100 == 2 || status == 304); }
};

class Http {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    virtual ~Http() = default;

    // Returns at once. `done` may be empty; otherwise it is called once, in a later frame, with the request's reading.
    virtual void Send(HttpRequest request, Completion done) = 0;
};

// For a client that answers in the thread that asked: the response with the request's reading in it.
HttpResponse WithReading(const HttpRequest& request, HttpResponse response);

}  // namespace frelbix
