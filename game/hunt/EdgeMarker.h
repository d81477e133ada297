#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class MeshRenderer;
class RectTransform;
class Transform;
}  // namespace engine

namespace game {

// Tells where something the camera does not show is: a marker held at the
// edge of the screen in its direction, with a pointer turned toward it.
// Hidden while the point is on screen, and once the thing is gone or
// inactive (killed, swept away). Sits on an object that stays active.
class EdgeMarker : public engine::Component {
public:
    engine::Ref<engine::Transform> target;
    glm::vec3 aim{0.0f};                        // the point marked, from the target's origin
    engine::Ref<engine::RectTransform> marker;  // on an overlay canvas; shown, hidden and moved
    engine::Ref<engine::Transform> pointer;     // optional: turned so its +y points at the target
    engine::Ref<engine::MeshRenderer> tint;     // optional: whose colour `badge` wears
    engine::Ref<engine::Image> badge;
    // The part of the screen markers keep to, in fractions of the camera's view.
    glm::vec2 edgeMin{0.06f};
    glm::vec2 edgeMax{0.94f};

    void Start() override;
    void LateUpdate() override;

private:
    void Show(bool shown);

    bool drawn = true;
};

}  // namespace game
