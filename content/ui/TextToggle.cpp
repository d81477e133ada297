/*
 * Builds a check box whose face takes the presses and carries the Toggle, while the mark nested in
 * the box at its right is the Toggle's graphic.
 */
#include "content/ui/TextToggle.h"

#include "content/ui/Label.h"
#include "content/ui/Palette.h"
#include "content/ui/Panel.h"
#include "content/ui/Shapes.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace content::ui {

engine::Toggle* TextToggle(const std::string& name, engine::Transform* parent, const std::string& text,
                           glm::vec2 anchorMin, glm::vec2 anchorMax, const glm::vec4& colour) {
    engine::Image* face = Panel(name, parent, anchorMin, anchorMax, colour);
    // Box and mark stay as Panel made them, letting presses through, so the face has to catch
    // them.
    face->raycastTarget = true;
    Shapes::Lift(*face);
    // The caption stops at 0.75 of the width, short of the box at 0.78.
    Label("Label", face->transform(), text, 64, glm::vec2(0.0f), {0.75f, 1.0f});
    engine::Image* box = Panel("Box", face->transform(), {0.78f, 0.15f}, {0.94f, 0.85f}, Palette::SHADE);
    engine::Image* mark = Panel("Mark", box->transform(), glm::vec2(0.2f), glm::vec2(0.8f), Palette::TEXT);
    auto* toggle = face->gameObject()->AddComponent<engine::Toggle>();
    toggle->graphic = mark;
    return toggle;
}

}  // namespace content::ui
