#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class MeshRenderer;
class SphereCollider;
}  // namespace engine

namespace game {

// Where a sight sphere meets the floor: a faint disc whose edge ends
// exactly at the sphere's radius of this frame, so the lights going out
// shrink it with the sight. A body that reaches the edge is a body that is
// seen. The edge is a band in its owner's colour with a dark hairline on
// the outside, so light colours still read on light floors; the ring goes
// with its owner's object.
class SightRing : public engine::Component {
public:
    engine::Ref<engine::SphereCollider> radar;
    engine::Ref<engine::MeshRenderer> ring;  // on the floor, drawing with its own see-through material
    engine::Ref<engine::MeshRenderer> tint;  // optional: whose colour the ring wears
    float edgeWidth = 0.1f;  // the band and the hairline together
    float fillAlpha = 0.1f;
    float edgeAlpha = 0.75f;
    float outlineAlpha = 0.35f;

    void Start() override;
    void LateUpdate() override;

private:
    float radius = -1.0f;  // drawn; none yet
    glm::vec4 colour{-1.0f};
};

}  // namespace game
