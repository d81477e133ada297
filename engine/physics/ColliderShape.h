#pragma once
#include <glm/glm.hpp>

namespace engine {

// The unscaled volume a collider describes, in its object's local space.
struct ColliderShape {
    enum class Type { Box, Sphere, Capsule };

    Type type = Type::Box;
    glm::vec3 size{1.0f};  // box
    float radius = 0.5f;   // sphere, capsule
    float height = 2.0f;   // capsule, end to end
    int direction = 1;     // capsule axis: 0 x, 1 y, 2 z

    bool operator==(const ColliderShape&) const = default;
};

}  // namespace engine
