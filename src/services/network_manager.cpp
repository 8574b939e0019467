/*
 * Sends the login pair and the game's reports as command envelopes through ServerProxy, and turns
 * the login's reply into the stored user id, the locale and the status flags. SendVersionCheck
 * leads to CheckVersionIsValid, which either marks the login as done or goes through LogInAgain
 * back to SendVersionCheck, with loginResends bounding that loop. The user id is read from local
 * data whenever a command is built, so an id that a login brings is used by the commands after it.
 */
#include "services/network_manager.h"

#include "core/game_global_data.h"
#include "engine/timer.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "services/local_data_manager.h"
#include "services/locale_manager.h"
#include "services/log_mask.h"
#include "services/records/record_json.h"
#include "services/server_proxy.h"
#include "services/user_id.h"

namespace frelbix {
namespace {

using namespace GameConstant;

constexpr char kDeviceText[] = "android";
constexpr int kProtocolVersion = 100;

constexpr ServerProxy::Limits kLoginLimits{NETWORK_CHECK_INITIAL_VERSION_CHECK_RETRY_COUNT,
                                           NETWORK_CHECK_AUTH_CONNECTION_TIMEOUT, NETWORK_CHECK_AUTH_TIMEOUT};
constexpr ServerProxy::Limits kGameStartLimits{0, NETWORK_GAME_START_CONNECTION_TIMEOUT, NETWORK_GAME_START_TIMEOUT};

// The pause before each new login after a refused or unreadable one. The first only sheds a stale user id, and need
// not wait.
constexpr float kLoginPauses[] = {0, 1, 2, 4, 8};

std::string StoredUserId() {
    return LocalDataManager::Instance()->GetVSUID();
}

// Every command starts with who sends it.
Json Params(const Json& own, std::string_view idKey = "vs_uid", const std::string& id = StoredUserId()) {
    Json params = {{idKey, id}, {"device", kDeviceText}, {"version", kProtocolVersion}};
    // Merged last, so a command's own value replaces a common one with the same key.
    params.update(own);
    return params;
}

void LogReply(std::string_view label, const HttpResponse& reply, const Json& parsed) {
    // The reply may repeat the ids that were sent, outside its id keys too, so both are named for
    // masking.
    Log::Info("{} : {}", label,
              MaskedReply(reply.body, parsed, {StoredUserId(), NetworkManager::Instance()->AdvertisingID}));
}

void LogReply(std::string_view label, const HttpResponse& reply) {
    LogReply(label, reply, ServerProxy::Document(reply));
}

// The reply is only logged, and a failure changes no state. The label is captured by value because
// the callback can run after this call has returned.
void Report(const std::string& url, std::string_view command, const Json& params, std::string label) {
    ServerProxy().SendMessage({
        .uri = url,
        .text = PrintJson(CommandEnvelope(command, Params(params))),
        .OnSuccess = [label](const HttpResponse& reply, auto&&...) { LogReply(label, reply); },
        .OnFail = [](int) { Log::Info("error"); },
    });
}

// The item of a batch's reply that answers the command at that position, or null.
const Json* AnswerTo(int position, const Json& reply) {
    if (position >= std::ssize(reply)) return nullptr;
    const Json& item = *std::next(reply.begin(), position);
    // The item's id must equal its position as well: an item at position 1 with the id 0 answers
    // nothing.
    return item.contains("result") && Member(item, "id") == position ? &item : nullptr;
}

bool IsRefusal(const Json* answer) {
    // Only an explicit false refuses. A command without an answer is not refused.
    return answer && Member(*answer, "success") == false;
}

// False for an id that cannot be stored as it was given; a result without one is read all the same.
bool ParseCheck(const Json& result) {
    // Without a new id the stored one stays in use.
    if (!result.contains("vs_uid")) return true;
    const std::optional<std::string> id = UserIdIn(Member(result, "vs_uid"));
    if (!id) return false;
    GameGlobalData.SetVSUID(*id);
    // Commands take their id from here, so it has to change together with the copy in the global
    // data.
    LocalDataManager::Instance()->SetVSUID(*id);
    return true;
}

}  // namespace

void NetworkManager::OnCreate() {
    const Settings& settings = ThePlatform().settings;
    serverURL = settings.Text("server.url");
    // The ordinary address is the fallback for a missing development one, and the local server's
    // stands in if the result is still empty. isDevVersion is read only here, so setting it later
    // has no effect.
    if (isDevVersion) serverURL = settings.Text("server.dev_url", serverURL);
    if (serverURL.empty()) serverURL = kLocalGameServerUrl;
}

void NetworkManager::OnFirstFrame() {
    ThePlatform().device->RequestAdvertisingId([](const AdvertisingId& answer) {
        Log::Info("advertisingId {} {} {}", MaskedId(answer.id), answer.trackingEnabled ? "True" : "False",
                  answer.error);
        Instance()->AdvertisingID = answer.id;
    });
    // Does not wait for the advertising id, so the first login may go out with an empty one.
    SendVersionCheck();
}

void NetworkManager::SendVersionCheck() {
    const std::string_view locale = LocaleManager::NameOf(LocaleManager::GetSystemLanguageCode());
    const Json authKeys = {{"locale", locale}, {"ad_id", AdvertisingID}};
    // Without a real stored id the authentication names the device instead, under "device_id" and
    // with no "vs_uid" at all.
    const Json auth = IsRealId(StoredUserId()) ? Params(authKeys)
                                               : Params(authKeys, "device_id", ThePlatform().device->Facts().uniqueId);
    // The last arguments, 0 and 1, are the positions in the batch by which CheckVersionIsValid
    // finds each answer.
    const Json batch = Json::array({
        CommandEnvelope("check_version", Params({{"locale", locale}}), 0),
        CommandEnvelope("check_auth", auth, 1),
    });
    const auto read = [](const HttpResponse& reply, auto&&...) {
        const Json& items = ServerProxy::Document(reply);
        // Logged before it is handled, because handling may replace the stored user id, and the
        // log masks the id that is stored when it runs.
        LogReply("dd", reply, items);
        Instance()->CheckVersionIsValid(items);
    };
    ServerProxy().SendMessage({
        .uri = serverURL,
        .text = PrintJson(batch),
        .limits = kLoginLimits,
        .OnSuccess = read,
        .OnFail = [](int) { Instance()->InitialVersionCheckSuccessed = false; },
    });
}

void NetworkManager::CheckVersionIsValid(const Json& items) {
    const auto notUnderstood = [this] {
        Log::Info("errer");
        LogInAgain();
    };
    if (!items.is_structured()) return notUnderstood();
    const Json* version = AnswerTo(0, items);
    const Json* auth = AnswerTo(1, items);
    // Judged apart from the authentication: an accepted version check reloads the locale even if
    // the login is then refused.
    if (version && !IsRefusal(version)) LocaleManager::Instance()->Initialize(Member(*version, "lang"));
    if (IsRefusal(version) || IsRefusal(auth)) {
        // With the id gone, the next login identifies itself by the device.
        LocalDataManager::Instance()->SetVSUID(EMPTY_VS_UID);
        return LogInAgain();
    }
    if (auth && !ParseCheck(Member(*auth, "result"))) return notUnderstood();
    InitialVersionCheckSuccessed = true;
    checkAuthFinished = true;
    // A later run of refusals gets the full set of pauses again.
    loginResends = 0;
}

void NetworkManager::LogInAgain() {
    // The five pauses allow six logins in a row, the last one after 15 seconds of waiting in all
    // (0 + 1 + 2 + 4 + 8). After that the count stays at its end until a login succeeds.
    if (loginResends == std::ssize(kLoginPauses)) {
        return Log::Warning("[Network] The server does not accept the login; the game goes on without it.");
    }
    const float pause = kLoginPauses[loginResends++];
    if (pause == 0) return SendVersionCheck();
    Timer::AfterRealTime(pause, [] { Instance()->SendVersionCheck(); });
}

void NetworkManager::SendGameStart(int gid) {
    const auto note = [](const HttpResponse& reply, auto&&...) {
        LogReply("Game start", reply);
        // Set by the arrival of a reply, whatever it says; without one the flag stays as it was.
        Instance()->downloadGameInitCompleted = true;
    };
    ServerProxy().SendMessage({
        .uri = serverURL,
        .text = PrintJson(CommandEnvelope("game_start", Params({{"gid", gid}}))),
        .limits = kGameStartLimits,
        .OnSuccess = note,
        .appEvtName = "8888_GAME_START",
    });
}

void NetworkManager::GameResult(bool isSuccess, int score, int level) {
    // The level goes out as "gid", the same key that SendGameStart uses.
    const Json params = {{"score", score}, {"gid", level}, {"result", isSuccess ? "success" : "fail"}};
    Report(serverURL, "game_end", params, "Game End");
}

void NetworkManager::BuyCoin(int packIndex) {
    // The index counts from 0 and "cid" from 1, so the first pack is sent as 1.
    Report(serverURL, "buy_coin", {{"purchase_type", "coin"}, {"cid", packIndex + 1}}, "buy_coin");
}

void NetworkManager::BuyPackage() {
    Report(serverURL, "buy_package", {{"purchase_type", "package"}, {"pid", 1}}, "buy_package");
}

}  // namespace frelbix
