/*
 * Runs a bomb's countdown from arming to blast. A phase event sets addTrigger, AddState spends it
 * to move one state on, and the Destroy state hands the bomb and its neighbours to DestroyManager
 * together. The picture is not set along with the state; OnLateFrame notices the difference and
 * redraws.
 */
#include "obstacles/bomb_block.h"

#include <algorithm>

#include "board/create_manager.h"
#include "board/hexa_object.h"
#include "board/object_utils.h"
#include "core/image_manager.h"
#include "core/pools.h"
#include "core/timeline_manager.h"
#include "destruction/destroy_manager.h"
#include "engine/animation/animator.h"

namespace frelbix {
namespace {

constexpr float kBlastSeconds = 1;

struct Step {
    std::string_view drawing;
    std::string_view clip;  // each "_start" clip leads on to its loop
};

// By state.
constexpr Step kSteps[] = {
    {"obstacle/bomb_4", ""},
    {"obstacle/bomb_4", "idle01"},
    {"obstacle/bomb_3", "idle02_start"},
    {"obstacle/bomb_2", "idle03_start"},
    {"obstacle/bomb_1", "idle04_start"},
    {"obstacle/bomb_1", "end"},
};

const Step& StepOf(Bomb_Block::State state) {
    // The state's number is the row index, so the rows must keep the order of the State
    // enumeration.
    return kSteps[static_cast<int>(state)];
}

}  // namespace

void Bomb_Block::OnEnable() {
    timeLineRx = TimelineManager::Instance()->currentEventTypeRxProp.Subscribe([this](EventType phase) {
        if (phase == EventType::Swap_End || phase == EventType::Making_End) addTrigger = true;
    });
}

// The spawner, the colour roll and the count step all change what the bomb should look like, so it watches for itself.
void Bomb_Block::OnLateFrame() {
    const Ref<HexaObject> block = Block();
    if (shownState == currentState && shownColor == block->Color()) return;
    shownState = currentState;
    shownColor = block->Color();
    block->ShowPicture(InColor(StepOf(shownState).drawing, shownColor));
}

void Bomb_Block::AddState() {
    // However often this is called between two arming events, the count moves once.
    if (!addTrigger) return;
    addTrigger = false;
    // Past Step_4 the state stays at Destroy: 4 + 1 gives 5, and 5 + 1 is held at 5, the last row
    // of kSteps.
    currentState = std::min(State(static_cast<int>(currentState) + 1), State::Destroy);
    bombAnimation->Play(StepOf(currentState).clip);
    if (currentState == State::Destroy) DestroyAroundBlock(BlockAt(Block()->Cell()));
}

void Bomb_Block::DestroyAroundBlock(Ref<HexaObject> bomb) {
    BlockList blasted;
    if (bomb) {
        blasted.push_back(bomb);
        for (const PositionType direction : kSideDirections) {
            const std::optional<DataPos> cell = ObjectUtils::GetPositionType(bomb->Cell(), direction);
            const Ref<HexaObject> neighbour = cell ? BlockAt(*cell) : nullptr;
            if (neighbour && neighbour->Type() != BlockType::Rainbow) blasted.push_back(neighbour);
        }
        EffectPool().SpawnFor(kBlastSeconds, "FX_BombBlast", ObjectUtils::GetPosFX(bomb->Cell()));
    }
    // Without a bomb the list is empty when it is passed on.
    DestroyManager::Instance()->DestoryBlocks_re(blasted);
}

}  // namespace frelbix
