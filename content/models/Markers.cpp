#include "content/models/Markers.h"

#include "content/models/ModelKit.h"
#include "content/ui/Palette.h"
#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/crew/SightRing.h"

namespace content {
namespace {

// Over the floor and the characters' shadow discs, under their feet.
constexpr float RING_LIFT = 0.02f;
// Clear of the broom button, which floats over the body.
constexpr float ARROW_HEIGHT = 2.2f;
constexpr float ARROW_BOB = 0.3f;
constexpr float ARROW_BOB_TIME = 0.45f;
// Leaning back toward the camera, which looks down on the level.
constexpr float ARROW_TILT = 40.0f;
constexpr float OUTLINE_SCALE = 1.3f;

// A flat arrow pointing down at its origin, facing -z: a head and a shaft.
std::shared_ptr<engine::Mesh> ArrowCard() {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "ArrowCard";
    mesh->positions = {{0.0f, 0.0f, 0.0f},    {-0.32f, 0.38f, 0.0f}, {0.32f, 0.38f, 0.0f}, {-0.13f, 0.38f, 0.0f},
                       {-0.13f, 0.8f, 0.0f},  {0.13f, 0.8f, 0.0f},   {0.13f, 0.38f, 0.0f}};
    mesh->normals.assign(mesh->positions.size(), {0.0f, 0.0f, -1.0f});
    mesh->uvs.assign(mesh->positions.size(), glm::vec2(0.5f));
    mesh->indices = {0, 1, 2, 3, 4, 5, 3, 5, 6};
    mesh->Changed();
    return mesh;
}

}  // namespace

game::SightRing* Markers::BuildSightRing(engine::SphereCollider* radar, engine::MeshRenderer* tint) {
    const glm::vec3 centre = radar->center;
    engine::MeshRenderer* renderer = ModelKit::Part("SightRing", radar->transform(), nullptr,
                                                    ModelKit::GlowClear(ui::Palette::WHITE),
                                                    {centre.x, RING_LIFT, centre.z});
    auto* ring = renderer->gameObject()->AddComponent<game::SightRing>();
    ring->radar = radar;
    ring->ring = renderer;
    ring->tint = tint;
    return ring;
}

engine::GameObject* Markers::BuildBodyArrow(engine::Transform* parent) {
    static const auto mesh = ArrowCard();
    engine::GameObject* arrow = ModelKit::Empty("BodyArrow", parent, {0, ARROW_HEIGHT, 0});
    // Toward the camera, whichever way the body lies.
    arrow->transform()->SetRotation(engine::Transform::FromEuler({ARROW_TILT, 0, 0}));
    ModelKit::Part("Arrow", arrow->transform(), mesh, ModelKit::Glow(ui::Palette::BODY_MARK));
    // A dark rim behind it keeps it apart from any floor.
    ModelKit::Part("Outline", arrow->transform(), mesh, ModelKit::Glow(ui::Palette::MARK_EDGE),
                   {0.0f, -0.4f * (OUTLINE_SCALE - 1.0f), 0.01f}, glm::vec3(0.0f), glm::vec3(OUTLINE_SCALE));
    engine::Tween::LocalMoveY(arrow->transform(), ARROW_HEIGHT + ARROW_BOB, ARROW_BOB_TIME)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::InOutSine);
    return arrow;
}

}  // namespace content
