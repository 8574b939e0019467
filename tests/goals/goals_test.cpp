/*
 * Checks how goal slots are chosen for a level, how reports of collected pieces lower them, and
 * when a level counts as won. A report lowers colCount at once, while the number in a slot falls
 * only when the flying piece lands, so the tests read the two separately and wait out flights in
 * between. Levels are drawn as text, with settings lines ahead of the board, and effects are
 * tracked through their pool.
 */
#include "board/tile_object.h"
#include "core/audio_manager.h"
#include "core/game_global_data.h"
#include "core/pools.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/node.h"
#include "engine/widgets/widget_events.h"
#include "goals/goal_manager.h"
#include "goals/mode_manager.h"
#include "level/game_manager.h"
#include "level/score_manager.h"
#include "support/game_fixture.h"
#include "support/open_board.h"

namespace frelbix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GoalsTest : public GameTest {
protected:
    static GoalManager& Goals() { return *GoalManager::Instance(); }

    // Covers just the slots in use, so the length of the result is checked along with the numbers;
    // it is empty when no slot is shown.
    static std::vector<int> Shown() {
        std::vector<int> numbers;
        for (const GoalSlot& slot : Goals().ShownSlots()) numbers.push_back(slot.Shown());
        return numbers;
    }

    // The two overloads each fill the other's half with a neutral value, so a report speaks either
    // of a block or of an obstacle, never of both.
    static void Report(BlockType type, ColorType color) {
        Goals().CollectCheck(type, color, ObstacleType::None, BlockAt({2, 8}));
    }
    static void Report(ObstacleType obstacle, DataPos cell = {2, 8}) {
        Goals().CollectCheck(BlockType::Blank, ColorType::None, obstacle, BlockAt(cell));
    }

    // Flight time is the distance at 8 units a second plus a fixed 0.3 s. Tests wait a little
    // less, then a little more, to pin down the landing.
    static float FlightSeconds(DataPos cell, std::size_t slot) {
        return Distance(BlockAt(cell)->node->WorldPosition(), Goals().slots[slot].icon->node->WorldPosition()) / 8 +
               0.3f;
    }
};

TEST_F(GoalsTest, TheModeTheGoalsAndTheBoardDecideTheSlots) {
    // Two cells of sand and one colour tile; the cell with sand3 counts once like the other.
    const std::string kBothPapers = "sand sand3 Rtile ? ?";
    const struct {
        std::string drawing;
        std::vector<int> counts;
        Picture firstIcon;
    } kCases[] = {
        {OpenBoard("goals ball:5 R:8", "Rball1 Gball2 ? ? ?"), {2, 8}, "goal/ball"},
        {OpenBoard("mode tile", kBothPapers), {2, 1}, "goal/sand"},
        {OpenBoard("mode tile\ngoals R:7 G:8", kBothPapers), {2, 1, 7, 8}, "goal/sand"},
        {OpenBoard("mode tile\ngoals R:7 G:8 B:9", kBothPapers), {3, 7, 8, 9}, "goal/colour_tile"},
        {OpenBoard("mode tile\ngoals R:7", "Rtile Btile ? ? ?"), {2, 7}, "goal/colour_tile"},
        {OpenBoard("mode tile\ngoals R G B Y", kBothPapers), {}, {}},
        {"pogo\npath1+sand\nflag", {1}, "goal/pogo"},
        {OpenBoard("mode score\ngoals R:7"), {}, {}},
    };
    for (const auto& [drawing, counts, firstIcon] : kCases) {
        SCOPED_TRACE(drawing);
        LoadLevel(drawing);
        EXPECT_EQ(Shown(), counts);
        // colCount has four entries whatever the level uses, so only the leading ones are
        // compared.
        EXPECT_TRUE(std::equal(counts.begin(), counts.end(), Goals().colCount.begin()));
        EXPECT_EQ(counts.empty() ? Picture() : Goals().slots[0].Icon(), firstIcon);
    }
}

