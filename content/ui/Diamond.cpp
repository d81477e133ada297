/*
 * Makes the gem from a square panel turned by 45 degrees, with a smaller panel inside it as the
 * facet.
 */
#include "content/ui/Diamond.h"

#include "content/ui/Palette.h"
#include "content/ui/Panel.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace content::ui {

engine::Image* Diamond(const std::string& name, engine::Transform* parent, glm::vec2 anchor, float size) {
    // The square's diagonal is the gem's width.
    engine::Image* gem = Panel(name, parent, anchor, anchor, Palette::DIAMOND);
    // The factor is one over the square root of two: a size of 56 gives sides of about 39.6.
    gem->rectTransform()->sizeDelta = glm::vec2(size * 0.7071f);
    gem->transform()->SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
    // As a child of the gem, the facet is placed in the square's own axes and turns with it.
    Panel("Shine", gem->transform(), {0.5f, 0.5f}, {0.85f, 0.85f}, Palette::DIAMOND_SHINE);
    return gem;
}

}  // namespace content::ui
