/*
 * Builds a toggle from nested images: a raised face holds a pictogram, a caption and a socket
 * disc, and the smaller disc inside the socket is the Toggle's graphic.
 */
#include "content/ui/Switch.h"

#include "content/textures/ButtonIcons.h"

#include "content/textures/DiscTexture.h"
#include "content/ui/Icon.h"
#include "content/ui/Label.h"
#include "content/ui/Palette.h"
#include "content/ui/Panel.h"
#include "content/ui/Shapes.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

namespace content::ui {

engine::Toggle* Switch(const std::string& name, engine::Transform* parent, const std::string& caption,
                       glm::vec2 anchorMin, glm::vec2 anchorMax, const glm::vec4& colour, ButtonIcon icon) {
    engine::Image* face = Panel(name, parent, anchorMin, anchorMax, Palette::QUIET_GREY);
    // Panel turns this off, and the face has to catch the presses.
    face->raycastTarget = true;
    Shapes::Lift(*face);
    Icon("Icon", face->transform(), {0.04f, 0.2f}, {0.2f, 0.8f}, ButtonIcons::Get(icon))->preserveAspect = true;
    Label("Label", face->transform(), caption, 34, {0.18f, 0.0f}, {0.74f, 1.0f});
    // Built on the first call and shared by later switches.
    static const auto disc = DiscTexture::Build(64);
    engine::Image* socket = Icon("Light", face->transform(), {0.84f, 0.5f}, {0.84f, 0.5f}, disc, Palette::STAR_OFF);
    // Both anchors are one point, so the size comes from this delta alone: 44 units square, with
    // the light inset by a tenth on each side to 35.2.
    socket->rectTransform()->sizeDelta = glm::vec2(44.0f);
    engine::Image* lit = Icon("On", socket->transform(), glm::vec2(0.1f), glm::vec2(0.9f), disc, colour);
    auto* toggle = face->gameObject()->AddComponent<engine::Toggle>();
    toggle->graphic = lit;
    toggle->targetGraphic = face;
    return toggle;
}

}  // namespace content::ui
