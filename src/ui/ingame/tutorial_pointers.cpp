/*
 * Lends pointing icons from the pool and keeps them in icons until GiveBack returns them all. The
 * pointing methods get their icon through Take, which records it, and then set where it stands.
 * Arrows at a marker or a slot have no parent and are placed in world space, while the cell arrow
 * and the finger hang under Blocks and use local positions.
 */
#include "ui/ingame/tutorial_pointers.h"

#include "board/create_manager.h"
#include "board/object_utils.h"
#include "core/pools.h"
#include "engine/node.h"

namespace frelbix {
namespace {

constexpr char kArrow[] = "Icon_Arrow";
constexpr char kSwapArrow[] = "Icon_Move1";
constexpr float kDepth = -1400;
constexpr float kAboveToolBar = -4.704f;
constexpr float kFingerDrop = -0.3f;

struct ArrowPlace {
    const char* templateName;
    Vec2 offset;
    float turn = 0;
    bool isMirrored = false;  // after the turn
};

// PointAtCell looks rows up by an index that counts from 1, so their order matters: 1 reads the
// first row and 13 the last.
constexpr ArrowPlace kArrowPlaces[] = {
    {kSwapArrow, {-0.474f, 0}, 0},
    {kSwapArrow, {-0.25f, 0.433f}, -60},
    {kSwapArrow, {0.268f, 0.464f}, -120},
    {kSwapArrow, {0.503f, 0}, 180},
    {kSwapArrow, {0.264f, -0.457f}, 120},
    {kSwapArrow, {-0.253f, -0.438f}, 60},
    {kSwapArrow, {0.474f, 0}, 0, true},
    {kSwapArrow, {0.264f, 0.456f}, -60, true},
    {kSwapArrow, {-0.292f, 0.505f}, -120, true},
    {kSwapArrow, {-0.524f, 0}, 180, true},
    {kSwapArrow, {-0.243f, -0.422f}, 120, true},
    {kSwapArrow, {0.256f, -0.443f}, 60, true},
    {kArrow, {-0.02f, 0}},
};

}  // namespace

void TutorialPointers::PointFrom(Ref<Node> marker) {
    const Ref<Node> arrow = Take(kArrow);
    arrow->SetWorldPosition({Vec2(marker->WorldPosition()), kDepth});
    arrow->rotation = marker->rotation;
}

void TutorialPointers::PointAtSlot(Ref<Node> slot) {
    Take(kArrow)->SetWorldPosition({slot->WorldPosition().x, kAboveToolBar, kDepth});
}

void TutorialPointers::PointAtCell(DataPos cell, int arrowIndex) {
    if (arrowIndex < 1 || arrowIndex > std::ssize(kArrowPlaces)) return;
    const ArrowPlace& place = kArrowPlaces[arrowIndex - 1];
    const Ref<Node> arrow = Take(place.templateName, CreateManager::Instance()->Blocks);
    arrow->localPosition = ObjectUtils::GetPosFXTuto(cell, place.offset.x, place.offset.y);
    // A node is scaled before it is turned, so a mirrored one turns the other way.
    arrow->localScale.x = place.isMirrored ? -1 : 1;
    // Index 8 reads a mirrored row with turn -60: the scale is -1, so the rotation becomes 60.
    arrow->rotation = place.turn * arrow->localScale.x;
}

void TutorialPointers::ShowSwap(DataPos from, DataPos to) {
    const Ref<Node> finger = Take("Icon_Finger", CreateManager::Instance()->Blocks);
    finger->localPosition = ObjectUtils::GetPosFXTutoFinger(from, kFingerDrop);
    // A round lasts 1.3 seconds. The tint is reset first because the round before ended with the
    // finger faded out.
    fingerLoop = Tween::Sequence()
                     .AppendCallback([finger] { finger->tint = kWhite; })
                     .Append(Tween::LocalMove(finger, ObjectUtils::GetPosFXTutoFinger(to, kFingerDrop), 1.0f))
                     .Append(Tween::Fade(finger, 0, 0.3f))
                     .Loops(Tween::kForever);
}

void TutorialPointers::GiveBack() {
    // The loop never ends by itself and holds the finger, so it must stop before the pool can lend
    // that node out again.
    fingerLoop.Kill();
    // The exchange leaves icons empty, so a second call does not return an icon twice.
    for (const Ref<Node>& icon : std::exchange(icons, {})) GameUIPool().Despawn(icon);
}

Ref<Node> TutorialPointers::Take(const char* templateName, Ref<Node> parent) {
    return icons.emplace_back(GameUIPool().Spawn(templateName, parent));
}

}  // namespace frelbix
