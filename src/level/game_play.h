// Starts one level on the first frame of the game scene, and looks after the top bar and the developer panel.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "core/singleton.h"
#include "engine/tween.h"

namespace frelbix {

class Image;
class TestPlayStock;
class Text;
struct LevelPlan;
enum class Tool;

class GamePlay : public Singleton<GamePlay> {
public:
    // The anchored position of the top bar, and the scale at which the intro leaves the background.
    static constexpr Vec2 kTopBarRest{0, -640};
    static constexpr Vec2 kBackdropScale{0.975f, 1.304f};

    // Views.
    Ref<Node> LoadingBlocker;
    Ref<Node> BackImage;
    Ref<Node> TopUIObject;
    Ref<Node> PopupTr;
    Ref<Image> imgCoinAlpha;
    Ref<Node> SaleTimeObj;
    Ref<Text> SaleTimeText;
    // Always there, but empty outside a development build.
    Ref<Node> devObject;
    Ref<Node> popupTestObj;
    std::array<Ref<Text>, 3> questTexts;

    // Set by the scene.
    int subLevelCount = 0;
    bool isWendraMission1 = false;
    float durationShake = 0.25f;
    int strengthShake = 5;
    int vibratoShake = 24;

    bool hasShieldObstacle = false;
    bool hasColoPaperObstacle = false;

    // Loading (level_loading.cpp). Each gives false, and logs why, when there is no playable row.
    bool LoadMapDataToShow();
    bool LoadMapDataToShowTbox();

    // Intro and board scans (intro.cpp).
    void CheckShieldAndColorPaper();
    static bool HasShieldObstacleNowMap();
    static bool HasColorPaperNowMap();

    // Quests (quests.cpp).
    static void InitQuestCount();
    void ShowQuestText();

    // Top bar (hud_effects.cpp).
    void ShakeTopUI();
    void CoinAlphaInEffect(float toAlpha);
    void CoinAlphaOutEffect();
    void CheckSale();
    void RemainSaleTimeCal(int time);

    // Developer panel (developer_panel.cpp).
    void ClickOff();
    void PopupTest();
    void ClosePopupTest();
    static void ClickTestItemShop(Tool tool);
    static void ClickTestConnectionLost();
    static void OpenItemShop(Tool tool);
    static void MClear();
    static void ClearBtn(int stars);
    static void FailBtn();
    static void ReStart();
    static void Quit();
    static void ShuffleTest();
    static void AllBlockRemove();
    static void BackToMapTool();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    std::optional<LevelPlan> ReadMapDataToShow();
    std::optional<LevelPlan> ReadTestPlay();
    static std::optional<LevelPlan> Read(std::string_view name, const std::function<LevelPlan()>& read);
    void Build(const LevelPlan& plan);
    Routine showBackGroundAnimation();
    Routine MoveToFirstSubLevel();
    Routine FadeCoinAfterWait();

    std::shared_ptr<TestPlayStock> testPlayStock;  // while this is a test play
    Tween tweenTopUI;
    Tween coinFade;
    RoutineHandle coinWait;
    bool showCoinAlpha = false;
};

}  // namespace frelbix
