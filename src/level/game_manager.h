// The level controller: it holds the state of the level in play, sets the board up, settles each turn, moves the
// obstacles that act by themselves and ends the level. Each group below is defined in the files of its subject.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "board/block_list.h"
#include "board/cell_records.h"
#include "core/hexa_object_define.h"
#include "core/singleton.h"
#include "core/timeline_manager.h"
#include "engine/easing.h"
#include "level/tool.h"

namespace frelbix {

class Animator;
class HexaObject;
class Text;
class TileObject;
struct LevelPlan;

class GameManager : public Singleton<GameManager> {
public:
    // ---- Views

    // The parents of the blocks, of the tiles and of the effects, which are zoomed together.
    Ref<Node> BlocksObject;
    Ref<Node> TilesObject;
    std::vector<Ref<Node>> effectLayers;
    Ref<Node> popUpBlocker;
    Ref<Node> CoinUI;
    Ref<Text> CoinText;
    Ref<Node> levelClearObject;
    Ref<Node> cannon;       // the barrel, which turns
    Ref<Node> cannonPivot;  // its muzzle
    Ref<Animator> animatorCannon;

    // ---- Options (level/game_options.cpp)

    // Missed swaps before the forced hint.
    int missCount = 3;
    int fastHintLevel = 30;
    int allFastHintLevel = 10;
    int specialFastHintLevel = 30;
    // The boomerang's target weights; 0 leaves the built-in weight.
    int jackRate = 0, poRate = 0, topRate = 0, sandRate = 0, legoRate = 0, tickRate = 0;
    int finaleLevel = 0;
    std::array<int, 4> finaleCounts{5, 10, 15, 20};

    void ParseOptionData(std::string_view text);
    void ParseOptionData_finale(std::string_view text);

    // ---- Board set-up (level/board_setup.cpp, level/bags.cpp, level/fences.cpp)

    // One list per visual column. A bag holds each kind as many times as its rate; the queued drops come first, and
    // that table is empty when the level has none.
    std::vector<std::vector<DropRateObject>> dropPointList;
    std::vector<std::vector<DropObjectType>> GetRandomBlockList;
    std::vector<std::vector<DropObjectType>> dropAddList;
    // What a random box turns into, and the layer that it then wears.
    std::vector<RandomObject> randomBlockList;
    std::vector<ObstacleLayerType> randomLayerList;
    std::vector<std::string> fenceDataList;
    BlockList PocketList;
    int poketIndex = 0;
    int givenMoveCount = 0;

    void GameStart(const LevelPlan& plan);
    void SettingMode();
    // Wakes the pocket balls of the next order number.
    void SetPoketIndex();
    void SettingDropRate(const std::vector<std::vector<DropRateObject>>& dropTable);
    void SettingRandomRate(std::string_view text);
    void SettingDoNotMatch();
    void SettingFenceData(std::string_view text);
    void SettingFendeDataDetail();
    // Adds the first colour that the level lacks to every column.
    void AddDropColoList();
    void SetScale(bool zoomed);
    void InitTile();
    void SetNextMapInit();

    // ---- Sub-levels (level/sub_levels.cpp)

    // The sub-boards moved to so far, and so the index of the next one.
    int showedSubLevelCount = 0;
    Easing anim = InOutCubic;

    // ---- The turn (turn/)

    // Destroy passes within the current move: the factor of its points.
    int ComboCount = 0;
    bool isFirstCheck = false;
    bool isShowPunchAni = false;

    // Called once a frame at most, with a phase that differs from the one before.
    void OnPhaseChanged(EventType phase);
    // The settle step, which ends every turn.
    void initGames();
    // Its last stage: input if a swap is possible, else a shuffle; then the end, if no moves are left.
    void FinishTurn(bool moveBunnies);
    // For what counts towards the goals after the board has come to rest: settles once more if that won the level.
    void SettleIfWon();
    bool isDropBlock() const;
    // Lights the cells that a tool can act on, or puts the board back.
    void SetItemUse(bool isActive, Tool tool);

    // ---- Bunnies (obstacles/)

    BlockList BunnyObjects;
    int bunnyOneMoveProba = 50;
    int bunnyTwoMoveProba = 50;

    void ParseBunnyMoveAblity();
    void CheckBunnyMove();
    Ref<HexaObject> FindBunnyRoute(Ref<HexaObject> block);

    // ---- Bubble fish (obstacles/)

    BlockList BubbleFishObject;
    int makeBubbleCount = 0;
    bool needToBubbleFishSleep = false;

