// The versions that the game server announces for the language packs, and the download of a pack from a file server.
#include <cerrno>
#include <fstream>

#include "core/game_constant.h"
#include "core/text_parse.h"
#include "core/version.h"
#include "engine/game_time.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "services/language_pack.h"
#include "services/locale_manager.h"
#include "services/records/locale_versions.h"
#include "services/records/record_json.h"
#include "services/saved.h"

namespace frelbix {
namespace {

namespace fs = std::filesystem;

// The server's reply may hold any number of versions. Past these, the odd ones are only counted: a line for each
// would hold a long reply's frame up.
constexpr int kMostSkippedVersionsNamed = 8;

std::string ForLanguage(std::string_view pattern, LOCALE_CODE code) {
    return FillPlaceholders(pattern, {std::string(LocaleManager::NameOf(code))});
}

std::string PackHost() {
    return ThePlatform().settings.Text("locale.host");
}

// Empty until the answer comes. It is shared because the answer may come after the download has stopped waiting.
std::shared_ptr<std::optional<HttpResponse>> RequestPack(LOCALE_CODE code) {
    const char* path = Version_FRX::Instance()->isDevVersion ? GameConstant::LOCALE_LANGUAGE_PACK_PATH_DEV_FORAMT
                                                             : GameConstant::LOCALE_LANGUAGE_PACK_PATH_REAL_FORAMT;
    const auto answer = std::make_shared<std::optional<HttpResponse>>();
    ThePlatform().http->Send({.url = PackHost() + ForLanguage(path, code)},
                             [answer](const HttpResponse& response) { *answer = response; });
    return answer;
}

// Empty when the response holds a pack.
std::string FaultOf(const HttpResponse& response) {
    if (response.state != HttpResponse::State::Finished) return response.error.empty() ? "no answer" : response.error;
    if (!response.IsSuccess()) return fmt::format("status {}", response.status);
    const auto rows = ParseLanguagePack(response.body);
    return rows && !rows->empty() ? "" : "not a language pack";
}

}  // namespace

void LocaleManager::ParsingServerVersion(const Json& versions) {
    if (!versions.is_object()) return;
    dicServerVersion.clear();
    int skipped = 0;
    const auto isNamed = [&skipped] { return ++skipped <= kMostSkippedVersionsNamed; };
    for (const auto& [name, value] : versions.items()) {
        const std::vector<std::string_view> words = Split(name, '_');
        const std::optional<LOCALE_CODE> code = words.size() < 2 ? std::nullopt : CodeNamed(words[1]);
        const std::optional<int> version = TryParseInt(value.is_string() ? value.get<std::string>() : PrintJson(value));
        if (code == LOCALE_CODE::UNKNOWN) continue;
        if (!code) {
            if (isNamed()) Log::Warning("[FRX_LOCALE] Error occured when {} to enum : it names no language", name);
        } else if (!version) {
            if (isNamed()) Log::Warning("[FRX_LOCALE] The version {} is not a number", name);
        } else {
            dicServerVersion[*code] = *version;
        }
    }
    if (skipped > kMostSkippedVersionsNamed) {
        Log::Warning("[FRX_LOCALE] {} more versions were skipped", skipped - kMostSkippedVersionsNamed);
    }
}

void LocaleManager::ParsingServerVersion(const LocaleVersions& versions) {
    Json members = versions;
    members.erase("lang_nl_ver");  // there is no Dutch pack
    ParsingServerVersion(members);
}

int LocaleManager::GetServerLanguageVersion(LOCALE_CODE code) const {
    const auto found = dicServerVersion.find(code);
    return found == dicServerVersion.end() ? GameConstant::LOCALE_NOT_EXIST : found->second;
}

// Only the login reply carries the versions, so there is nothing to wait for: the embedded pack stays in use.
void LocaleManager::GetAllLangVersionFromServer() {
    setupLocale();
}

void LocaleManager::DownloadLocaleFromServer(LOCALE_CODE code) {
    if (PackHost().empty()) {
        setupLocale();
    } else {
        StartRoutine(download(code));
    }
}

Routine LocaleManager::download(LOCALE_CODE code) {
    for (int retries = 0; retries <= GameConstant::LOCALE_DOWNLOAD_RETRY_COUNT; ++retries) {
        const auto answer = RequestPack(code);
        const double deadline = Time::RealNow() + GameConstant::LOCALE_DOWNLOAD_TIMEOUT;
        while (!*answer && Time::RealNow() < deadline) co_await NextFrame();

        if (!*answer) {
            Log::Error("[FRX_LOCALE] Locale download timeout");
        } else if (const std::string fault = FaultOf(**answer); !fault.empty()) {
            Log::Error("[FRX_LOCALE] Locale download failed - {}", fault);
        } else {
            OnDownloadSuccess(code, (*answer)->body);
            co_return;
        }
    }
    setupLocale();
}

void LocaleManager::OnDownloadSuccess(LOCALE_CODE code, const std::string& text) {
    const bool written = WriteLocaleFileToDevice(code, text);
    if (code != localeCode) return;
    if (written) {
        ParsingLocaleJson(text);
    } else {
        setupLocale();
    }
}

fs::path LocaleManager::GetDeviceLangFilePath(LOCALE_CODE code) {
    return ThePlatform().dataFolder / ForLanguage("{0}.txt", code);
}

bool LocaleManager::WriteLocaleFileToDevice(LOCALE_CODE code, std::string_view text) {
    // Written beside the old copy and then moved over it, so that a full disk leaves that one whole.
    const fs::path path = GetDeviceLangFilePath(code);
    const fs::path draft = path.string() + ".new";
    std::ofstream file(draft, std::ios::binary);
    file << text;
    file.close();
    std::error_code error(file ? 0 : errno, std::generic_category());
    if (file) fs::rename(draft, path, error);
    if (!file || error) {
        Log::Error("[FRX_LOCALE] Write locale failed - {}", error.message());
        fs::remove(draft, error);
        return false;
    }
    // The file server does not say which version it sent.
    SaveDeviceLocaleVersion(code, GameConstant::LOCALE_NOT_EXIST);
    return true;
}

std::optional<std::string> LocaleManager::ReadLangFileFromDevice(const fs::path& path) {
    std::optional<std::string> text = Resources(path.parent_path()).Read(path.filename().string());
    if (!text) Log::Error("[FRX_LOCALE] Read locale failed - {} cannot be opened", path.string());
    return text;
}

void LocaleManager::SaveDeviceLocaleVersion(LOCALE_CODE code, int version) {
    Saved().SetInt(ForLanguage(GameConstant::LOCALE_VERSION_FORMAT, code), version);
}

}  // namespace frelbix
