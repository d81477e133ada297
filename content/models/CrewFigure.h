#pragma once
#include <glm/glm.hpp>

#include "game/core/CrewHats.h"

namespace engine {
class Animator;
class CapsuleCollider;
class GameObject;
class MeshRenderer;
class Rigidbody;
class SphereCollider;
class Transform;
}  // namespace engine

namespace content {

// Who a figure is decides its physics and its animator.
enum class FigureRole {
    Player,    // dynamic body on PLAYER_LAYER, reach sphere, weapon hand, brooms
    Crewmate,  // kinematic body on CREW_LAYER tagged "Crewmate", sight sphere, one of 19 hats
    Thrower,   // the bonus level's fruit throwers: one of 19 hats, throwing hands
    Report,    // the lose scenes' crew: "Scare"/"Surprise" poses
    Preview,   // the shop and upgrade figure: weapon hand, no physics
    Display,   // gallery, icons, the ejected figure
};

// The parts of a crewmate-shaped figure. The root's pivot is at the feet,
// facing +z. The body renderer has two material slots: 0 carries the skin
// texture (white: the colour shows), 1 the suit's trim colour.
struct FigureParts {
    static constexpr float HEIGHT = 1.15f;  // to the top of the head
    static constexpr float RADIUS = 0.38f;
    static constexpr float SIGHT_RADIUS = 4.0f;  // the crew's radar with the lights on
    static constexpr float REACH_RADIUS = 1.6f;  // the player's radar
    static constexpr float PLAYER_WALK_SPEED = 5.0f;  // units per second
    // No crewmate's colour may come this near the killer's (Palette::KILLER), in RGB.
    static constexpr float MIN_COLOUR_DISTANCE = 0.3f;
    // The roots of the player's and the crew's bodies stand on these layers.
    static constexpr int PLAYER_LAYER = 9;
    static constexpr int CREW_LAYER = 10;

    engine::GameObject* root = nullptr;
    engine::GameObject* model = nullptr;  // what the body clips move
    engine::MeshRenderer* bodyRender = nullptr;
    engine::MeshRenderer* backPack = nullptr;
    engine::Animator* bodyAnim = nullptr;
    engine::GameObject* hand = nullptr;  // shown only while attacking or throwing
    engine::Animator* handAnim = nullptr;
    engine::MeshRenderer* handRender = nullptr;
    engine::Transform* weaponRoot = nullptr;
    engine::Transform* leftHand = nullptr;   // throwers: fruit anchors
    engine::Transform* rightHand = nullptr;
    engine::Transform* hatRoot = nullptr;
    engine::Transform* petRoot = nullptr;
    engine::Transform* hudAnchor = nullptr;  // over the head, for world-space displays
    game::CrewHats::Maker makeHat;           // crew hat "0".."18" on hatRoot, built when first worn
    engine::GameObject* trail = nullptr;
    engine::GameObject* lightPoint = nullptr;
    engine::GameObject* broom_1 = nullptr;
    engine::GameObject* broom_2 = nullptr;
    engine::GameObject* smokeBroom = nullptr;
    engine::GameObject* waterEffect = nullptr;
    engine::GameObject* effectKey = nullptr;
    engine::Rigidbody* body = nullptr;
    engine::CapsuleCollider* bodyCollider = nullptr;
    engine::SphereCollider* radar = nullptr;
};

class CrewFigure {
public:
    static FigureParts Build(FigureRole role, const glm::vec4& colour, engine::Transform* parent = nullptr);
    // A suit colour that could be taken for the killer's.
    static bool LooksLikePlayer(const glm::vec4& colour);
};

}  // namespace content
