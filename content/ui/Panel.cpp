#include "content/ui/Panel.h"

#include "content/ui/Layout.h"
#include "content/ui/PopupEntrance.h"
#include "content/ui/Shapes.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Modal.h"

namespace content::ui {

engine::Image* Panel(const std::string& name, engine::Transform* parent, glm::vec2 anchorMin, glm::vec2 anchorMax,
                     const glm::vec4& colour) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    Place(object, anchorMin, anchorMax);
    auto* image = object->AddComponent<engine::Image>();
    image->color = colour;
    image->raycastTarget = false;  // decoration lets presses through to the joystick
    return image;
}

engine::Image* Card(const std::string& name, engine::Transform* parent, glm::vec2 anchorMin, glm::vec2 anchorMax,
                    const glm::vec4& colour) {
    engine::Image* image = Panel(name, parent, anchorMin, anchorMax, colour);
    Shapes::Lift(*image);
    // Straight under a popup it is the popup's box: it makes the entrance.
    if (parent && parent->gameObject()->GetComponent<engine::Modal>())
        image->gameObject()->AddComponent<PopupEntrance>();
    return image;
}

}  // namespace content::ui
