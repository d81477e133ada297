#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "engine/physics/ColliderShape.h"

class btCollisionShape;

namespace engine {

// The Bullet shape of a collider whose object has this world scale.
std::unique_ptr<btCollisionShape> CreateBulletShape(const ColliderShape& shape, const glm::vec3& scale);

}  // namespace engine
