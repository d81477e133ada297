#pragma once

namespace engine {
class GameObject;
class MeshRenderer;
class SphereCollider;
class Transform;
}  // namespace engine

namespace game {
class SightRing;
}

namespace content {

// What shows the player the rules in the world: a crewmate's sight where it
// meets the floor, and the arrow over a body lying there from the start.
class Markers {
public:
    // On the floor under the sphere's owner, following the sphere's radius,
    // tinted after `tint` (the owner's body).
    static game::SightRing* BuildSightRing(engine::SphereCollider* radar, engine::MeshRenderer* tint);
    // An arrow bobbing over `parent`, pointing down at it.
    static engine::GameObject* BuildBodyArrow(engine::Transform* parent);
};

}  // namespace content
