/*
 * Adds points to the level's score and drives what shows it. AddScore is the way in: it applies
 * the combo, floats the number and starts the count-up from the old total, then raises
 * currentScore before FillBar and AwardMedal, which both read it. The thresholds come from
 * GameGlobalData, and TrophyIndex remembers the band reached, so that staying within a band awards
 * nothing more.
 */
#include "level/score_manager.h"

#include "core/audio_manager.h"
#include "core/game_global_data.h"
#include "core/game_utils.h"
#include "core/pools.h"
#include "core/saturating.h"
#include "engine/draw/image.h"
#include "engine/draw/sprite.h"
#include "engine/draw/text.h"
#include "engine/node.h"
#include "engine/timer.h"
#include "engine/tween.h"
#include "goals/goal_manager.h"
#include "level/game_manager.h"
#include "level/score_number.h"

namespace frelbix {
namespace {

struct Medal {
    const char* star;
    const char* trophy;
    std::string_view sound;
};

// Indexed by band minus one, since band 0 has no medal.
constexpr Medal kMedals[] = {
    {"icon/star_bronze", "icon/trophy_bronze", SoundCommon::GET_BRONZE},
    {"icon/star_silver", "icon/trophy_silver", SoundCommon::GET_SILVER},
    {"icon/star_gold", "icon/trophy_gold", SoundCommon::GET_GOLD},
};

constexpr int kCountUpSteps = 10;
constexpr float kCountUpStepSeconds = 0.05f;
constexpr float kFillSeconds = 0.5f;
constexpr float kFlashSeconds = 0.5f;
constexpr float kMedalEffectSeconds = 0.75f;
constexpr Color kNoTrophyYet = Color::Hex(0x8a6a3f, 0.3f);

// 1 at the third star's score.
float ShareOfGold(int score) {
    const int gold = GameGlobalData.star_point_3;
    // A level without a gold score gives 0 instead of a division by zero, which leaves the bar
    // empty.
    return gold == 0 ? 0 : static_cast<float>(score) / static_cast<float>(gold);
}

// Reaching a threshold exactly is enough. With 100, 200 and 300, a score of 99 gives 0, 100 gives
// 1, 200 gives 2 and 300 gives 3.
int BandOf(int score) {
    if (score < GameGlobalData.star_point_1) return 0;
    if (score < GameGlobalData.star_point_2) return 1;
    return score < GameGlobalData.star_point_3 ? 2 : 3;
}

}  // namespace

void ScoreManager::Init() {
    TrophyIndex = 0;
    const auto place = [](Node& marker, int score) {
        marker.SetAnchoredPosition({kBarStartX + kGoldStarOffset * ShareOfGold(score), marker.AnchoredPosition().y});
    };
    // A bronze score of 1000 against a gold score of 4000 puts the star at 328 + 140 * 0.25 = 363.
    // The gold star is not moved, as its share is fixed.
    place(*stars[0]->node, GameGlobalData.star_point_1);
    place(*stars[1]->node, GameGlobalData.star_point_2);
    ShowTrophy();
    ThrophyFX->SetActive(false);
    fillImage->fillAmount = 0;
}

void ScoreManager::AddScore(int score, Ref<HexaObject> dest, bool isCollect, Ref<TileObject> tile, bool isFake,
                            int tileIndex) {
    if (score == 0) return;
    // A combo count of 0 leaves the points as they are; multiplying by it would wipe them out.
    if (const int combo = GameManager::Instance()->ComboCount; !isCollect && combo != 0) {
        score = SaturatingProduct(score, combo);
    }

    const float scale = ScoreNumberScale(score, isCollect);
    if (dest) {
        ShowScoreNumber(score, scale, dest);
    } else if (tile && !isFake) {
        ShowScoreNumber(score, scale, tile, tileIndex);
    }

    // Has to come before currentScore is raised, because the routine counts up from the old total.
    StartRoutine(ShowScore(currentScore, score));
    currentScore = SaturatingSum(currentScore, score);
    if (GameGlobalData.GAME_MODE == GAME_SCORE) GoalManager::Instance()->SetScoreModeText(currentScore);
    FillBar();
    AwardMedal();
}

// Runs overlap. They all take equally long, so the latest one writes last and leaves the full score.
Routine ScoreManager::ShowScore(int tmpScore, int score) {
    for (int step = 1; step <= kCountUpSteps; ++step) {
        co_await Seconds(kCountUpStepSeconds);
        // Multiplying before dividing makes the last step exact, and 64 bits keep the product from
        // overflowing. From 1000 with 250 points, step 1 shows 1025 and step 10 shows 1250.
        scoreText->text = GameUtils::SetCommaText(Saturated(tmpScore + std::int64_t{score} * step / kCountUpSteps));
    }
}

void ScoreManager::FillBar() {
    // Half the gold score fills 0.4375 of the bar. It is full only at 8/7 of the gold score, so
    // 8000 when gold is 7000.
    const float fill = std::min(ShareOfGold(currentScore) * kFillAtGold, 1.0f);
    // An earlier fill may still be running and would write the same amount. The new one starts
    // from wherever the bar stands.
    Tween::KillAll(fillImage->node);
    Tween::Value(fillImage->node, fillImage->fillAmount, fill, kFillSeconds,
                 [this](float amount) { fillImage->fillAmount = amount; });
}

// Only the band that the score lands in is celebrated, however many it passed.
void ScoreManager::AwardMedal() {
    const int band = BandOf(currentScore);
    if (band == 0 || band == TrophyIndex) return;
    TrophyIndex = band;
    ShowTrophy();

    const Medal& medal = kMedals[band - 1];
    AudioManager::PlayEffect(medal.sound);
    ThrophyFX->SetActive(false);
    ThrophyFX->SetActive(true);
    Timer::After(kFlashSeconds, [this, band] {
        // A higher medal within the half second has changed TrophyIndex, so this older timer
        // leaves the flash to the newer one.
        if (band == TrophyIndex) ThrophyFX->SetActive(false);
    });

    const Ref<Node> effect = GameUIPool().Spawn("FX_Score", stars[band - 1]->node);
    effect->FindDeep("Icon_Score")->Get<Sprite>()->picture = medal.star;
    effect->SetAnchoredPosition({0, 30});
    GameUIPool().DespawnAfter(kMedalEffectSeconds, effect);
}

void ScoreManager::ShowTrophy() {
    for (int star = 0; star < std::ssize(stars); ++star) {
        stars[star]->picture = star < TrophyIndex ? kMedals[star].star : "icon/star_empty";
    }
    // Without a trophy the silver picture serves as a placeholder, tinted by kNoTrophyYet.
    trophyImage->picture = TrophyIndex > 0 ? kMedals[TrophyIndex - 1].trophy : "icon/trophy_silver";
    trophyImage->color = TrophyIndex > 0 ? kWhite : kNoTrophyYet;
}

}  // namespace frelbix
