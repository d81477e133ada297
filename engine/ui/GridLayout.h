#pragma once
#include "engine/core/Component.h"

namespace engine {

// Lays the active children of its object out in rows of `columns` equal
// cells across its width, top to bottom in child order, and sets its own
// height to hold them all: a scrolling list's content. Laid out after every
// frame's updates, so added, moved or hidden cells find their place.
class GridLayout : public Component {
public:
    int columns = 3;
    float cellHeight = 100.0f;
    float spacing = 10.0f;  // between cells and around them, canvas units

    void Arrange();
    void LateUpdate() override { Arrange(); }
};

}  // namespace engine
