#include "engine/draw/text.h"

#include "engine/draw/line_breaks.h"

#include <gmock/gmock.h>

#include "engine/node.h"
#include "support/engine_fixture.h"

namespace frelbix {
namespace {

using testing::ElementsAre;

// At size 20 every character is 10 wide.
class TextTest : public EngineTest {
protected:
    std::vector<TextShape> Shapes(std::string text, Vec2 box) {
        label->text = std::move(text);
        label->node->size = box;
        std::vector<TextShape> shapes;
        for (const DrawCommand& command : runtime->BuildDrawList())
            shapes.push_back(std::get<TextShape>(command.shape));
        return shapes;
    }

    std::vector<std::string> Lines(std::string text, Vec2 box) {
        std::vector<std::string> lines;
        for (const TextShape& shape : Shapes(std::move(text), box)) lines.push_back(shape.text);
        return lines;
    }

    Ref<Text> label = CreateCanvas("Canvas")->AddChild("Label")->Add<Text>("", 20.0f);
};

TEST_F(TextTest, BreaksLinesWhereTheScriptAllows) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"ab cd efg", {"ab cd", "efg"}},
        {"a\n\nb", {"a", "b"}},
        {"Oui non !", {"Oui", "non !"}},
        {"가나다 라마바", {"가나다", "라마바"}},
        // A last word of two letters takes the one before it along, but stands alone where the two would not fit.
        {"ab cd e", {"ab", "cd e"}},
        {"abcd e", {"abcd", "e"}},
        // No closing mark opens a line and no opening one ends it, a katakana word stays whole, and so does a
        // coloured phrase.
        {"あいうえお。かきくけ", {"あいう", "えお。", "かきくけ"}},
        {"あいうえ「おか」", {"あいう", "え「おか」"}},
        {"あいうブロック", {"あいう", "ブロック"}},
        {"あいう<color=#ff0000>えおか</color>き", {"あいう", "えおか", "き"}},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(Lines(text, {50, 500}), lines) << text;
    EXPECT_THAT(Lines("Quita ¡y allá va!", {130, 500}), ElementsAre("Quita", "¡y allá va!"))
        << "and leaves no exclamation opened at a line's end";
}

TEST_F(TextTest, KeepsANumberWithItsCounter) {
    for (const std::string counter : {"つ", "個", "発", "列", "度", "種", "记", "种", "关"}) {
        EXPECT_EQ(Lines("一" + counter + "一" + counter + "一" + counter, {30, 500}),
                  std::vector<std::string>(3, "一" + counter));
    }
    EXPECT_EQ(Lines("选周围的十二个", {50, 500}), (std::vector<std::string>{"选周围的", "十二个"}));
    EXPECT_EQ(Lines("あいうえ1つ", {50, 500}), (std::vector<std::string>{"あいう", "え1つ"}));
}

// Filling each line in turn would leave the last syllables alone on the last line.
TEST_F(TextTest, EvensOutTheLinesOfChineseAndJapanese) {
    const std::tuple<const char*, float, std::vector<std::string>> cases[] = {
        {"发射这枚火箭吧！", 50, {"发射这枚", "火箭吧！"}},
        // After a particle rather than between two Han characters, and after a clause rather than where the kana give
        // way to Han.
        {"何も保存されません", 70, {"何も", "保存されません"}},
        {"あいうえお、かきくけこさし", 80, {"あいうえお、", "かきくけこさし"}},
        // A particle stays with the word before it.
        {"あそこは届きにくいですね。ハサミをタップして、砂を選びましょう！",
         170,
         {"あそこは届きにくいですね。ハサミを", "タップして、砂を選びましょう！"}},
        {"ひとつ、ふたつ、みっつ、よっつ、いつつ、むっつ。",
         100,
         {"ひとつ、ふたつ、", "みっつ、よっつ、", "いつつ、むっつ。"}},
        // Chinese shows no seam between words, but the game's common words stay whole.
        {"选沙子或彩色地砖，剪掉一层。", 90, {"选沙子或彩色地砖，", "剪掉一层。"}},
        // A particle such as 的 stays with the word before it, and a demonstrative with the word after it.
        {"它会显示的卡片", 60, {"它会", "显示的卡片"}},
        {"设置保存在这台电脑上。", 60, {"设置保存在", "这台电脑上。"}},
        // ん never opens a line, though the lines are then less even.
        {"しません。しません。", 40, {"しま", "せん。し", "ません。"}},
        // Three characters on the last line even where the lines then differ more.
        {"あいうえおか。", 50, {"あいう", "えおか。"}},
        // After a particle that ends a phrase rather than inside a word or before a particle, though the lines then
        // differ more, and never between two particles that are read as one.
        {"レンガのとなりでそろえると1層こわれます。", 80, {"レンガのとなりで", "そろえると", "1層こわれます。"}},
        {"色タイルは同じ色をそろえたときだけ消えます。", 130, {"色タイルは同じ色を", "そろえたときだけ消えます。"}},
        {"ボールはみんな目を覚ましました。", 70, {"ボールは", "みんな目を", "覚ましました。"}},
        {"鉄のフェンスは何をしてもこわれません。", 80, {"鉄のフェンスは", "何をしても", "こわれません。"}},
        // A compound whose Han characters a lone kana joins stays whole.
        {"ブロックを組み合わせると大爆発。", 70, {"ブロックを", "組み合わせると", "大爆発。"}},
    };
    for (const auto& [text, width, lines] : cases) EXPECT_EQ(Lines(text, {width, 500}), lines) << text;
}