// Up to three goals, each count stands clear of every icon and of the star bar, and nearer its own icon than the next.
TEST_F(GoalsTest, TheCountsStandClearOfTheIconsAndTheStarBar) {
    // Finds the rectangle that is really on screen; a node that isn't visible yields an empty one.
    const auto shownRect = [](Ref<Node> node) {
        const auto widgets = VisibleWidgets();
        const auto found = std::ranges::find(widgets, node, &WidgetInfo::node);
        return found == widgets.end() ? Rect{} : found->rect;
    };
    const auto overlaps = [](const Rect& a, const Rect& b) { return !a.Intersection(b).IsEmpty(); };
    for (const char* goals : {"goals R:88", "goals R:88 B:88", "goals R:88 B:88 Y:88"}) {
        SCOPED_TRACE(goals);
        LoadLevel(OpenBoard(goals));
        const Rect bar = shownRect(ScoreManager::Instance()->fillImage->node->Parent());
        const auto& slots = Goals().slots;
        for (std::size_t i = 0; i < Goals().ShownSlots().size(); ++i) {
            const Rect box = shownRect(slots[i].text->node);
            // The text box can be wider than the text in it, so the check measures the text
            // itself. In a centred box from 10 to 70, text 30 wide starts at 40 - 15 = 25;
            // left-aligned text starts at the box's own edge.
            const Vec2 ink = slots[i].text->Extent();
            const float left = slots[i].text->align == Align::Left ? box.min.x : box.Center().x - ink.x / 2;
            const Rect count = Rect::Centered({left + ink.x / 2, box.Center().y}, ink);
            EXPECT_FALSE(overlaps(count, bar)) << "slot " << i;
            for (std::size_t j = 0; j < Goals().ShownSlots().size(); ++j) {
                EXPECT_FALSE(overlaps(count, shownRect(slots[j].icon->node))) << "slot " << i << " and icon " << j;
            }
            if (i + 1 < Goals().ShownSlots().size()) {
                // The icon stands to the left of its count, so the gap to it must be smaller than
                // the gap to the next icon on the right.
                const float toOwn = count.min.x - shownRect(slots[i].icon->node).max.x;
                EXPECT_LT(toOwn, shownRect(slots[i + 1].icon->node).min.x - count.max.x) << "slot " << i;
            }
        }
    }
}

TEST_F(GoalsTest, OneReportCountsForEveryGoalThatItFits) {
    // Red, any rocket, a red TNT (which nothing fits) and the wild block.
    StartLevel(OpenBoard("mode collect\nraw collect_data \"-1^1^-1:3_2^0^-1:3_5^1^-1:3_6^-1^-1:3\""));
    // Fits two goals, red and rocket, and lowers both. The red triangle then lowers only the red
    // goal, the rainbow the last one, and the blue block none.
    Report(BlockType::Stripe3, ColorType::Red);
    Report(BlockType::Triangle, ColorType::Red);
    Report(BlockType::Rainbow, ColorType::None);
    Report(BlockType::Normal, ColorType::Blue);
    EXPECT_THAT(Goals().colCount, ElementsAre(1, 2, 3, 2));
    // Of 12 pieces asked for, 2 + 1 + 0 + 1 = 4 are in, which is 33 percent.
    EXPECT_EQ(Goals().GetProgressRatioPercentile(GAME_COLLECT, GameGlobalData.collectList), 33);
}

TEST_F(GoalsTest, TheNumberFallsWhenThePieceLands) {
    StartLevel(OpenBoard("goals R:2"));
    // One report more than the goal needs: the count stops at 0 and the third sends no piece
    // flying.
    for (int i = 0; i < 3; ++i) Report(BlockType::Normal, ColorType::Red);
    EXPECT_EQ(Goals().colCount[0], 0);
    EXPECT_EQ(CollectEffectPool().Spawned().size(), 2u);

    // Just before the landing, the count is already 0 but the slot still shows 2, and CheckIsText
    // holds back until the numbers have caught up.
    Wait(FlightSeconds({2, 8}, 0) - 0.04);
    EXPECT_THAT(Shown(), ElementsAre(2));
    EXPECT_FALSE(GameManager::Instance()->CheckIsText());
    Wait(0.08);
    EXPECT_TRUE(GameManager::Instance()->CheckIsText());
    EXPECT_TRUE(Goals().slots[0].check->IsActive());
    // Both pieces set off from the same cell and land together, yet the sound plays once.
    EXPECT_EQ(TimesPlayed(SoundCommon::GOAL_COMPLETE), 1);
}

TEST_F(GoalsTest, TheBearWaitsBeforeItFliesAndItsLateBurstIsGivenBack) {
    StartLevel(OpenBoard("goals bear:2"));
    Report(ObstacleType::Pack, {4, 10});
    // This obstacle stays 0.7 s before it sets off, so the landing comes that much later than for
    // a plain block.
    Wait(0.7 + FlightSeconds({4, 10}, 0) - 0.04);
    EXPECT_THAT(Shown(), ElementsAre(2));
    Wait(2.2);
    EXPECT_THAT(Shown(), ElementsAre(1));
    // The longer wait also outlasts the burst that follows the landing; an effect not given back
    // would still be listed here.
    EXPECT_THAT(CollectEffectPool().Spawned(), IsEmpty());
}

