#pragma once
#include <vector>

#include "engine/core/System.h"
#include "engine/input/InputSource.h"

namespace engine {

// Clears last frame's edges, then lets every source feed this frame's input.
class InputSystem : public System {
public:
    void AddSource(InputSource* source) { sources.push_back(source); }
    void RemoveSource(InputSource* source);
    void Input() override;

private:
    std::vector<InputSource*> sources;
};

}  // namespace engine
