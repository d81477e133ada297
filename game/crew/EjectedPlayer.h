#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/IEjectedPlayer.h"
#include "game/core/IRequiredRefs.h"

namespace engine {
class Animator;
class MeshRenderer;
}  // namespace engine

namespace game {

// The player's figure in the ejection scene, dressed in the player's skin
// and hat, riding the tumbling body of its parent's FlyEject.
class EjectedPlayer : public engine::Component, public IEjectedPlayer, public IRequiredRefs {
public:
    glm::vec4 color{1.0f};
    engine::Ref<engine::MeshRenderer> bodyRender;
    engine::Ref<engine::MeshRenderer> backPack;
    engine::Ref<engine::Animator> bodyAnim;
    engine::Ref<engine::GameObject> currentHat;
    engine::Ref<engine::Transform> hatRoot;

    void LoadLayout();
    void ReturnObject() override;

    // The body with its two materials and the hat's place.
    void ListRequired(RequiredRefs& refs) const override;

    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
