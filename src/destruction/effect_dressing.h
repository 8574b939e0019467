// Effects are drawn once, and are given the pictures of the blocks that they stand for when they are spawned.
#pragma once

#include <string_view>

#include "board/data_pos.h"
#include "core/hexa_object_define.h"
#include "engine/pool.h"
#include "platform/picture.h"

namespace frelbix {

// At the cell's effect position. The caller gives it back.
Ref<Node> SpawnOnCell(Pool& pool, std::string_view effect, DataPos cell);

void Dress(Ref<Node> effect, std::string_view child, Picture picture);

// The nearest colour that special blocks have pictures in; level data may hold others.
ColorType DrawableColor(ColorType color);

// Effects turn a rocket onto its axis themselves, so they all show the upright one.
Picture UprightRocket(ColorType color);
void DressRocketHalves(Ref<Node> effect, ColorType color);

}  // namespace frelbix
