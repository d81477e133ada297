/*
 * Polls borrowed sources in the order they were added; a later one can overwrite an earlier one's
 * stick value.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace engine {

void InputSystem::RemoveSource(InputSource* source) { std::erase(sources, source); }

void InputSystem::Input() {
    engine::Input::BeginFrame();
    for (InputSource* s : sources) s->Poll();
}

}  // namespace engine
