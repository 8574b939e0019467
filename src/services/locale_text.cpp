/*
 * Each component fills its fields once when it is created and again on each change signal from the
 * locale manager. The callback captures the component itself, so the subscription is held as its
 * member.
 */
#include "services/locale_text.h"

#include "engine/draw/text.h"
#include "engine/node.h"
#include "platform/log.h"
#include "services/locale_manager.h"

namespace frelbix {

void LocaleFollower::OnCreate() {
    Fill();
    changes = LocaleManager::Instance()->SubscribeLocaleChange([this] { Fill(); });
}

void Locale::Fill() {
    for (const auto& [key, text] : listText) {
        // SetString writes through the field, so a missing one is sorted out here and the
        // remaining pairs are still filled.
        if (!text) {
            Log::Error("[LOCALE] Key {}  hasn't text UI {}", key, node->name);
        } else if (key.empty()) {
            Log::Error("[LOCALE] Text {}'s key is empty", text->node->name);
        } else {
            LocaleManager::Instance()->SetString(text, key);
        }
    }
}

void LocaleSingle::Fill() {
    // Runs before the checks because UpdateFont ignores a missing field.
    if (FontChange) LocaleManager::Instance()->UpdateFont(uiText);
    if (localeKey.empty()) {
        Log::Error("[LOCALE] Text {}'s key is empty", node->name);
    } else if (!uiText) {
        Log::Error("[LOCALE] Key {}  hasn't text UI", localeKey);
    } else {
        uiText->text = LocaleManager::Instance()->GetStr(localeKey);
    }
}

void LocaleLineSpacing::Fill() {
    if (!uiText) return Log::Error("[LocaleLineSpacing] UI.Text componemt is missing at {}", node->name);
    using enum LOCALE_CODE;
    const LOCALE_CODE code = LocaleManager::Instance()->LocaleCode();
    // Chinese takes enSpacing, like the Latin languages.
    uiText->lineSpacing = code == ko || code == ja || code == ru ? koSpacing : enSpacing;
}

}  // namespace frelbix
