/*
 * Decides which language the game shows and keeps the key-to-text tables that lookups search. At
 * creation a valid choice from the settings is stored first, then the stored code is used, or else
 * the device's language, or else English, and both tables are filled from the embedded packs. A
 * later reload sets the code and then goes through setupLocale to ParsingLocaleJson, which
 * rebuilds the chosen language's table alone and emits the change signal. The code has to be set
 * before the pack is read, since it picks both the pack and the font.
 */
#include "services/locale_manager.h"

#include <algorithm>

#include "core/game_constant.h"
#include "core/text_parse.h"
#include "engine/draw/text.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "services/language_pack.h"
#include "services/saved.h"

namespace frelbix {
namespace {

using enum LOCALE_CODE;

struct Language {
    LOCALE_CODE code;
    std::string_view name;
    Font font = Font::Latin;
};

// LanguageOf falls back to the first row, so UNKNOWN must stay there. A code without a row would
// get that row's name and the Latin font.
constexpr Language kLanguages[] = {
    {UNKNOWN, "UNKNOWN"},
    {en, "en"},
    {de, "de"},
    {it, "it"},
    {fr, "fr"},
    {pt, "pt"},
    {ru, "ru", Font::Cyrillic},
    {es, "es"},
    {ja, "ja", Font::Japanese},
    {ko, "ko", Font::Korean},
    {zh, "zh", Font::Chinese},
};

const Language& LanguageOf(LOCALE_CODE code) {
    const auto found = std::ranges::find(kLanguages, code, &Language::code);
    return found == std::end(kLanguages) ? kLanguages[0] : *found;
}

// The player's own choice, "language" in the settings, is stored, and counts from then on like the first run's.
void StoreChosenLanguage() {
    const std::string chosen = ThePlatform().settings.Text("language");
    if (chosen.empty()) return;
    const std::optional<LOCALE_CODE> code = LocaleManager::CodeNamed(chosen);
    // "UNKNOWN" is itself a name in the table, so finding a code is not enough to accept the
    // setting.
    if (!code || *code == UNKNOWN) {
        Log::Warning("[LOCALE] There is no language \"{}\"; keeping the one chosen before", chosen);
        return;
    }
    Saved().SetString(GameConstant::LOCALE_CODE, chosen);
}

LOCALE_CODE SavedOrDeviceLanguage() {
    const LOCALE_CODE saved = LocaleManager::LoadLocaleCode();
    return saved == UNKNOWN ? LocaleManager::GetSystemLanguageCode() : saved;
}

std::string EmbeddedPack(LOCALE_CODE code) {
    // UNKNOWN reads the English pack, so no file is looked up under the name "UNKNOWN".
    const std::string_view name = LocaleManager::NameOf(code == UNKNOWN ? en : code);
    return ThePlatform().resources->Read(fmt::format("locale/{}.json", name)).value_or("");
}

// Adds to the table without clearing it, and emplace keeps the first of two rows with the same
// key. A pack that does not parse leaves the table as it was.
void LoadEmbededLocale(auto& table, LOCALE_CODE code) {
    if (const auto rows = ParseLanguagePack(EmbeddedPack(code))) {
        for (const LanguageRow& row : *rows) table.emplace(row.key, row.text);
    }
}

}  // namespace

// With the arguments "a" and "b", "{1} of {0}" becomes "b of a", while "{2}" is copied as it
// stands. An argument goes straight to the result and is not scanned again, so a "{0}" inside it
// survives.
std::string FillPlaceholders(std::string_view text, const std::vector<std::string>& arguments) {
    std::string filled;
    while (!text.empty()) {
        const std::size_t close = text.starts_with('{') ? text.find('}') : text.npos;
        // For "{12}" the closing brace is at 3, so the two characters from position 1 are parsed.
        // Whatever is no number becomes -1, which the range check turns down.
        const int index = close == text.npos ? -1 : TryParseInt(text.substr(1, close - 1)).value_or(-1);
        const bool isPlaceholder = index >= 0 && index < std::ssize(arguments);
        filled += isPlaceholder ? arguments[index] : text.substr(0, 1);
        // Dropping at least one character each time is what ends the loop.
        text.remove_prefix(isPlaceholder ? close + 1 : 1);
    }
    return filled;
}

std::string_view LocaleManager::NameOf(LOCALE_CODE code) {
    return LanguageOf(code).name;
}

std::optional<LOCALE_CODE> LocaleManager::CodeNamed(std::string_view name) {
    const auto found = std::ranges::find(kLanguages, name, &Language::name);
    return found == std::end(kLanguages) ? std::nullopt : std::optional(found->code);
}

LOCALE_CODE LocaleManager::GetSystemLanguageCode() {
    // The match is exact: a device that reports "pt-BR" finds no row and gets English.
    const LOCALE_CODE code = CodeNamed(ThePlatform().device->Facts().language).value_or(UNKNOWN);
    return code == UNKNOWN ? en : code;
}

LOCALE_CODE LocaleManager::LoadLocaleCode() {
    // A name that is not in the table reads as UNKNOWN, which SavedOrDeviceLanguage takes to mean
    // that nothing was saved.
    return CodeNamed(Saved().GetString(GameConstant::LOCALE_CODE)).value_or(UNKNOWN);
}

void LocaleManager::SetLocaleCode(LOCALE_CODE code) {
    localeCode = code;
    Saved().SetString(GameConstant::LOCALE_CODE, NameOf(code));
}

// The code, and with it the font, is chosen here already: without a server no login reply ever comes to do it.
void LocaleManager::OnCreate() {
    StoreChosenLanguage();
    // Set directly and not through SetLocaleCode, so a language taken from the device is not saved
    // yet; BeginReload does that.
    localeCode = SavedOrDeviceLanguage();
    LoadEmbededLocale(dicEmbededLocale, en);
    LoadEmbededLocale(dicLocale, localeCode);
}

std::string LocaleManager::GetStringLocalPush(std::string_view key) const {
    for (const Table* table : {&dicLocale, &dicEmbededLocale}) {
        const auto found = table->find(key);
        // An empty text counts as missing, so an untranslated row still falls through to English.
        if (found != table->end() && !found->second.empty()) return found->second;
    }
    return "";
}

std::string LocaleManager::GetStr(std::string_view key) const {
    std::string text = GetStringLocalPush(key);
    return text.empty() ? std::string(key) : WithLineBreaks(std::move(text));
}

std::string LocaleManager::GetStr(std::string_view key, const std::vector<std::string>& arguments) const {
    // The arguments go in after the line breaks are made, so their own text is not converted.
    return FillPlaceholders(GetStr(key), arguments);
}

void LocaleManager::SetString(Ref<Text> field, std::string_view key) const {
    UpdateFont(field);
    field->text = GetStr(key);
}

void LocaleManager::UpdateFont(Ref<Text> field) const {
    if (field) field->font = CurrentFont();
}

Font LocaleManager::CurrentFont() const {
    return LanguageOf(localeCode).font;
}

bool LocaleManager::BeginReload() {
    // The flag stays set until ParsingLocaleJson clears it; a reload asked for in between is
    // dropped, not queued.
    if (inProgress) return false;
    inProgress = true;
    loaded = false;
    SetLocaleCode(SavedOrDeviceLanguage());
    return true;
}

void LocaleManager::Initialize(const nlohmann::ordered_json& versions) {
    if (!BeginReload()) return;
    ParsingServerVersion(versions);
    setupLocale();
}

void LocaleManager::Initialize_v2(const LocaleVersions&) {
    if (BeginReload()) setupLocale();
}

// Nothing can ask the server for a pack's version by itself, so with or without `checkServer` the embedded pack is it.
void LocaleManager::ChangeLocale(LOCALE_CODE code, bool /*checkServer*/) {
    // Must come first, because setupLocale reads localeCode to find the pack.
    SetLocaleCode(code);
    setupLocale();
}

void LocaleManager::setupLocale() {
    ParsingLocaleJson(EmbeddedPack(localeCode));
}

// If the embedded pack does not parse either, the table ends up empty and the reload still
// finishes: the flags change, the listeners are called, and lookups are answered from the English
// table.
void LocaleManager::ParsingLocaleJson(std::string_view text) {
    auto rows = ParseLanguagePack(text);
    if (!rows) rows = ParseLanguagePack(EmbeddedPack(localeCode));
    if (!rows) Log::Error("[FRX_LOCALE] !! SERIOUS FAIL!! Embeded localed currupted!!! ");

    dicLocale.clear();
    for (const LanguageRow& row : rows.value_or(std::vector<LanguageRow>())) {
        // The first row with a key wins; a later one is only logged.
        if (dicLocale.emplace(row.key, row.text).second) continue;
        Log::Error(R"([FRX_LOCALE] Duplicated key found - id:{} key:"{}" value:"{}")", row.id, row.key, row.text);
    }
    inProgress = false;
    loaded = true;
    // Comes last because listeners look up their texts at once, and need the new table and the
    // finished flags.
    changes.Emit();
}

}  // namespace frelbix
