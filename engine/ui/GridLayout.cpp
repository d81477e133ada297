/*
 * Pins each active child to the top-left corner, steps by cell plus spacing, and derives its own
 * height from the row count.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void GridLayout::Arrange() {
    RectTransform* self = RectTransform::Of(gameObject());
    const int cols = std::max(1, columns);
    // Width 340 with 3 columns and spacing 10 leaves (340 - 40) / 3 = 100 per cell.
    const float width = (self->rect().width - spacing * static_cast<float>(cols + 1)) / static_cast<float>(cols);
    int placed = 0;
    for (Transform* child : transform()->Children()) {
        GameObject* o = child->gameObject();
        if (!o->activeSelf()) continue;
        RectTransform* rt = RectTransform::Of(o);
        rt->anchorMin = rt->anchorMax = rt->pivot = {0.0f, 1.0f};
        rt->sizeDelta = {width, cellHeight};
        const int row = placed / cols, col = placed % cols;
        rt->SetAnchoredPosition({spacing + static_cast<float>(col) * (width + spacing),
                                 -spacing - static_cast<float>(row) * (cellHeight + spacing)});
        ++placed;
    }
    // Rounds up: 7 cells in 3 columns give 9 / 3 = 3 rows.
    const int rows = (placed + cols - 1) / cols;
    self->sizeDelta.y = spacing + static_cast<float>(rows) * (cellHeight + spacing);
}

}  // namespace engine
