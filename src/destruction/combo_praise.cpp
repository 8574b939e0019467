/*
 * Praises a run of clearings with a sound and a word that slides through the screen. EndCheck
 * calls PraiseCombo once the cycle's effects are over, and the table picks the word for the
 * current count.
 */
#include "core/audio_manager.h"
#include "core/game_global_data.h"
#include "destruction/destroy_manager.h"
#include "engine/node.h"
#include "engine/tween.h"
#include "level/game_manager.h"

namespace frelbix {
namespace {

struct Praise {
    int comboCount;
    std::string_view sound;
    // A pointer to member lets the constant table name nodes that exist only at run time.
    Ref<Node> DestroyManager::*word;
};

constexpr Praise kPraises[] = {
    {3, SoundCommon::COMBO3, &DestroyManager::combo3},
    {5, SoundCommon::COMBO5, &DestroyManager::combo5},
    {7, SoundCommon::COMBO7, &DestroyManager::combo7},
    {9, SoundCommon::COMBO9, &DestroyManager::combo9},
};

constexpr float kOffScreenY = 1000;
constexpr float kEnterSeconds = 1.0f;
constexpr float kLeaveSeconds = 0.6f;

}  // namespace

void DestroyManager::PraiseCombo() {
    if (GameGlobalData.INGAME_STATE != GAME_PLAY) return;
    for (const Praise& praise : kPraises) {
        // Only an exact count is praised: 4 shows nothing, and neither does 10, which EndCheck
        // cuts back to 9 after this call.
        if (praise.comboCount != GameManager::Instance()->ComboCount) continue;
        AudioManager::PlayEffect(praise.sound);
        StartRoutine(ComboEffect(this->*praise.word));
    }
}

Routine DestroyManager::ComboEffect(Ref<Node> comboObj) {
    // A word that is still on its way is not restarted.
    if (comboObj->IsActive()) co_return;
    comboObj->SetActive(true);
    // The last run faded the word out.
    comboObj->tint = kWhite;
    comboObj->localPosition = {0, -kOffScreenY, 0};

    Tween::LocalY(comboObj, 0, kEnterSeconds).Ease(OutQuart);
    co_await Seconds(kEnterSeconds);

    Tween::LocalY(comboObj, kOffScreenY, kLeaveSeconds).Ease(OutQuart);
    Tween::Fade(comboObj, 0, kLeaveSeconds);
    co_await Seconds(kLeaveSeconds);
    comboObj->SetActive(false);
}

}  // namespace frelbix
