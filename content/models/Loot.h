#pragma once
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class Animator;
class BoxCollider;
class GameObject;
class Rigidbody;
class SphereCollider;
class Transform;
}  // namespace engine

namespace content {

// The things that are picked up, opened or slashed.
class Loot {
public:
    static constexpr glm::vec3 KEY_VOLUME{0.6f, 0.8f, 0.6f};  // the key's trigger box

    struct Key {
        engine::GameObject* root;  // tagged "Key", its trigger volume
        engine::Rigidbody* body;   // weightless, so a spin keeps it floating
    };
    struct Chest {
        engine::GameObject* root;        // tagged "Key": taps on it open it
        engine::BoxCollider* collider;
        engine::Animator* anim;          // trigger "Open" lifts the lid
        engine::GameObject* effectOpen;  // confetti, inactive
    };
    struct Fruit {
        engine::GameObject* root;         // tagged "Fruit"
        engine::GameObject* fruitObject;  // the model, which spins
        engine::SphereCollider* volume;
        engine::GameObject* effect;       // the burst, inactive
        engine::GameObject* floatText;    // the "+10" coin that rises, inactive
        engine::Animator* textAnim;
    };

    static const std::vector<std::string_view>& FruitKinds();

    static Key BuildKey(engine::Transform* parent = nullptr);
    static Chest BuildChest(engine::Transform* parent = nullptr);
    static Fruit BuildFruit(std::string_view kind, engine::Transform* parent = nullptr);
};

}  // namespace content
