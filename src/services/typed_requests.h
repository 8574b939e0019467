// A second, typed way to talk to the game server: a class for each command, which prints its request, reads its reply
// and applies it. No screen uses it, and sending stops short of posting.
#pragma once

#include <functional>
#include <string_view>

#include "platform/http.h"
#include "services/records/level_records.h"
#include "services/records/locale_versions.h"

namespace frelbix::Typed {

enum class NETWORK_ERROR_CODE {
    SUCCESS,
    ERROR,
    EMPTY_RESPONSE,
    JSON_PARSING_FAILED,
    RESULT_FAILED,
    NETWORK_NOT_REACHABLE,
};

struct ResponseBase {
    bool success = false;
    int id = 0;
};

// Each command takes its parameters from the device and the client when it is made. Each `ResponeHandler` does nothing
// with a response that reports failure.
struct check_version {
    struct reqParam {
        std::string device, version, locale;
        RECORD_FIELDS(device, version, locale)
    };
    struct VersionResult {
        std::string seq, device;
        int version = 0, force_update = 0;
        std::string title, message, link;
        int lang_ko_ver = 0, lang_ja_ver = 0, lang_en_ver = 0, lang_fr_ver = 0, lang_zh_ver = 0, lang_it_ver = 0;
        int lang_es_ver = 0, lang_de_ver = 0, lang_ru_ver = 0, lang_pt_ver = 0, lang_nl_ver = 0;
        RECORD_FIELDS(seq, device, version, force_update, title, message, link, lang_ko_ver, lang_ja_ver, lang_en_ver,
                      lang_fr_ver, lang_zh_ver, lang_it_ver, lang_es_ver, lang_de_ver, lang_ru_ver, lang_pt_ver,
                      lang_nl_ver)
    };
    struct Response : ResponseBase {
        VersionResult result;
        LocaleVersions lang;
        RECORD_FIELDS(success, id, result, lang)
    };

    check_version();
    static void ResponeHandler(const Response& response);

    static constexpr char cmd[] = "check_version";
    reqParam params;
};

struct check_auth {
    struct reqParam {
        std::string vs_uid, access_token, device_id, locale, ad_id;
        RECORD_FIELDS(vs_uid, access_token, device_id, locale, ad_id)
    };
    struct AuthResult {
        std::string exist, vs_uid;
        RECORD_FIELDS(exist, vs_uid)
    };
    struct Response : ResponseBase {
        bool valid = false;
        std::string user_group;
        AuthResult result;
        RECORD_FIELDS(success, id, valid, user_group, result)
    };

    check_auth();
    static void ResponeHandler(const Response& response);

    static constexpr char cmd[] = "check_auth";
    reqParam params;
};

struct check_game_options {
    struct reqParam {
        RECORD_FIELDS()
    };
    struct responseResult {
        std::vector<OptionInfo_List> optionList;
        RECORD_FIELDS(optionList)
    };
    struct Response : ResponseBase {
        responseResult result;
        RECORD_FIELDS(success, id, result)
    };

    static void ResponeHandler(const Response& response);

    static constexpr char cmd[] = "check_game_options";
    reqParam params;
};

struct game_level_rank {
    struct reqParam {
        std::string vs_uid;
        int gid = 0;
        std::string access_token;
        RECORD_FIELDS(vs_uid, gid, access_token)
    };
    struct RankingResult {
        std::vector<GameRank_Json> ranking;
        RECORD_FIELDS(ranking)
    };
    struct Response : ResponseBase {
        RankingResult result;
        int gid = 0;
        RECORD_FIELDS(success, id, result, gid)
    };

    explicit game_level_rank(int level) : params{.gid = level} {}
    static void ResponeHandler(const Response& response);

    static constexpr char cmd[] = "game_level_rank";
    reqParam params;
};

// The first three as one batch.
struct check_version_auth_option {
    struct Response {
        check_version::Response versionResponse;
        check_auth::Response authResponse;
        check_game_options::Response optionResponse;
    };

    static void ResponeHandler(const Response& response);
};

// For the four single commands.
template <class Command>
std::string ToJson(const Command& command);
// A single command's reply is an array, of which the first item is handed out if it reports success.
template <class Response>
NETWORK_ERROR_CODE FromJson(std::string_view reply, Response& response);

std::string ToJson(const check_version_auth_option& batch);
// An authentication or an option request that failed is asked for again every few seconds, in the background.
NETWORK_ERROR_CODE FromJson(std::string_view reply, check_version_auth_option::Response& response);

// A request that is ready to go. Without a network, a subscriber hears NETWORK_NOT_REACHABLE and then an error; with
// one it hears nothing, since the form is never posted.
struct PreparedRequest {
    using OnCode = std::function<void(NETWORK_ERROR_CODE)>;
    using OnError = std::function<void(std::string_view message)>;

    void Subscribe(const OnCode& onCode, const OnError& onError = {}) const;

    std::vector<HttpField> form;
};

PreparedRequest send_check_version();
PreparedRequest send_check_auth();
PreparedRequest send_check_game_options();
PreparedRequest send_game_level_rank(int level);
PreparedRequest send_check_version_auth_option();

}  // namespace frelbix::Typed
