/*
 * Describes a box by its full edge lengths, before scaling.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    glm::vec3 size{1.0f};

    ColliderShape Shape() const override;
};

}  // namespace engine
