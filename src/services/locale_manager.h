// Every text that a player reads. Two tables are kept, the chosen language and English, and a key that the first
// lacks is taken from the second. The packs are "locale/<code>.json" (see language_pack.h).
#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/singleton.h"
#include "engine/event_signal.h"

namespace frelbix {

class Text;
enum class Font;
struct LocaleVersions;

// Puts the arguments in place of {0}, {1} and so on. Other braces stay as they are.
std::string FillPlaceholders(std::string_view text, const std::vector<std::string>& arguments);

class LocaleManager : public Singleton<LocaleManager> {
public:
    enum class LOCALE_CODE { UNKNOWN = -1, en, de, it, fr, pt, ru, es, ja, ko, zh };

    // A code is saved and sent by its name.
    static std::string_view NameOf(LOCALE_CODE code);
    static std::optional<LOCALE_CODE> CodeNamed(std::string_view name);
    static LOCALE_CODE GetSystemLanguageCode();

    // The key itself when neither table has a text for it.
    std::string GetStr(std::string_view key) const;
    std::string GetStr(std::string_view key, const std::vector<std::string>& arguments) const;
    // Empty when neither table has a text for it.
    std::string GetStringLocalPush(std::string_view key) const;

    // Gives the field the key's text and the language's font.
    void SetString(Ref<Text> field, std::string_view key) const;
    void UpdateFont(Ref<Text> field) const;
    Font CurrentFont() const;

    LOCALE_CODE LocaleCode() const { return localeCode; }
    // Also saves the choice.
    void SetLocaleCode(LOCALE_CODE code);
    static LOCALE_CODE LoadLocaleCode();

    // Reloads the saved language, or else the device's, which it saves. `versions` is the login reply's "lang".
    void Initialize(const nlohmann::ordered_json& versions);
    void Initialize_v2(const LocaleVersions& versions);
    void ChangeLocale(LOCALE_CODE code, bool checkServer);
    // Makes the text the chosen language's table; the embedded pack stands in for a text that is no pack.
    void ParsingLocaleJson(std::string_view text);
    bool InProgress() const { return inProgress; }
    bool Loaded() const { return loaded; }

    // Called after every reload, until the subscription is dropped.
    Subscription SubscribeLocaleChange(Callback changed) { return changes.Subscribe(std::move(changed)); }

    // Newer packs on a file server (locale_download.cpp). Only the versions are read; no screen starts a download.
    void ParsingServerVersion(const nlohmann::ordered_json& versions);
    void ParsingServerVersion(const LocaleVersions& versions);
    int GetServerLanguageVersion(LOCALE_CODE code) const;
    void GetAllLangVersionFromServer();
    void DownloadLocaleFromServer(LOCALE_CODE code);
    static std::filesystem::path GetDeviceLangFilePath(LOCALE_CODE code);
    static bool WriteLocaleFileToDevice(LOCALE_CODE code, std::string_view text);
    static std::optional<std::string> ReadLangFileFromDevice(const std::filesystem::path& path);
    static void SaveDeviceLocaleVersion(LOCALE_CODE code, int version);

private:
    using Table = std::map<std::string, std::string, std::less<>>;

    void OnCreate() override;
    bool BeginReload();
    void setupLocale();
    Routine download(LOCALE_CODE code);
    void OnDownloadSuccess(LOCALE_CODE code, const std::string& text);

    Table dicLocale;
    Table dicEmbededLocale;  // English
    std::map<LOCALE_CODE, int> dicServerVersion;
    LOCALE_CODE localeCode = LOCALE_CODE::en;
    bool inProgress = false;
    bool loaded = false;
    Signal<> changes;
};

using LOCALE_CODE = LocaleManager::LOCALE_CODE;

}  // namespace frelbix
