#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class MeshRenderer;
class Transform;
}  // namespace engine

namespace game {

// One crew figure of the report scene, posed scared or surprised, with a
// speech display that faces the camera.
class CharReport : public engine::Component {
public:
    static constexpr int32_t TYPE_SCARE = 1;

    glm::vec4 color{1.0f};
    engine::Ref<engine::MeshRenderer> bodyRender;
    engine::Ref<engine::MeshRenderer> backPack;
    engine::Ref<engine::Animator> bodyAnim;
    engine::Ref<engine::Transform> canvasHUD;
    int32_t typeScare = 0;
    bool isMain = false;

    void ShowHUD();
    void HideHUD();
    void ShowHUDAnswer();
    void Scare();

    void Start() override;
    void Update() override;
};

}  // namespace game
