/*
 * Checks how a level row becomes a playable board: the intro, the options, the random bags, the
 * drawing's text fields and the rows handed over by the editor. LoadLevel stops before the intro
 * has played, so its effects can be timed, while StartLevel and Settle run on until the board
 * rests. Global state outlives a scene, so several tests rebuild the scene to see what is reset or
 * restored. Bad rows must lead to the lobby or to an error, and bad single entries are skipped.
 */
#include <nlohmann/json.hpp>

#include "board/object_utils.h"
#include "board/tile_object.h"
#include "core/scene_names.h"
#include "engine/game_time.h"
#include "engine/node.h"
#include "level/level_plan.h"
#include "level/tool.h"
#include "level_fixture.h"
#include "levels/level_drawing.h"
#include "services/records/record_json.h"
#include "support/hand_over.h"

namespace frelbix {
namespace {

using testing::ElementsAre;
using LevelLoadingTest = LevelTest;

TEST_F(LevelLoadingTest, IntroShowsTheGoalsThenTheBoardThenTakesInput) {
    LoadLevel(OpenBoard("goals R:5"));
    // The waits add up: goals popup at 0.5 s, board still hidden at 2.1 s, board at full size at
    // 2.5 s. Input opens later still, when the slide phase is over.
    Wait(0.5);
    EXPECT_EQ(POPUP_DEFINE.POPUP_STATE, POPUP_INGAMESTART);
    Wait(1.6);
    EXPECT_FALSE(Level().BlocksObject->IsActive());
    Wait(0.4);
    EXPECT_TRUE(Level().BlocksObject->IsActive());
    EXPECT_EQ(BlockAt({2, 2})->node->localScale, Vec2(1));
    EXPECT_EQ(CurrentPhase(), EventType::StartSlide);
    Until(EventType::ReadyInput);
    EXPECT_EQ(TimesPlayed("bgm_ingame"), 1);
}

TEST_F(LevelLoadingTest, ALevelThatCannotBePlayedLeadsBackToTheLobby) {
    LoadLevel(OpenBoard("raw tile_data \"not a record\""));
    Frames(2);
    ExpectError("Cannot play level 1");
    EXPECT_EQ(Scene::Name(), kLobbyScene);

    GameGlobalData.NowPlayLevel = 9999;
    // Rebuilds the scene instead of loading a drawing, since a drawing would supply a row and 9999
    // must have none.
    RebuildScene();
    Frames();
    ExpectError("Cannot play level 9999");
    EXPECT_EQ(Scene::Name(), kLobbyScene);
    EXPECT_EQ(LocalDataManager::Instance()->GetMyLevelNum(), 1);
}

// The weights add up to 100 x 32767 = 3,276,700 entries, and a bag holds one entry per unit of
// weight.
TEST_F(LevelLoadingTest, WeightsCannotTakeAllTheMemory) {
    std::string drops, boxes;
    for (int i = 0; i < 100; ++i) {
        drops += "-1^1^-1:32767_";
        boxes += "-1:32767^";
    }
    LoadLevel(OpenBoard("raw random_data \"" + boxes + '"'));
    Frames();
    // Integer division rounds down to whole weights: the box list takes an entry entirely or not
    // at all. Drop rates over the limit are refused with an error instead.
    EXPECT_EQ(Level().randomBlockList.size(), kMostTotalWeight / 32767 * 32767u);

    LoadLevel(OpenBoard("raw drop_rate \"" + drops + '"'));
    Frames();
    ExpectError("drop rates add up to too much");
}

TEST_F(LevelLoadingTest, GuardsOfALevelLeftMidwayDoNotReachTheNext) {
    LoadLevel(OpenBoard());
    GameGlobals& data = GameGlobalData;
    // These guards live in global data, so a scene left in mid-turn would pass them on, and the
    // next level could find itself blocked from the start.
    data.isCheckingTurn = data.isDropStart = data.isUseInGameItem = data.isCheckItemTurn = data.isFinale = true;
    Time::SetScale(5);
    RebuildScene();
    EXPECT_FALSE(data.isCheckingTurn || data.isDropStart || data.isUseInGameItem || data.isCheckItemTurn ||
                 data.isFinale);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(LevelLoadingTest, ATestPlayTakesTheEditorsRowAndStoresNoProgress) {
    StartLevel(OpenBoard("moves 30"));
    SetOption("fast_hint_level", "7");
    // Text in mapToolData is what turns the next scene into a test play.
    GameGlobalData.mapToolData = HandOver(OpenBoard("moves 2\ngoals R:5"));
    RebuildScene();
    Settle();
    EXPECT_EQ(Moves(), 2);
    EXPECT_EQ(Level().topRate, 60);
    // The option row of 7 is not applied to a test play; 30 is the default.
    EXPECT_EQ(Level().fastHintLevel, 30);
    EXPECT_TRUE(IsVisible("back_to_editor"));
    EXPECT_FALSE(IsVisible("dev_win"));

    // Read before the win, because the clear must change neither the trophy nor the level number.
    const int trophyBefore = LocalDataManager::Instance()->GetUserTrophy(1);
    GamePlay::MClear();
    Settle();
    EXPECT_EQ(POPUP_DEFINE.POPUP_STATE, POPUP_LEVELCLEAR);
    EXPECT_EQ(LocalDataManager::Instance()->GetMyLevelNum(), 1);
    EXPECT_EQ(LocalDataManager::Instance()->GetUserTrophy(1), trophyBefore);
}

// Two editors may share a data folder: what their test plays spent and bought would reach it, each over the other's.
TEST_F(LevelLoadingTest, ATestPlayLeavesThePlayersCoinsAndToolsAsTheyWere) {
    StartLevel(OpenBoard());
    LocalDataManager& store = *LocalDataManager::Instance();
    store.AddCoins(40);
    const int coins = store.myCoin, punchGuns = store.punchGunCount, darts = store.dartCount;
    GameGlobalData.mapToolData = HandOver(OpenBoard("moves 9\ngoals R:99"));
    RebuildScene();
    Settle();

    // Empties the stock so that the button opens the shop; buying one and using a dart then
    // changes coins and both tools.
    Tools::AddStock(Tool::PunchGun, -punchGuns);
    Click("punchgun");
    Settle();
    ASSERT_EQ(POPUP_DEFINE.POPUP_STATE, POPUP_INGAMEITEMSHOP);
    Click("buy1");
    Settle();
    Tools::AddStock(Tool::Dart, -1);
    EXPECT_EQ(Tools::Stock(Tool::PunchGun), 1);
    EXPECT_LT(store.myCoin, coins);
    Frames();

    // Without the handed-over row the rebuilt scene is a normal level again, and the player's own
    // numbers must be back in place.
    GameGlobalData.mapToolData.clear();
    RebuildScene();
    EXPECT_EQ(std::tuple(store.myCoin, store.punchGunCount, store.dartCount), std::tuple(coins, punchGuns, darts));
    // Reads the numbers again in a newly booted game, which shows that nothing from the test play
    // was stored. The manager is fetched anew as well.
    Restart();
    const LocalDataManager& next = *LocalDataManager::Instance();
    EXPECT_EQ(std::tuple(next.myCoin, next.punchGunCount, next.dartCount), std::tuple(coins, punchGuns, darts));
}

TEST_F(LevelLoadingTest, HandOverKeepsTheFirstOfAKeyAndRefusesAnIncompleteRow) {
    const std::string row = HandOver(OpenBoard("moves 12\nchallenge-moves 9\nmode tile"));
    // Three values for moves compete: 3, 4 and the 12 inside the row. The first wins, while the
    // mode is still found in the nested row.
    const GameInfo_Json read = ReadHandOver(R"({"moves": "3", "moves": "4", "row": )" + row + "}", false);
    EXPECT_EQ(read.moves, 3);
    EXPECT_EQ(read.game_mode, GAME_TILE);
    EXPECT_FALSE(read.is_drop);
    // The flag picks the challenge moves, so the same row gives 9 instead of 12.
    EXPECT_EQ(ReadHandOver(row, true).moves, 9);
    EXPECT_THROW(ReadHandOver(R"({"moves": "3"})", false), ParseError);
    // Cuts off the closing brace, as when a row arrives incomplete.
    EXPECT_THROW(ReadHandOver(row.substr(0, row.size() - 1), false), ParseError);
}

TEST_F(LevelLoadingTest, QueuedDropsAreSortedByColumnAndSlotsPastTheNinthIgnored) {
    const auto record = [](ColorType color) { return BlockDataObject::Serialize(BlockDataObject::Plain({}, color)); };
    auto row = ReadRecord<GameInfo_Json>(ParseLevelDrawing("?"));
    row.block_data.clear();
    // An ampersand parts the rows of the queue and an underscore the columns. Green is in column 0
    // of the second row; the nine underscores after it put Pink in a tenth slot, which is dropped.
    row.block_data_add = record(ColorType::Red) + "_" + record(ColorType::Blue) + "&" + record(ColorType::Green) +
                         "_________" + record(ColorType::Pink);
    const LevelPlan plan = ReadLevel(row);
    std::vector<std::vector<ColorType>> colors;
    for (const auto& queue : plan.queuedDrops) {
        colors.emplace_back();
        for (const DropObjectType& drop : queue) colors.back().push_back(drop.colorType);
    }
    std::vector<std::vector<ColorType>> expected{{ColorType::Red, ColorType::Green}, {ColorType::Blue}};
    // The columns without drops still have an empty queue of their own.
    expected.resize(kVisualColumns);
    EXPECT_EQ(colors, expected);
    EXPECT_TRUE(plan.blocks.empty());
}

TEST_F(LevelLoadingTest, OptionsApplyAndMalformedOnesKeepTheDefault) {
    // Two good pairs stand among an empty entry, an unknown number, one without a rate and one
    // that is not a number. The bad ones are passed over and the good ones still count.
    SetOption("boomerang_rate", "1:100,,2:50,7:30,3,4:x");
    SetOption("finale_drop", "1:3,6,9");
    // Two numbers are too few, so the earlier 3, 6, 9 stay; the fourth count keeps its 20.
    SetOption("finale_drop", "1:4,8");
    SetOption("fast_hint_level", "soon");
    SetOption("miss_count", "5");
    LoadLevel(OpenBoard());
    EXPECT_THAT((std::array{Level().jackRate, Level().poRate, Level().topRate, Level().sandRate}),
                ElementsAre(100, 50, 0, 0));
    EXPECT_THAT(Level().finaleCounts, ElementsAre(3, 6, 9, 20));
    EXPECT_EQ(Level().fastHintLevel, 30);
    EXPECT_EQ(Level().missCount, 5);

    Level().ParseOptionData_finale("0:3,6,9");
    EXPECT_THAT(Level().finaleCounts, ElementsAre(5, 10, 15, 20));
}

TEST_F(LevelLoadingTest, RandomBlocksNeverStartInAMatchAndAlwaysGetAColour) {
    // The deal is random, so ten boards are checked instead of one.
    for (int deal = 0; deal < 10; ++deal) {
        LoadLevel(OpenBoard("drops R G B Y", "R R G G B"));
        for (const DataPos cell : BoardCellsByRow()) EXPECT_FALSE(ObjectUtils::isStreak_1(cell));
    }
    // With one colour nothing fits, and with none there is nothing to draw from.
    for (const char* drops : {"drops R", "drops cushion"}) {
        LoadLevel(OpenBoard(drops));
        EXPECT_TRUE(std::ranges::all_of(BoardBlocksByRow(), IsRealColor, &HexaObject::Color)) << drops;
    }
}

TEST_F(LevelLoadingTest, BagsHoldEachOutcomeByItsWeight) {
    // Drops weigh 3 + 1 + 2 = 6, with a missing weight counting as 1. In the box data the first
    // part gives 4 entries and the second 2, as 2:x, 5 and 9:1 are skipped.
    LoadLevel(OpenBoard("drops B:3 R top2:2\nraw random_data \"-1:4^2:x^5_0-3:2^9:1_1:20^2:30\""));
    const auto& bag = Level().GetRandomBlockList[0];
    ASSERT_EQ(bag.size(), 6u);
    EXPECT_EQ(bag[5].obstacleType, ObstacleType::TopSpin);
    EXPECT_EQ(bag[5].modeIndex, 1);
    EXPECT_THAT(GameGlobalData.randomColorList, ElementsAre(ColorType::Blue, ColorType::Red));
    EXPECT_EQ(Level().randomBlockList.size(), 6u);
    EXPECT_EQ(Level().randomBlockList.back(), (RandomObject{.obstacleType = ObstacleType::Lego, .modeIndex = 3}));
    EXPECT_EQ(std::ranges::count(Level().randomLayerList, ObstacleLayerType::Pack_1), 30);
    // The layers ask for 20 and 30, and None gets the 50 left of a hundred.
    EXPECT_EQ(std::ranges::count(Level().randomLayerList, ObstacleLayerType::None), 50);

    // The bag is held by reference, so the changes made by these calls show in it.
    Level().AddDropColoList();
    EXPECT_EQ(std::ranges::count(bag, ColorType::Orange, &DropObjectType::colorType), 20);

    Level().SettingFinaleDropMode();
    // The second call must leave the bag as the first made it: the top entry and one of each real
    // colour.
    Level().SettingFinaleDropMode();
    EXPECT_EQ(bag.size(), 1 + kRealColors.size());
    EXPECT_EQ(bag.front().obstacleType, ObstacleType::TopSpin);
}

TEST_F(LevelLoadingTest, AFenceStandsOnOneOfItsTwoCellsAndBadEntriesAreSkipped) {
    // Sides count from 1, so side 1 fills index 0 and side 6 index 5. The entries to be skipped
    // have a side of 7, a type of 3, a letter, three fields and a cell off the board.
    LoadLevel(OpenBoard("raw fence_data \"2_4_1_1&2_2_4_2:0_0_6_2&1_1_7_1&1_1_1_3&x_1_1_1&1_1_1&9_9_1_1\""));
    EXPECT_THAT(TileAt({2, 4})->fenceType, ElementsAre(1, 0, 0, 0, 0, 0));
    EXPECT_THAT(TileAt({0, 0})->fenceType, ElementsAre(0, 0, 0, 0, 0, 2));
    for (const DataPos bare : {DataPos{2, 2}, DataPos{1, 1}}) EXPECT_THAT(TileAt(bare)->isFence, testing::Each(false));
}

TEST_F(LevelLoadingTest, PocketBallsWakeOneNumberAtATime) {
    LoadLevel(OpenBoard("", "Rball2 Bball1 ? ? ?"));
    EXPECT_TRUE(BlockAt({0, 0})->IsSleepingPocketBall());
    EXPECT_FALSE(BlockAt({1, 0})->IsSleepingPocketBall());
    // Moves on from ball 1 to ball 2, which wakes the red one.
    Level().SetPoketIndex();
    EXPECT_FALSE(BlockAt({0, 0})->IsSleepingPocketBall());
}

TEST_F(LevelLoadingTest, ScansFindCushionsThatAreYetToComeAndColourTiles) {
    const struct {
        std::string drawing;
        bool cushion, colourTile;
    } kCases[] = {
        {OpenBoard("", "sand ? ? ? ?"), false, false},     {OpenBoard("", "cushion Rtile ? ? ?"), true, true},
        {OpenBoard("queue 4: cushion"), true, false},      {OpenBoard("drops R G B Y cushion"), true, false},
        {OpenBoard("box-obstacles cushion"), true, false},
    };
    for (const auto& [drawing, cushion, colourTile] : kCases) {
        LoadLevel(drawing);
        // The scan must look beyond the board itself: a cushion also counts if it waits in a
        // queue, among the drops or in a box.
        Play().CheckShieldAndColorPaper();
        EXPECT_EQ(Play().hasShieldObstacle, cushion) << drawing;
        EXPECT_EQ(Play().hasColoPaperObstacle, colourTile) << drawing;
    }
}

TEST_F(LevelLoadingTest, ATreasureLevelHasOneScoreForAllThreeStars) {
    auto row = ReadRecord<tBoxGameInfo_Json>(ParseLevelDrawing(OpenBoard("moves 7")));
    row.star_point = 900;
    Server().tBoxlevelInfoList = {row};
    GameGlobalData.NowPlayTreasureLevel = 1;
    // Loads a board of one cell first, so the cell at 4, 10 checked below can only come from the
    // treasure row.
    LoadLevel("?");
    ASSERT_TRUE(Play().LoadMapDataToShowTbox());
    EXPECT_EQ(Moves(), 7);
    EXPECT_EQ(GameGlobalData.star_point_1, 900);
    EXPECT_EQ(GameGlobalData.star_point_3, 900);
    EXPECT_TRUE(BlockAt({4, 10}));
}

}  // namespace
}  // namespace frelbix
