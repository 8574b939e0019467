// An editor in the running game, with a tap on the line to its endpoint.
#pragma once

#include "editor/common/editor_client.h"
#include "platform/http.h"
#include "services/records/record_json.h"
#include "support/game_fixture.h"

namespace frelbix {

class TappedEditorTest : public GameTest {
protected:
    struct Line : Http {
        void Send(HttpRequest request, Completion done) override {
            if (request.url != kLocalEditorUrl) {
                passedOn.emplace_back(request.FormValue("commands"));
                return endpoint->Send(std::move(request), std::move(done));
            }
            sent.emplace_back(request.FormValue("commands"));
            if (isHolding) {
                return held.push_back([request, done](const HttpResponse& response) {
                    if (done) done(WithReading(request, response));
                });
            }
            endpoint->Send(std::move(request), std::move(done));
        }

        std::shared_ptr<Http> endpoint;
        std::vector<std::string> sent;
        // What went elsewhere, such as to the game server.
        std::vector<std::string> passedOn;
        // While it holds, requests do not reach the endpoint, and the test answers them.
        bool isHolding = false;
        std::vector<Completion> held;
    };

    // Also from another editor, on the same stored levels.
    void Open(const char* kind) {
        options.settings.Set("editor.kind", kind);
        Restart();
        const auto tap = std::make_shared<Line>();
        tap->endpoint = std::exchange(ThePlatform().http, tap);
        line = tap.get();
        Frames();
        Settle();
    }

    void ClickAndSettle(std::string_view name) {
        Click(name);
        Settle();
    }

    void Answer(std::size_t request, const HttpResponse& response) {
        line->held.at(request)(response);
        Frames();
    }

    // The texts of a row, straight from the endpoint.
    std::map<std::string, std::string> Stored(const Json& read) {
        std::map<std::string, std::string> row;
        line->endpoint->Send({.url = kLocalEditorUrl, .form = {{"commands", read.dump()}}},
                             [&](const HttpResponse& response) { row = EditorReply::Parse(response.body)->texts; });
        Settle();
        return row;
    }

    // What an endpoint answers when it keeps levels 1 to `count`.
    static std::string LevelList(int count) {
        Json rows = Json::array();
        for (int gid = 1; gid <= count; ++gid) rows.push_back({{"gid", std::to_string(gid)}});
        return rows.dump();
    }

    static constexpr char kTooManyLevels[] =
        "The endpoint lists 9991 levels, more than the 9990 that the editors show.";

    Line* line = nullptr;
};

}  // namespace frelbix
