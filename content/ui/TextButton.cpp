/*
 * Assembles a button on one raised face that carries the Image, PressBounce and Button, with the
 * caption as a child named Label. The icon functions work on such a face afterwards: they go
 * through Arrange, which adds the pictogram and finds the caption by that name to move it. AddIcon
 * also shrinks the caption's font, while AddIconAbove keeps its size.
 */
#include "content/ui/TextButton.h"

#include "content/ui/Icon.h"
#include "content/ui/Label.h"
#include "content/ui/Layout.h"
#include "content/ui/Panel.h"
#include "content/ui/PressBounce.h"
#include "content/ui/Shapes.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace content::ui {

engine::Button* TextButton(const std::string& name, engine::Transform* parent, const std::string& text,
                           glm::vec2 anchorMin, glm::vec2 anchorMax, const glm::vec4& colour) {
    engine::Image* face = Panel(name, parent, anchorMin, anchorMax, colour);
    face->raycastTarget = true;
    Shapes::Lift(*face);
    Label("Label", face->transform(), text, 64, glm::vec2(0.0f), glm::vec2(1.0f));
    // PressBounce looks up its Selectable in Update, so it can be added before the Button.
    face->gameObject()->AddComponent<PressBounce>();
    return face->gameObject()->AddComponent<engine::Button>();
}

engine::Button* TextButton(const std::string& name, engine::Transform* parent, const std::string& text,
                           glm::vec2 anchorMin, glm::vec2 anchorMax, const glm::vec4& colour, ButtonIcon icon) {
    engine::Button* button = TextButton(name, parent, text, anchorMin, anchorMax, colour);
    AddIcon(button->transform(), icon);
    return button;
}

namespace {

void Arrange(engine::Transform* face, ButtonIcon icon, glm::vec2 iconMin, glm::vec2 iconMax, glm::vec2 captionMin,
             glm::vec2 captionMax) {
    Icon("Icon", face, iconMin, iconMax, ButtonIcons::Get(icon))->preserveAspect = true;
    // A face without a Label child still gets its pictogram; only the move is skipped.
    if (engine::Transform* caption = face->Find("Label")) Place(caption->gameObject(), captionMin, captionMax);
}

}  // namespace

// TextButton's caption size of 64 becomes 48; a second call on the same face would shrink it
// again, to 36, and add another pictogram.
void AddIcon(engine::Transform* face, ButtonIcon icon) {
    Arrange(face, icon, {0.04f, 0.18f}, {0.2f, 0.82f}, {0.18f, 0.0f}, {0.99f, 1.0f});
    // The caption gives the pictogram a little of its width.
    if (engine::Transform* caption = face->Find("Label"))
        if (auto* text = caption->gameObject()->GetComponent<engine::Text>()) text->fontSize = text->fontSize * 3 / 4;
}

void AddIconAbove(engine::Transform* face, ButtonIcon icon) {
    Arrange(face, icon, {0.2f, 0.42f}, {0.8f, 0.94f}, {0.0f, 0.04f}, {1.0f, 0.42f});
}

}  // namespace content::ui
