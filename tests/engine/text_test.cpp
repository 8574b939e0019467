#include "engine/draw/text.h"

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
        {"あいうえおかき", {"あいうえお", "かき"}},
        {"あいうえお。か", {"あいうえ", "お。か"}},
        {"あいうえ「お」", {"あいうえ", "「お」"}},
        {"가나다 라마바", {"가나다", "라마바"}},
        // A last line is never one character, but a last word in a spaced script may stand alone.
        {"あいうえおか", {"あいうえ", "おか"}},
        {"あいうえおか。", {"あいうえ", "おか。"}},
        {"ab cd e", {"ab cd", "e"}},
        // A number stays with its counter, and a coloured phrase stays whole.
        {"あいうえ1つ", {"あいうえ", "1つ"}},
        {"选周围的十二个", {"选周围的", "十二个"}},
        {"あいうブロック", {"あいう", "ブロック"}},
        {"あいう<color=#ff0000>えおか</color>き", {"あいう", "えおか", "き"}},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(Lines(text, {50, 500}), lines) << text;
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