    void CheckBubbleFish();
    int GetBubbleCount() const;
    void ChangeBubble(int idx, Ref<HexaObject> startBlock);
    BlockList GetChanageBubbleAbleBlocks() const;
    void SleepBubbleFishBlock();
    void CheckBubbleFishSleep();

    // ---- Jack-in-the-boxes (obstacles/)

    BlockList JackBlockList;
    int jackBlockDeleteCount = 0;
    float HINT_TIME = 0;
    bool isShow = true;

    void ShowJackIdle();
    void resetJackIdle();

    // ---- The pogo stick (obstacles/)

    std::vector<Ref<TileObject>> PogoTileList;
    Ref<TileObject> PogoEndTile;
    Ref<HexaObject> pogoObject;
    Ref<HexaObject> pogoGoalObject;
    BlockList pogoMoveAbleList;
    BlockList matchList;
    int pogoCurrentIdx = 0;
    int pogoMoveCount = 0;
    int pogoTileCount = 0;
    bool isPogoClear = false;
    bool isPogoMove = false;
    float HINT_TIME_POGO = 0;
    bool isShowPogo = true;

    void SettingPogoTile();
    // Whether the level has all that the stick needs: a path, an end tile, the stick and its goal.
    bool HasPogoCourse() const;
    int FindBeforTile(Ref<TileObject> tile);
    int FindAfterTile(Ref<TileObject> tile, bool isEnd);
    void SetPogoTileImage(Ref<TileObject> tile, int beforIdx, int AfterIdx);
    void CheckPogoStick();
    bool CheckFenceBypogo(Ref<HexaObject> block, int x, int y) const;
    void MoveAnimationPogo(bool isFirst);
    void MoveLastPosition();
    Routine ShowLoadEffect();
    void ShowBallRoadFX();
    void ShowPogoLoad();
    void resetPogoFX();

    // ---- The success path (level/success_path.cpp, level/finale.cpp)

    bool isShowSuceesSlide = false;
    // While the level-clear banner is on screen.
    bool isLevelClear = false;

    void SettingFinaleDropMode();
    // Started by every settle step that finds the goals met; each run takes the ending one stage further.
    Routine SuccessProcessRoutine();
    void ShowFinale();
    void ShowFinaleReal();
    // Whether the goal panel shows every goal as met; and making it so.
    bool CheckIsText() const;
    void CheckAllCol();

    // ---- The level's end (level/level_end.cpp)

    Routine ShowClearPopup();
    Routine ShowContinuePopup();
    Routine ShowNoMoreMatch();

    // ---- Boosters (level/boosters.cpp, level/booster_effects.cpp)

    enum class BoosterType { BOOMERANG, ROCKET, TNT, TURTLE, UF0, MOVE3, MOVE1, MAX };

    std::array<int, static_cast<std::size_t>(BoosterType::MAX)> waitingBoosters{};
    bool isFirstSpawnTime = true;

    void InitBooster();
    bool IsBoosterQueued() const;
    BoosterType GetTopBoosteType() const;
    void CheckingBoostItems();
    void ChangeWildBlock(Ref<HexaObject> changeBlock);
    void ChangeTrutleBlock(Ref<HexaObject> changeBlock);
    void ChangeTNTBlock(Ref<HexaObject> changeBlock);
    void ChangeBoomerangBlock(Ref<HexaObject> changeBlock);
    void ChangeRocketBlock(Ref<HexaObject> changeBlock);
    // Aims the wild block at every block of one colour, and appends those to `blockList` if there is one.
    void EffectUFO(Ref<HexaObject> UFOBlock, BlockList* blockList);

    // ---- Quests (level/quests.cpp)

    std::array<int, 3> questCounts{};

    void CheckQuest();
    int CheckCountQuest(int goalId) const;

    // ---- The top bar (level/hud_effects.cpp)

    // Opens the coin shop over the continue popup or the item shop.
    void OnPressCoinButton();

protected:
    void OnCreate() override;

private:
    void ReadOptions();
    void PrepareBoard(const LevelPlan& plan);
    void CheckObastacleDrop(std::size_t column);
    bool QueueNextPogoHop();
    void LandPogo(Ref<HexaObject> target);
    void EndPogoHops();
    void FlyPogoToGoal();
    Routine MoveLevel(int index);
    void SuccessProcess();
    void FireAndSettle(BlockList specials);
    Routine ShowLevelClearText();
    Routine FinaleRoutine();
    void Shoot(Ref<HexaObject> target, float seconds, SharedBlockList rockets);
    void ClearWithoutPopup();

    // A stage of the success path is under way, and will settle the board again when it is done.
    bool isSuccessStageRunning = false;
};

}  // namespace frelbix
