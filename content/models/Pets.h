#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine

namespace content {

// Small companions, from a table of designs named like the catalogue's pets.
struct PetParts {
    engine::GameObject* root = nullptr;  // named by the pet's id
    engine::Animator* anim = nullptr;    // float "Speed" hops
    std::vector<engine::GameObject*> eyes;
    std::vector<engine::GameObject*> trailsObj;  // inactive
    engine::GameObject* fireBreath = nullptr;     // dragons only, inactive
};

class Pets {
public:
    static PetParts Build(std::string_view design, std::string objectName, engine::Transform* parent = nullptr,
                          int32_t fallback = 0);
    static bool HasDesign(std::string_view design);
};

}  // namespace content
