// Talks to the editor endpoint: the one named by the setting "editor.url", or else the one inside this process.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "engine/component.h"

namespace frelbix {

// What the editors take from a reply. Its fields may stand at any depth.
struct EditorReply {
    // None if the text is no JSON.
    static std::optional<EditorReply> Parse(std::string_view text);

    // The field's text; empty if it is missing or is not a JSON string.
    std::string Text(const std::string& key) const;
    // Whether the tiles, the blocks and the drops are all there. Empty texts are an empty board.
    bool HasBoardData() const;
    // Why the reply cannot stand for the list of levels, or empty. The editors show as many levels as the built-in
    // endpoint keeps, and a longer list would hold them up for seconds.
    std::string ListFault() const;

    static constexpr int kMostLevels = 9990;

    std::string body;
    std::map<std::string, std::string> texts;  // of a repeated key, the first
    int levelCount = 0;                        // the "gid" keys
    std::optional<int> subLevelCount;          // "sub_cnt", if it is a bare number
};

class EditorClient {
public:
    static constexpr char kLevelPath[] = "/gambolin/api.php";
    static constexpr char kPrototypePath[] = "/project/api.php";

    // None when the request failed, its reply is no JSON, or a write's reply does not say that it succeeded.
    using Handler = std::function<void(const std::optional<EditorReply>&)>;

    explicit EditorClient(std::string path = kLevelPath) : path(std::move(path)) {}

    // The handler runs in a later frame, unless `owner` is gone by then.
    void Send(Ref<Component> owner, const nlohmann::ordered_json& command, Handler handler) const;

    // For what is to be shown: a reply that a later read has overtaken is dropped. The client must be part of `owner`.
    void Read(Ref<Component> owner, const nlohmann::ordered_json& command, Handler handler);

    // For the handler of a request that failed: 1 after a time-out, else -1.
    int LastErrorCode() const { return *lastErrorCode; }
    // And why it failed, in words: the endpoint's own where it gives them.
    const std::string& LastFailure() const { return *lastFailure; }

    std::string serverURL() const;

private:
    std::string path;
    int latestRead = 0;
    std::shared_ptr<int> lastErrorCode = std::make_shared<int>();
    std::shared_ptr<std::string> lastFailure = std::make_shared<std::string>();
};

}  // namespace frelbix
