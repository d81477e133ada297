#pragma once
#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

// A sprite (or plain colour without one) stretched over the rectangle. A
// filled image shows only fillAmount of itself: a bar growing from one side
// or a pie sweeping round the centre. A sliced one keeps its sprite's
// borders whole (at slicePixelsPerUnit sprite pixels per rect unit, smaller
// when the rect is too small for them) and stretches the middle. A shadow
// sprite, when set, is drawn sliced under the image, offset and spread.
class Image : public Graphic {
public:
    enum class Type { Simple, Filled, Sliced };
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
    float slicePixelsPerUnit = 1.0f;
    // A simple image keeps its sprite's shape, centred in the rectangle.
    bool preserveAspect = false;
    std::shared_ptr<Sprite> shadow;
    glm::vec4 shadowColor{0.0f, 0.0f, 0.0f, 0.35f};
    glm::vec2 shadowOffset{0.0f};
    float shadowSpread = 0.0f;  // rect units the shadow reaches past each edge

    void Paint(const UiPainter& painter, const UiPlacement& placement) override;

private:
    // Positions in the unit square of the rectangle: (0, 0) its bottom-left, (1, 1) its top-right.
    void PaintUnit(const UiPainter& painter, const UiPlacement& placement, const glm::vec2 unit[4]) const;
    void PaintBox(const UiPainter& painter, const UiPlacement& placement, glm::vec2 lo, glm::vec2 hi) const;
    void PaintFitted(const UiPainter& painter, const UiPlacement& placement) const;
    void PaintRadial(const UiPainter& painter, const UiPlacement& placement, float amount) const;
    glm::vec2 ToUv(glm::vec2 unit) const;
    // The sprite's nine pieces over the box lo..hi of rect space.
    static void PaintSliced(const UiPainter& painter, const UiPlacement& placement, const Sprite& sprite,
                            float pixelsPerUnit, glm::vec2 lo, glm::vec2 hi, const glm::vec4& colour);
};

}  // namespace engine
