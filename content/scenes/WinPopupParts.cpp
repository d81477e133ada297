/*
 * Builds the pieces the win popups share, a centred box and a button with an amount on it, and
 * returns what the caller needs to fill or wire them.
 */
#include "content/scenes/WinPopupParts.h"


#include "content/ui/Diamond.h"
#include "content/ui/Label.h"
#include "content/ui/Layout.h"
#include "content/ui/Palette.h"
#include "content/ui/Panel.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content {
namespace {

using engine::Transform;
using glm::vec2;
using ui::Label;
using ui::Palette;

}  // namespace

Transform* WinPopupParts::Box(const std::string& name, Transform* parent, float yMin, float yMax) {
    // Spans the parent's full width at first; CentreWidth then sets the width to BOX_WIDTH, so
    // only the heights follow the parent.
    engine::Image* box = ui::Card(name, parent, {0.0f, yMin}, {1.0f, yMax}, Palette::PANEL);
    ui::CentreWidth(box->rectTransform(), BOX_WIDTH);
    return box->transform();
}

WinPopupParts::AmountButton WinPopupParts::WithAmount(const std::string& name, Transform* parent,
                                                      const std::string& caption, vec2 low, vec2 high,
                                                      const glm::vec4& colour) {
    engine::Image* face = ui::Card(name, parent, low, high, colour);
    // The card must take presses for its button to work. No listener is added here: the caller
    // wires the button, and the amount reads "+0" until it is set.
    face->raycastTarget = true;
    Label("Label", face->transform(), caption, 56, {0.04f, 0.0f}, {0.5f, 1.0f});
    ui::Diamond("Gem", face->transform(), {0.56f, 0.5f}, 56.0f);
    engine::Text* amount = Label("Amount", face->transform(), "+0", 60, {0.6f, 0.0f}, {0.96f, 1.0f}, Palette::KEY_GOLD);
    return {face->gameObject()->AddComponent<engine::Button>(), amount};
}

}  // namespace content
