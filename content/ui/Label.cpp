/*
 * Creates a text object, places it by its anchors and gives it the look shared by the kit's
 * captions.
 */
#include "content/ui/Label.h"

#include <algorithm>

#include "content/ui/Layout.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace content::ui {

engine::Text* Label(const std::string& name, engine::Transform* parent, const std::string& text, int fontSize,
                    glm::vec2 anchorMin, glm::vec2 anchorMax, const glm::vec4& colour) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    Place(object, anchorMin, anchorMax);
    auto* label = object->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = colour;
    label->alignment = engine::TextAnchor::MiddleCenter;
    // Lets a press go through the caption to a button beneath it.
    label->raycastTarget = false;
    // A soft drop under every caption keeps it legible over a pale floor.
    label->shadowColor = {0.0f, 0.0f, 0.0f, 0.45f};
    // The drop grows with the font but never falls below 2 units: size 48 gives 2.88, while size
    // 20 would give only 1.2.
    label->shadowOffset = {0.0f, -std::max(2.0f, fontSize * 0.06f)};
    return label;
}

}  // namespace content::ui
