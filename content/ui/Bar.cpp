#include "content/ui/Bar.h"

#include "content/ui/Palette.h"
#include "content/ui/Panel.h"
#include "content/ui/Shapes.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace content::ui {

engine::Slider* Bar(const std::string& name, engine::Transform* parent, glm::vec2 anchorMin, glm::vec2 anchorMax,
                    const glm::vec4& fill) {
    engine::Image* back = Panel(name, parent, anchorMin, anchorMax, Palette::SHADE);
    engine::Image* bar = Panel("Fill", back->transform(), glm::vec2(0.0f), glm::vec2(0.0f, 1.0f), fill);
    Shapes::Round(*bar);  // the back is rounded as a card; the fill keeps rounded ends too
    auto* slider = back->gameObject()->AddComponent<engine::Slider>();
    slider->fillRect = bar->rectTransform();
    return slider;
}

}  // namespace content::ui
