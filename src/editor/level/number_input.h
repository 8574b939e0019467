#pragma once

#include <functional>

#include "engine/widgets/input_field.h"

namespace frelbix {

// Calls `apply` when an edit of the field ends, if a keystroke has changed it since the last time and it is not empty.
// With `needsReturn`, leaving the field any other way applies nothing.
void OnNumberEntered(Ref<InputField> field, std::function<void(int)> apply, bool needsReturn = false);

}  // namespace frelbix
