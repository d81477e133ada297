#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/UiPlacement.h"

namespace engine {

class RectTransform;
class UiPainter;

// A widget that draws into its RectTransform's rectangle (Image, Text). With
// raycastTarget it also catches the pointer, so a press on it is not seen by
// the world below.
class Graphic : public Component {
public:
    glm::vec4 color{1.0f};
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    void Awake() override;

    virtual void Paint(const UiPainter& painter, const UiPlacement& placement) = 0;

protected:
    // Its colour under the tint of the Selectable that drives it.
    glm::vec4 PaintColour() const { return color * tint; }

private:
    friend class Selectable;
    glm::vec4 tint{1.0f};
};

}  // namespace engine
