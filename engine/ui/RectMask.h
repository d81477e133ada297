#pragma once
#include "engine/core/Component.h"

namespace engine {

// Clips the widgets under its object to its rectangle on an overlay canvas:
// nothing outside is drawn, and nothing outside catches the pointer (a list's
// cells scrolled out of view). Nested masks intersect.
class RectMask : public Component {};

}  // namespace engine
