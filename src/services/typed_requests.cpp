/*
 * Builds the typed commands, prints them as envelopes, reads replies and applies them to the
 * game's shared state. A send_ function makes a command, which gathers its parameters in its
 * constructor, and Send keeps the printed form. In the other direction FromJson fills a Response,
 * and the caller passes that to the matching ResponeHandler, which writes to NetworkManager,
 * LocaleManager or GameGlobalData. Reading a batch also schedules background requests for parts
 * that failed.
 */
#include "services/typed_requests.h"

#include "core/game_global_data.h"
#include "core/version.h"
#include "engine/timer.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "services/locale_manager.h"
#include "services/network_manager.h"
#include "services/records/record_json.h"
#include "services/server_proxy.h"
#include "services/user_id.h"

namespace frelbix::Typed {

using enum NETWORK_ERROR_CODE;

namespace {

std::string DeviceLanguage() {
    return std::string(LocaleManager::NameOf(LocaleManager::GetSystemLanguageCode()));
}

template <class Command>
Json EnvelopeOf(const Command& command, int id = 0) {
    Json params;
    to_json(params, command.params);
    return CommandEnvelope(Command::cmd, std::move(params), id);
}

PreparedRequest Send(const auto& command) {
    // Overload resolution picks the ToJson for the batch over the template, which could not print
    // it: the batch has neither cmd nor params. The address is empty because only the form is
    // kept.
    return {CommandRequest("", ToJson(command)).form};
}

// Waits first, then calls `send` afresh each round, so the parameters are gathered again. Any code
// other than SUCCESS starts another wait. Subscribe gives no code when the network is reachable,
// and the chain ends there.
void RunInBackGround(PreparedRequest (*send)()) {
    Timer::AfterRealTime(static_cast<float>(GameGlobalData.NET_RETRY_INTERVAL), [send] {
        send().Subscribe([send](NETWORK_ERROR_CODE code) {
            if (code != SUCCESS) RunInBackGround(send);
        });
    });
}

}  // namespace

check_version::check_version()
    : params{Version_FRX::Instance()->Device_Text, std::to_string(Version_FRX::Instance()->versionAndroid),
             DeviceLanguage()} {}

// vs_uid and access_token are not named here and stay empty.
check_auth::check_auth()
    : params{.device_id = ThePlatform().device->Facts().uniqueId,
             .locale = DeviceLanguage(),
             .ad_id = NetworkManager::Instance()->AdvertisingID} {}

void check_version::ResponeHandler(const Response& response) {
    if (!response.success) return;
    const VersionResult& result = response.result;
    NetworkManager::Instance()->forceUpdate = {result.version, result.force_update, result.title, result.message,
                                               result.link};
    LocaleManager::Instance()->Initialize_v2(response.lang);
    // Set last, when the update notice and the language versions have already been handed over.
    NetworkManager::Instance()->InitialVersionCheckSuccessed = true;
}

void check_auth::ResponeHandler(const Response& response) {
    if (!response.success || !IsUsableUserId(response.result.vs_uid)) return;
    GameGlobalData.SetVSUID(response.result.vs_uid);
    // Set before the signal, so a listener that looks at the flag finds it true. An id over the
    // length limit leaves the old id and the flag as they were and emits nothing.
    NetworkManager::Instance()->checkAuthFinished = true;
    NetworkManager::Instance()->authFinishNotification.Emit();
}

void check_game_options::ResponeHandler(const Response& response) {
    if (!response.success) return;
    auto& options = NetworkManager::Instance()->OptionList;
    // Options missing from the new reply disappear instead of lingering. If an id comes twice, the
    // later row wins. A failed response returns before this and keeps the old options.
    options.clear();
    for (const OptionInfo_List& row : response.result.optionList) options[row.option_id] = row.option_value;
}

void game_level_rank::ResponeHandler(const Response& response) {
    if (response.success) GameGlobalData.onRankingUpdated.Emit(response.gid);
}

// Each part checks its own success, so one that failed does not hold back the others. The
// authentication signal goes out before this batch's options are stored.
void check_version_auth_option::ResponeHandler(const Response& response) {
    check_version::ResponeHandler(response.versionResponse);
    check_auth::ResponeHandler(response.authResponse);
    check_game_options::ResponeHandler(response.optionResponse);
}

template <class Command>
std::string ToJson(const Command& command) {
    return PrintJson(EnvelopeOf(command));
}

template <class Response>
NETWORK_ERROR_CODE FromJson(std::string_view reply, Response& response) {
    // Only the first item answers, however many follow it.
    const Json items = ParseJson(reply);
    if (!items.is_array() || items.empty()) return EMPTY_RESPONSE;
    // Read into a local first: on any failure the caller's response keeps what it held.
    const auto first = ReadRecord<Response>(items.front());
    if (!first.success) return RESULT_FAILED;
    response = first;
    return SUCCESS;
}

// The templates are defined in this file only, so a new single command needs its own pair of lines
// here or its callers will not link.
template std::string ToJson(const check_version&);
template std::string ToJson(const check_auth&);
template std::string ToJson(const check_game_options&);
template std::string ToJson(const game_level_rank&);
template NETWORK_ERROR_CODE FromJson(std::string_view, check_version::Response&);
template NETWORK_ERROR_CODE FromJson(std::string_view, check_auth::Response&);
template NETWORK_ERROR_CODE FromJson(std::string_view, check_game_options::Response&);
template NETWORK_ERROR_CODE FromJson(std::string_view, game_level_rank::Response&);

std::string ToJson(const check_version_auth_option&) {
    // The order is a contract with FromJson below, which takes the replies by position: 0 version,
    // 1 authentication, 2 options.
    return PrintJson(Json::array(
        {EnvelopeOf(check_version(), 0), EnvelopeOf(check_auth(), 1), EnvelopeOf(check_game_options(), 2)}));
}

NETWORK_ERROR_CODE FromJson(std::string_view reply, check_version_auth_option::Response& response) {
    // Cleared up front, so unlike the single-command version a failure leaves an empty response,
    // not the earlier one.
    response = {};
    const Json items = ParseJson(reply);
    if (!items.is_array() || items.size() != 3) return JSON_PARSING_FAILED;
    ReadField(items[0], response.versionResponse);
    ReadField(items[1], response.authResponse);
    ReadField(items[2], response.optionResponse);
    if (!response.authResponse.success) RunInBackGround(send_check_auth);
    if (!response.optionResponse.success) RunInBackGround(send_check_game_options);
    // SUCCESS means that three items came, not that each succeeded. A failed version check is not
    // asked for again, so the caller has to look at versionResponse.success.
    return SUCCESS;
}

void PreparedRequest::Subscribe(const OnCode& onCode, const OnError& onError) const {
    if (ThePlatform().device->IsNetworkReachable()) return;
    // Called without a check, so onCode must not be empty; onError may be.
    onCode(NETWORK_NOT_REACHABLE);
    if (onError) onError("NetworkReachability.NotReachable");
}

PreparedRequest send_check_version() {
    return Send(check_version());
}

PreparedRequest send_check_auth() {
    return Send(check_auth());
}

PreparedRequest send_check_game_options() {
    return Send(check_game_options());
}

PreparedRequest send_game_level_rank(int level) {
    return Send(game_level_rank(level));
}

PreparedRequest send_check_version_auth_option() {
    return Send(check_version_auth_option());
}

}  // namespace frelbix::Typed
