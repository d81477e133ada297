#pragma once
#include "engine/ui/FocusLook.h"

namespace content::ui {

// The frame round the widget that the keys and the gamepad would press:
// deep gold, thick enough to find at a glance on any button of the kit.
engine::FocusLook FocusLook();

}  // namespace content::ui
