#pragma once
#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

// A sprite (or plain colour without one) stretched over the rectangle. A
// filled image shows only fillAmount of itself: a bar growing from one side
// or a pie sweeping round the centre.
class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // fillOrigin values per method.
    enum OriginHorizontal { Left = 0, Right = 1 };
    enum OriginVertical { Bottom = 0, Top = 1 };
    enum Origin360 { RadialBottom = 0, RadialRight = 1, RadialTop = 2, RadialLeft = 3 };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;  // 0 to 1
    int fillOrigin = 0;
    bool fillClockwise = true;
    // A simple image keeps its sprite's shape, centred in the rectangle.
    bool preserveAspect = false;

    void Paint(const UiPainter& painter, const UiPlacement& placement) override;

private:
    // Positions in the unit square of the rectangle: (0, 0) its bottom-left, (1, 1) its top-right.
    void PaintUnit(const UiPainter& painter, const UiPlacement& placement, const glm::vec2 unit[4]) const;
    void PaintBox(const UiPainter& painter, const UiPlacement& placement, glm::vec2 lo, glm::vec2 hi) const;
    void PaintFitted(const UiPainter& painter, const UiPlacement& placement) const;
    void PaintRadial(const UiPainter& painter, const UiPlacement& placement, float amount) const;
    glm::vec2 ToUv(glm::vec2 unit) const;
};

}  // namespace engine
