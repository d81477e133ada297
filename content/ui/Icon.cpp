/*
 * Reuses Panel for placement and tint, then gives it a sprite of its own around the picture, so
 * several icons can share one texture.
 */
#include "content/ui/Icon.h"

#include "content/ui/Panel.h"
#include "engine/ui/Image.h"

namespace content::ui {

engine::Image* Icon(const std::string& name, engine::Transform* parent, glm::vec2 anchorMin, glm::vec2 anchorMax,
                    std::shared_ptr<engine::Texture> picture, const glm::vec4& tint) {
    engine::Image* icon = Panel(name, parent, anchorMin, anchorMax, tint);
    icon->sprite = std::make_shared<engine::Sprite>(name, std::move(picture));
    return icon;
}

}  // namespace content::ui
