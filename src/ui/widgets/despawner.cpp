/*
 * Enabling starts a routine that waits for lifeTime, capped at ten seconds: a lifeTime of 12 waits
 * 10, logs an error and then despawns.
 */
#include "ui/widgets/despawner.h"

#include <algorithm>

#include "engine/node.h"
#include "engine/pool.h"
#include "platform/log.h"

namespace frelbix {

void Despawner::OnEnable() {
    if (lifeTime > 0) StartRoutine(Live());
}

Routine Despawner::Live() {
    co_await Seconds(std::min(lifeTime, SAFETY_QUIT_TIME));
    if (lifeTime > SAFETY_QUIT_TIME) Log::Error("[Despawner] SAFE QUIT {}", node->name);
    Despawn();
}

void Despawner::Despawn() {
    if (!poolName.empty()) Pool::Named(poolName).Despawn(node);
}

}  // namespace frelbix
