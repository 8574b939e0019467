/*
 * Checks that all that looks at the node tree agrees on where things are and what is in front: the
 * draw list, picks, widget searches and moves between parents. The tests build small trees and
 * compare the picture names from BuildDrawList, or the node that Pick or WidgetAt finds, with what
 * the tree should give. A smaller z is nearer, and at equal depth the later in the tree is in
 * front. The last test instead pushes pointer events and follows how they are spread over frames.
 */
#include <gmock/gmock.h>

#include "engine/draw/image.h"
#include "engine/draw/sprite.h"
#include "engine/input.h"
#include "engine/node.h"
#include "engine/pick.h"
#include "engine/widgets/widget.h"
#include "engine/widgets/widget_events.h"
#include "support/engine_fixture.h"

namespace frelbix {
namespace {

using testing::ElementsAre;

class SpaceTest : public EngineTest {};

TEST_F(SpaceTest, SpritesAndWidgetsShareOneWorldAndOneOrder) {
    const Ref<Node> group = Node::Create("group");
    group->localPosition = {1, 0, -10};
    // Depths add up along the parents: -10 and -5 make -15, in front of the two at -10, which are
    // drawn in tree order though one is a sprite and the other a widget.
    AddSprite(group, "", "front", {1, 2, -5});
    AddSprite(group, "", "tied first");
    const Ref<Node> widget = CreateCanvas("canvas")->AddChild("widget");
    widget->size = Vec2(40);
    widget->anchor = {0.5f, 1};
    widget->SetAnchoredPosition({0, -440});
    widget->localPosition.z = -10;
    widget->Add<Image>("tied second");
    AddSprite(nullptr, "", "back");
    AddSprite(nullptr, "", "hidden")->node->SetActive(false);

    std::vector<std::string> order;
    for (const DrawCommand& command : runtime->BuildDrawList()) {
        // std::get throws if a command holds another shape, so these trees may draw nothing but
        // pictures.
        order.push_back(std::get<PictureShape>(command.shape).picture.Name());
    }
    EXPECT_THAT(order, ElementsAre("back", "tied first", "tied second", "front"));
    // The front sprite is at (1, 0) plus (1, 2), so (2, 2) in the world, and at (200, 200) in the
    // draw list: 100 there to one world unit.
    EXPECT_EQ(runtime->BuildDrawList().back().placement.position, Vec2(200, 200));
    // Placed by an anchor and an offset of -440, the widget still gives its position in world
    // units, within rounding.
    EXPECT_NEAR(widget->WorldPosition().y, 2, 1e-5);
}

// The walk over what shows looks only at the children that are switched on, as the parent last counted them: each way
// in which the children change must make it count again.
TEST_F(SpaceTest, TheDrawnOrderFollowsEveryChangeToTheChildren) {
    const Ref<Node> pool = Node::Create("pool");
    const Ref<Node> other = Node::Create("other");
    for (const char* name : {"a", "b", "c", "d"}) AddSprite(pool, name, name);
    // Builds the list anew at each call, so each check sees the tree as the change just before it
    // left it.
    const auto drawn = [&] {
        std::vector<std::string> names;
        for (const DrawCommand& command : runtime->BuildDrawList()) {
            names.push_back(std::get<PictureShape>(command.shape).picture.Name());
        }
        return names;
    };
    // Searches under pool only, so "a" can no longer be found this way once it has moved to other.
    const auto child = [&](std::string_view name) { return pool->Find(name); };
    EXPECT_THAT(drawn(), ElementsAre("a", "b", "c", "d"));
    child("b")->SetActive(false);
    EXPECT_THAT(drawn(), ElementsAre("a", "c", "d")) << "switched off";
    child("b")->SetActive(true);
    child("d")->SetAsFirstSibling();
    EXPECT_THAT(drawn(), ElementsAre("d", "a", "b", "c")) << "moved in the order";
    child("a")->SetParent(other);
    // The node other was created after pool, so at equal depth its children come after all of
    // pool's.
    EXPECT_THAT(drawn(), ElementsAre("d", "b", "c", "a")) << "moved to another parent";
    AddSprite(pool, "e", "e");
    child("c")->Destroy();
    // Destroy takes effect at the end of a frame; without this one, c would still be drawn.
    Frames();
    EXPECT_THAT(drawn(), ElementsAre("d", "b", "e", "a")) << "one came and one went";
    pool->SetActive(false);
    EXPECT_THAT(drawn(), ElementsAre("a")) << "the parent switched off";
}

// The draw list walks only the nodes that carry a graphic, and asks only their graphics: each must still draw in the
// order of all the nodes, however its components came.
TEST_F(SpaceTest, TheDrawListAsksEveryGraphicInOrderAndNothingElse) {
    const Ref<Node> picked = Node::Create("picked");
    picked->Add<PickShape>(PickShape::Box(Vec2(1)));
    picked->Add<Sprite>("after a component that does not draw");
    picked->Add<Sprite>("second on its node");
    // A depth of 2 puts this node behind the rest, so its two sprites come first, in the order
    // they were added.
    picked->localPosition.z = 2;
    const Ref<Node> pickOnly = Node::Create("pick only");
    pickOnly->Add<PickShape>(PickShape::Box(Vec2(1)));
    AddSprite(pickOnly, "", "under a node that does not draw");
    const Ref<Sprite> switchedOff = AddSprite(nullptr, "", "switched off");
    // Switches off the component alone; its node stays active.
    switchedOff->SetEnabled(false);
    const Ref<Sprite> clear = AddSprite(nullptr, "", "clear");
    // A tint without alpha on the node hides its own sprite and also the child's below.
    clear->node->tint = kWhite.WithAlpha(0);
    AddSprite(clear->node, "", "under a clear one");
    AddSprite(nullptr, "", "in front", {0, 0, -1});

    std::vector<std::string> order;
    for (const DrawCommand& command : runtime->BuildDrawList()) {
        order.push_back(std::get<PictureShape>(command.shape).picture.Name());
    }
    EXPECT_THAT(order, ElementsAre("after a component that does not draw", "second on its node",
                                   "under a node that does not draw", "in front"));
}

TEST_F(SpaceTest, ReparentingKeepsLocalValuesExactlyOrTheWorldsNearly) {
    const Ref<Node> turned = Node::Create("turned");
    turned->localPosition = {1, 1, -3};
    turned->localScale = Vec2(1.1f);
    turned->rotation = 30;
    const Ref<Node> node = Node::Create("node");
    node->localPosition = {0.1f, 0.469f, 0};

    node->SetParent(turned);
    // By default the local values are left untouched, so they can be compared exactly, while the
    // node moves in the world.
    EXPECT_EQ(node->localPosition, Vec3(0.1f, 0.469f, 0));
    const Vec3 before = node->WorldPosition();
    node->SetParent(nullptr, Node::Keep::World);
    // Keeping the world position means working out new local values through the parent's turn and
    // scale, which costs some rounding.
    EXPECT_LT(Distance(node->WorldPosition(), before), 1e-5);
    // Turn and scale act on x and y only, so the depth is a plain sum, -3 plus 0, and stays exact.
    EXPECT_EQ(node->localPosition.z, -3);
    // A vector without length has no direction; it comes back as zero instead of being divided by
    // zero.
    EXPECT_EQ(Normalized(Vec2(0)), Vec2(0));
}

TEST_F(SpaceTest, MovingAlongOneWorldAxisLandsWhereSettingTheWholePositionWould) {
    const Ref<Node> parent = Node::Create("parent");
    parent->localPosition = {3, -2, 0};
    parent->localScale = {2, 0.5f};
    // With a turn and an uneven scale, a move along one world axis changes both local coordinates,
    // so writing just one of them would land elsewhere.
    parent->rotation = 30;
    for (const int axis : {0, 1}) {
        const Ref<Node> moved = parent->AddChild("moved");
        const Ref<Node> set = parent->AddChild("set");
        moved->localPosition = set->localPosition = {1, 4, -3};
        // Keeps the present world position and replaces one coordinate, which is what SetWorldAxis
        // must come to.
        Vec2 wanted(set->WorldPosition());
        wanted[axis] = 5.5f;
        set->SetWorldXY(wanted);
        moved->SetWorldAxis(axis, 5.5f);
        EXPECT_EQ(moved->localPosition, set->localPosition) << "axis " << axis;
    }
}

TEST_F(SpaceTest, APickTakesTheFrontShapeWhateverWidgetsCoverIt) {
    const Ref<Node> front = Node::Create("front"), back = Node::Create("back");
    front->localPosition = {1, 0, -1};
    front->Add<PickShape>(PickShape::RegularPolygon(6, 0.5f));
    back->Add<PickShape>(PickShape::Box(Vec2(4)));
    const Ref<Node> cover = CreateCanvas("cover");
    cover->localPosition.z = -100;
    // The blocker is by far the nearest thing, but a pick looks at shapes only and goes through
    // widgets.
    cover->Add<Blocker>();

    EXPECT_EQ(Pick({1.45f, 0}), front);
    // This point is 0.45 and 0.4 from the hexagon's centre, about 0.6 in all and so outside it,
    // and falls through to the box. The box is 4 wide and ends at x = 2, so the pick at 3 finds
    // nothing.
    EXPECT_EQ(Pick({1.45f, 0.4f}), back);
    EXPECT_FALSE(Pick({3, 0}));
}

// A pick looks only at the nodes that carry a shape, each down its own line of parents, and must see each as the
// scene shows it: turned and moved with its parents, gone with a parent switched off or flattened, a child in front
// of its parent at one depth, and the survivors in front of the scene's nodes at one depth.
TEST_F(SpaceTest, APickSeesAShapeAsItsParentsShowIt) {
    const Ref<Node> parent = Node::Create("parent"), shape = parent->AddChild("shape");
    const Ref<Node> inner = shape->AddChild("inner");
    shape->Add<PickShape>(PickShape::Box(Vec2(1)));
    inner->Add<PickShape>(PickShape::Box(Vec2(0.5f)));
    parent->localPosition = {2, 0, 0};
    parent->rotation = 90;
    shape->localPosition = {1, 0, 0};
    // Turned by 90 degrees, the offset (1, 0) points up, which puts both shapes at (2, 1). The
    // point (2.4, 1) is 0.4 off: beyond the inner box's 0.25 but within the outer one's 0.5.
    // Without the turn they would be at (3, 0).
    EXPECT_EQ(Pick({2, 1}), inner);
    EXPECT_EQ(Pick({2.4f, 1}), shape);
    EXPECT_FALSE(Pick({3, 0}));

    // A scale of 0 leaves the shapes no area to hit, and no way back from a world point to a local
    // one.
    parent->localScale = {1, 0};
    EXPECT_FALSE(Pick({2, 1}));
    parent->localScale = {1, 1};
    parent->SetActive(false);
    EXPECT_FALSE(Pick({2, 1}));
    parent->SetActive(true);

    const Ref<Node> survivor = Node::Create("survivor");
    survivor->Add<PickShape>(PickShape::Box(Vec2(10)));
    survivor->SurviveSceneLoads();
    // All three shapes cover this point at depth 0, and the survivor wins; one step back in depth,
    // it loses to the inner shape again.
    EXPECT_EQ(Pick({2, 1}), survivor);
    survivor->localPosition.z = 1;
    EXPECT_EQ(Pick({2, 1}), inner);
}

// Picks and widget searches look for the front-most without sorting; they must agree with the drawing order.
TEST_F(SpaceTest, OfEqualDepthsTheLaterInTheTreeIsInFrontForPicksAndWidgetsAlike) {
    const Ref<Node> tied = Node::Create("tied"), deep = Node::Create("deep");
    deep->localPosition.z = 5;
    const Ref<Node> deepFront = deep->AddChild("deep front");
    // 5 and -5 make 0, level with tied. Being later in the tree, this one wins until tied becomes
    // the last sibling; "last but behind" is later still but lies at depth 1.
    deepFront->localPosition.z = -5;
    const Ref<Node> lastButBehind = Node::Create("last but behind");
    lastButBehind->localPosition.z = 1;
    for (const Ref<Node>& node : {tied, deepFront, lastButBehind}) node->Add<PickShape>(PickShape::Box(Vec2(1)));
    EXPECT_EQ(Pick({0, 0}), deepFront);
    tied->SetAsLastSibling();
    EXPECT_EQ(Pick({0, 0}), tied);

    const Ref<Node> canvas = CreateCanvas("canvas");
    std::vector<Ref<Widget>> widgets;
    for (const char* name : {"first", "second", "third"}) {
        const Ref<Node> widget = canvas->AddChild(name);
        widget->size = Vec2(100);
        widgets.push_back(widget->Add<Blocker>());
    }
    widgets[2]->node->localPosition.z = 1;
    // The third widget is last in the tree but has been moved back, so the second is in front of
    // both others.
    EXPECT_EQ(WidgetAt({0, 0}), widgets[1]);
    const std::vector<WidgetInfo> shown = VisibleWidgets([](const Node& node) { return node.name != "second"; });
    ASSERT_EQ(shown.size(), 2u);
    // The result runs from back to front: the third at depth 1, then the first at 0.
    EXPECT_EQ(shown[0].node, widgets[2]->node);
    EXPECT_EQ(shown[1].node, widgets[0]->node);
}

TEST_F(SpaceTest, AWholeDragInsideOneFrameIsSeenStepByStep) {
    const InputEvent flick[] = {PointerMoved{{10, 0}}, ButtonChanged{PointerButton::Left, true}, PointerMoved{{50, 0}},
                                PointerMoved{{90, 0}}, ButtonChanged{PointerButton::Left, false}};
    for (const InputEvent& event : flick) runtime->Push(event);

    std::vector<std::tuple<float, bool, bool, bool>> frames;
    for (int i = 0; i < 4; ++i) {
        Frames();
        frames.emplace_back(Input::PointerOnCanvas().x, Input::Pressed(), Input::Held(), Input::Released());
    }
    using testing::FieldsAre;
    // The first frame takes the move to 10 and the press, the second both later moves, of which
    // only 90 shows, and the third the release. The fourth has nothing new and keeps the last
    // position.
    EXPECT_THAT(frames, ElementsAre(FieldsAre(10, true, true, false), FieldsAre(90, false, true, false),
                                    FieldsAre(90, false, false, true), FieldsAre(90, false, false, false)));
}

}  // namespace
}  // namespace frelbix