// A line more where the box has room for it reads better than a word parted from its ending or its particle.
TEST_F(TextTest, KeepsChineseAndJapaneseWordsWhole) {
    const std::tuple<const char*, Vec2, std::vector<std::string>> cases[] = {
        {"ダーツで真ん中のブロックを選ぶと消えます。",
         {120, 500},
         {"ダーツで真ん中の", "ブロックを選ぶと", "消えます。"}},
        {"ななめのブロックをけします。", {80, 500}, {"ななめの", "ブロックを", "けします。"}},
        {"ななめのブロックをけします。", {80, 50}, {"ななめのブロック", "をけします。"}},
        // An ending never opens a line, and what looks like a particle is none after a mark, nor where it ends the
        // stem of a verb in Han.
        {"ウサギは急がないとにげます。", {90, 500}, {"ウサギは急がないと", "にげます。"}},
        {"急がないと、にげてしまいます。", {80, 500}, {"急がないと、", "にげて", "しまいます。"}},
        {"ブロックを当ててこわします。", {80, 500}, {"ブロックを当てて", "こわします。"}},
        {"遠くまで飛ばしてあげます。", {80, 500}, {"遠くまで飛ばして", "あげます。"}},
        // A particle after a word in kana ends a phrase too.
        {"色のついたものをそろえて集めましょう。", {110, 500}, {"色のついたものを", "そろえて集めましょう。"}},
    };
    for (const auto& [text, box, lines] : cases) EXPECT_EQ(Lines(text, box), lines) << text;
}

// Of breaks inside a run of kana or Han, "|" marks the break.
TEST(LineBreaks, TellsABreakInsideAWordFromOneBetweenPhrases) {
    const std::pair<std::string_view, bool> cases[] = {
        // After a particle or a word that ends a phrase, and between two Chinese words.
        {"そろえると|できます", false},
        {"価値は|ありません", false},
        {"12個ごと|つかまえます", false},
        {"炸掉|周围", false},
        {"显示的|卡片", false},
        {"保存在|这台", false},
        // Inside a word, between a word and its ending or particle, and inside a listed Chinese word.
        {"す|べて", true},
        {"送信し|ません", true},
        {"急が|ない", true},
        {"飛ば|しましょう", true},
        {"飛|んで", true},
        {"全|部かって", true},
        {"ブロック|を", true},
        {"できること|が", true},
        {"服务|器", true},
        {"数|据", true},
        {"显示|的", true},
    };
    for (const auto& [marked, parts] : cases) {
        const std::size_t bar = marked.find('|');
        const std::string text = std::string(marked.substr(0, bar)) + std::string(marked.substr(bar + 1));
        EXPECT_EQ(PartsAWord(ReadGlyphs(text), ReadGlyphs(marked.substr(0, bar)).size()), parts) << marked;
    }
}

TEST_F(TextTest, EvensOutASpacedTextThatAsksForIt) {
    const std::string notice = "Your progress cannot be saved: the data folder cannot be written to.";
    EXPECT_THAT(Lines(notice, {650, 500}), ElementsAre(notice.substr(0, 56), "written to."));
    label->evenLines = true;
    EXPECT_THAT(Lines(notice, {650, 500}), ElementsAre(notice.substr(0, 34), notice.substr(35)));
}

TEST_F(TextTest, HangsABulletedParagraphsLaterLinesUnderItsText) {
    label->align = Align::Left;
    const std::vector<TextShape> shapes = Shapes("• ab cd efg\nab cd efg", {70, 500});
    ASSERT_EQ(shapes.size(), 4u);
    EXPECT_EQ(shapes[0].text, "• ab cd");
    EXPECT_EQ(shapes[1].text, "efg");
    EXPECT_EQ(shapes[1].origin.x, shapes[0].origin.x + 20);
    EXPECT_EQ(shapes[3].origin.x, shapes[2].origin.x) << "and only under a bullet";
}

TEST_F(TextTest, ShrinksToItsBoxInsteadOfSplittingAWordOrOverflowing) {
    EXPECT_THAT(Lines("Donaudampfer", {60, 100}), ElementsAre("Donaudampfer"));
    EXPECT_NEAR(label->Extent().x, 58, 2);

    Lines("one two three four five six", {100, 30});
    EXPECT_LE(label->Extent().y, 30);
    EXPECT_EQ(Shapes("ok", {100, 30}).front().size, 20) << "and grows back";
}

TEST_F(TextTest, AlignsInItsBoxOrAroundItsPosition) {
    EXPECT_EQ(Shapes("abcd", {0, 0}).front().origin, Vec2(-20, 0));
    label->align = Align::Right;
    label->verticalAlign = VerticalAlign::Top;
    EXPECT_EQ(Shapes("abcd", {200, 100}).front().origin, Vec2(60, 40));
}

TEST_F(TextTest, ColourTagsTakeNoRoomAndBrokenOnesShowAsTheyStand) {
    const std::vector<TextShape> shapes = Shapes("a<color=#ff0000>bc</color>d", {0, 0});
    ASSERT_EQ(shapes.size(), 3u);
    EXPECT_EQ(shapes[2].origin.x, 10);
    EXPECT_EQ(runtime->BuildDrawList()[1].color, Color::Hex(0xff0000));
    EXPECT_EQ(runtime->BuildDrawList()[2].color, kWhite);

    EXPECT_THAT(Lines("<color=red>a</color><color=", {0, 0}), ElementsAre("<color=red>a</color><color="));
}

}  // namespace
}  // namespace frelbix
