#pragma once
#include <glm/glm.hpp>

namespace engine {
class Animator;
class GameObject;
class MeshRenderer;
class Transform;
}  // namespace engine

namespace content {

// What a killed crewmate leaves: its death object, and its ghost.
struct DeathParts {
    engine::GameObject* root = nullptr;      // the death object (DieObj goes here)
    engine::GameObject* body = nullptr;      // tagged "Body", with its trigger; everything visible lies below it
    engine::MeshRenderer* bodyRender = nullptr;    // first look: the figure toppling (two slots)
    engine::MeshRenderer* backPack_1 = nullptr;    // first look's backpack
    engine::MeshRenderer* bodyRender_1 = nullptr;  // final look: the lower half with a bone
    engine::MeshRenderer* backPack = nullptr;      // final look: the backpack on the floor
    engine::GameObject* blood = nullptr;           // the pool, grown by the death object
    engine::GameObject* splat = nullptr;           // drops round the pool, popped out by the death object
    engine::Transform* hudAnchor = nullptr;        // over the body, for the broom button
};

struct GhostParts {
    engine::GameObject* root = nullptr;  // floats at the height it was left at
    engine::MeshRenderer* bodyRender = nullptr;  // see-through; tinted by the ghost
    engine::MeshRenderer* backPack = nullptr;
    engine::Animator* anim = nullptr;
    engine::Transform* hudAnchor = nullptr;
};

class Bodies {
public:
    static constexpr float BODY_TRIGGER_RADIUS = 0.5f;
    static constexpr float GHOST_ALPHA = 0.35f;

    static DeathParts BuildDeath(const glm::vec4& colour, engine::Transform* parent = nullptr);
    static GhostParts BuildGhost(const glm::vec4& colour, engine::Transform* parent = nullptr);
};

}  // namespace content
