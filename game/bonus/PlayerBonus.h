#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/IRequiredRefs.h"
#include "game/hunt/Character.h"

namespace engine {
class Animator;
class AudioSource;
class MeshRenderer;
class SphereCollider;
class Transform;
}  // namespace engine

namespace game {

class Fruit;
class HandBonus;

// The killer of the bonus level: stands facing the throwers and slides
// sideways in its lane under the finger (or with the arrow keys or a stick),
// and slashes every fruit that comes within reach, hand after hand. It wears
// the skin, the hat and the knife of the player's knife level, whatever
// weapon is equipped.
class PlayerBonus : public Character, public IRequiredRefs {
public:
    // The lane: x stays within this of the stage's middle.
    static constexpr float LANE_HALF_WIDTH = 1.5f;
    // Units per second with the keys or a stick pushed all the way.
    static constexpr float KEY_SPEED = 6.0f;
    static constexpr size_t TARGET_CAPACITY = 32;  // fruit within reach at once, with room to spare

    glm::vec4 color{1.0f};
    engine::Ref<engine::MeshRenderer> bodyRender;
    engine::Ref<engine::MeshRenderer> backPack;
    engine::Ref<engine::Animator> handAnim;
    engine::Ref<engine::Animator> bodyAnim;
    engine::Ref<engine::SphereCollider> radar;
    std::vector<engine::Ref<engine::Transform>> listTarget;
    bool isAttack = false;
    engine::Ref<engine::Transform> weaponRoot;
    engine::Ref<engine::Transform> hatRoot;
    engine::Ref<engine::GameObject> currentWeapon;
    engine::Ref<engine::GameObject> currentHat;
    glm::vec3 oldPoint{0.0f};
    glm::vec3 newPoint{0.0f};
    std::vector<engine::Ref<engine::AudioSource>> audioSlashs;
    engine::Ref<HandBonus> handBonus;
    int32_t numHand = 1;

    void LoadLayout();
    void LoadWeapon();
    void Attack();
    void TargetDie();
    void StopAttack();
    void ReturnObject();
    // A fruit that leaves play (hit, or back in the pool) leaves the reach.
    void Forget(const Fruit& fruit);

    // The reach and the slashing hand; the looks and the slash sounds are
    // extras it can go without.
    void ListRequired(RequiredRefs& refs) const override;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

private:
    // Sideways by the finger's movement, as far on the lane as on the screen.
    void Steer();
    void SlideBy(float dx);
};

}  // namespace game
