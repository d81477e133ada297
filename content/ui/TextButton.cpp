#include "content/ui/TextButton.h"

#include "content/ui/Label.h"
#include "content/ui/Panel.h"
#include "content/ui/PressBounce.h"
#include "content/ui/Shapes.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace content::ui {

engine::Button* TextButton(const std::string& name, engine::Transform* parent, const std::string& text,
                           glm::vec2 anchorMin, glm::vec2 anchorMax, const glm::vec4& colour) {
    engine::Image* face = Panel(name, parent, anchorMin, anchorMax, colour);
    face->raycastTarget = true;
    Shapes::Lift(*face);
    Label("Label", face->transform(), text, 64, glm::vec2(0.0f), glm::vec2(1.0f));
    face->gameObject()->AddComponent<PressBounce>();
    return face->gameObject()->AddComponent<engine::Button>();
}

}  // namespace content::ui
