/*
 * Polls the held pointer on each frame, and spawns pooled nodes on request, remembering them for a
 * common return to the pool.
 */
#include "ui/widgets/test_rigs.h"

#include <array>

#include "engine/input.h"
#include "engine/node_state.h"
#include "engine/pick.h"
#include "engine/random.h"
#include "platform/log.h"

namespace frelbix {

void Test::OnFrame() {
    if (Input::Held() && Pick(Input::PointerInWorld())) Log::Info("sdsd");
}

void mainTest::button(int number) {
    constexpr std::array kTemplates{"test100", "test150", "test200", "test300", "test400", "test600"};
    // Button 1 is index 0; `at` throws std::out_of_range for 0 or 7 instead of reading outside the
    // array.
    const Ref<Node> object = spawned.emplace_back(pool->Spawn(kTemplates.at(number - 1)));
    LocalPosition(*object) = {Random::Decoration().Range(-3, 3), Random::Decoration().Range(-4, 4), 2};
}

void mainTest::allRemove() {
    for (const Ref<Node>& object : spawned) pool->Despawn(object);
}

}  // namespace frelbix