TEST_F(GoalsTest, AnObstacleFliesToAMetGoalOnlyInTheCollectMode) {
    for (const auto& [mode, flights] : {std::pair{"collect", 2u}, {"tile", 1u}}) {
        StartLevel(OpenBoard(std::string("goals bubble:1\nmode ") + mode, "sand bubble ? ? ?"));
        // The first report meets the goal of 1. The second flies only in the collect mode, and in
        // both modes the count stays at 0 instead of going negative.
        Report(ObstacleType::Bubble, {1, 0});
        Report(ObstacleType::Bubble, {1, 0});
        EXPECT_EQ(CollectEffectPool().Spawned().size(), flights);
        EXPECT_EQ(Goals().bubbleCollectCount, 0);
    }
}

TEST_F(GoalsTest, EveryKindOfSlotGetsToItsCheckMark) {
    // Two goals of jacks, a bomb, which has no flight, and a goal of nothing.
    StartLevel(OpenBoard("mode collect\nraw collect_data \"-2^-1^3:1_-2^-1^3:2_-2^-1^1:1_-1^1^-1:0\""));
    // Each report counts for both jack goals, so two of them meet the goals of 1 and 2. No time
    // passes in this test: the numbers have to fall by these calls alone, without a landing.
    for (int i = 0; i < 2; ++i) {
        Report(ObstacleType::Pierrot);
        Goals().ChangeGoalTextForJack();
    }
    Report(ObstacleType::Bomb);
    EXPECT_THAT(Shown(), ElementsAre(0, 0, 0, 0));
}

TEST_F(GoalsTest, PaperGoesToItsOwnSlotAndSandOnAPathToNone) {
    StartLevel(OpenBoard("mode tile", "sand sand Rtile path1+sand ?"));
    // The sand at x 0 lowers the first slot and the colour tile at x 2 the second. The sand on the
    // path at x 3 belongs to no slot: the level starts with 2 sands counted, not 3.
    for (const int x : {0, 2, 3}) TileAt({x, 0})->SetSandTile(ColorType::Red, false);
    EXPECT_THAT(Goals().colCount, ElementsAre(1, 0, 0, 0));
    EXPECT_THAT(Shown(), ElementsAre(2, 1));
    // Leaves the sand count alone: after the wait the first slot shows 1, not 0.
    Goals().CheckSandTile_Collect(TileAt({1, 0}), 0);
    Wait(4);
    EXPECT_THAT(Shown(), ElementsAre(1, 0));
    EXPECT_THAT(CollectEffectPool().Spawned(), IsEmpty());
}

TEST_F(GoalsTest, MetGoalsDoNotWinBelowTheFirstStar) {
    StartLevel(OpenBoard("goals R:1\nstars 500 600 700"));
    Report(BlockType::Normal, ColorType::Red);
    // The only goal is met, but the score is 0 and the first star needs 500.
    EXPECT_FALSE(Goals().isMissionSuccess());
    EXPECT_EQ(Goals().scoringUnsatifiedCount, 1);
    ScoreManager::Instance()->AddScore(500, nullptr, true);
    EXPECT_TRUE(Goals().isMissionSuccess());
}

TEST_F(GoalsTest, TheScoreModeShowsTheScoreAgainstTheFirstStar) {
    StartLevel(OpenBoard("mode score\nstars 1500 2000 3000"));
    EXPECT_EQ(Goals().ScoreGoalText->text, "/1500");
    ScoreManager::Instance()->AddScore(1499, nullptr, true);
    EXPECT_EQ(Goals().UserScoreText->color, kWhite);
    EXPECT_FALSE(Goals().isMissionSuccess());
    // 1499 + 1 = 1500: reaching the star exactly is enough to win and to change the colour.
    ScoreManager::Instance()->AddScore(1, nullptr, true);
    EXPECT_EQ(Goals().UserScoreText->text, "1500");
    EXPECT_NE(Goals().UserScoreText->color, kWhite);
    EXPECT_TRUE(Goals().isMissionSuccess());
}

TEST_F(GoalsTest, TheBombCounterShowsWhatIsLeft) {
    StartLevel(OpenBoard("", "Rbomb Gbomb Bbomb ? ?"));
    ModeManager& bombs = *ModeManager::Instance();
    // The text is set before Init and AddCollect, which work with it; three bombs less two
    // collected leaves 1.
    bombs.CollectCountText = bombs.node->Add<Text>();
    bombs.Init();
    bombs.AddCollect(2);
    EXPECT_EQ(bombs.CollectCountText->text, "1");
}

}  // namespace
}  // namespace frelbix
