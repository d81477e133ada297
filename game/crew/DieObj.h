#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/IRequiredRefs.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class Flourish;

// A crewmate's death object: the body in the victim's colour with a growing
// pool of blood. Inactive until its crewmate dies, or placed active with
// isActive set as a body lying there from the start.
class DieObj : public engine::Component, public IRequiredRefs {
public:
    static constexpr float TIME_HIDE_BODY = 0.2f;
    static constexpr float BLOOD_GROWTH = 1.3f;
    static constexpr float TIME_BLOOD = 1.0f;

    engine::Ref<engine::MeshRenderer> bodyRender;    // first look; hidden after TIME_HIDE_BODY
    engine::Ref<engine::MeshRenderer> bodyRender_1;  // final look
    engine::Ref<engine::MeshRenderer> backPack;      // final look
    engine::Ref<engine::MeshRenderer> backPack_1;    // first look; hidden after TIME_HIDE_BODY
    glm::vec4 color{0.0f};
    engine::Ref<engine::GameObject> blood;
    engine::Ref<Flourish> splat;  // optional: drops that pop out as the body lands
    bool isActive = false;
    uint32_t layerMask = 0;

    void Start() override;

    // Shows the body tinted in _color, at once. A crewmate's death object
    // starts here, before its first frame, so its check runs here too.
    void Active(const glm::vec4& _color);
    void HideBodyObject();

    void ListRequired(RequiredRefs& refs) const override;
};

}  // namespace game
